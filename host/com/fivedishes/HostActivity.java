package com.fivedishes;

import java.io.File;
import java.nio.charset.Charset;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/**
 * The game's host on a desktop: it loads the library, lends it the main thread and answers its
 * calls. A desktop has no ad network, so the ad calls are only logged.
 *
 * <p>Nothing on the way to the first frame uses a lambda or a regular expression: the first of
 * either costs the virtual machine tens of milliseconds.
 */
public final class HostActivity {
    private static final int USAGE_ERROR = 2;

    private HostActivity() {}

    /** Takes {@code --size WxH}. The property {@code fivedishes.assets} names the asset folder. */
    public static void main(String[] arguments) {
        WindowSize size = WindowSize.fromArguments(arguments);
        if (size == null) {
            log("fivedishes: " + WindowSize.USAGE);
            System.exit(USAGE_ERROR);
        }
        System.loadLibrary("fivedishes");
        Farewell farewell = new Farewell();
        Runtime.getRuntime().addShutdownHook(farewell);
        initGameViaNative();

        Charset pathEncoding = Charset.forName(System.getProperty("native.encoding"));
        byte[] assets = System.getProperty("fivedishes.assets", "assets").getBytes(pathEncoding);
        int status = runGame(assets, size.width(), size.height());
        farewell.gameOver.countDown();
        System.exit(status);
    }

    /** On a signal, holds the exit back until the game has ended: exiting destroys the engine. */
    private static final class Farewell extends Thread {
        private static final int PATIENCE_SECONDS = 2;

        final CountDownLatch gameOver = new CountDownLatch(1);

        @Override
        public void run() {
            Feedback.endGame();
            try {
                if (gameOver.await(PATIENCE_SECONDS, TimeUnit.SECONDS)) return;
            } catch (InterruptedException interruption) {
                log("Interrupted while waiting for the game to end");
            }
            abandonGame();
        }
    }

    // What the game calls.

    static void loadApp(String admobApp, String unit1, String unit2, String unit3,
                        String chartboostApp, String chartboostSignature) {
        logAdCall("loadApp");  // The identifiers stay out of the log.
    }

    static void hideAd() {
        logAdCall("hideAd");
    }

    static void showAd() {
        logAdCall("showAd");
    }

    static void loadAdmob() {
        logAdCall("loadAdmob");
    }

    static void loadChartboost() {
        logAdCall("loadChartboost");
    }

    static void isAvailAd() {
        logAdCall("isAvailAd");
        NotAvailAd();
    }

    static void setValueForCheckScreen(String value) {
        logAdCall("setValueForCheckScreen " + value);
        if (value.equals("closeApp")) Feedback.endGame();  // There is no ad to wait for.
    }

    static void showMoreApps(String link) {
        Desktop.openLink(link);
    }

    static void ShareImageJNI() {
        Desktop.openFile(new File(Desktop.dataFolder(), "fivedishes/RenderedImage.jpg"));
    }

    static boolean isConnected() {
        return Desktop.isOnline();
    }

    private static void logAdCall(String call) {
        log("Ads: " + call);
    }

    static void log(String line) {
        System.err.println(line);
    }

    // What the library exports. Any thread may call these.

    /** Plays on the calling thread and returns the exit status. A width of 0 fits the display. */
    static native int runGame(byte[] assetFolder, int width, int height);

    /** Stores the game's values and ends the process on the spot, whatever the game is doing. */
    static native void abandonGame();

    /** Has the game hand its ad identifiers to {@link #loadApp}. */
    static native void initGameViaNative();

    static native void AvailAd();

    static native void NotAvailAd();

    /** Grants the reward for watching an ad. */
    static native void myCppFunction();

    /** Tells the player that there is no ad to show. */
    static native void myInternetMessage();
}
