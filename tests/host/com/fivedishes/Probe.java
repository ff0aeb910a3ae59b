package com.fivedishes;

import java.io.BufferedReader;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.util.HexFormat;
import java.util.stream.Collectors;

/** Runs the real host, and meanwhile does on a thread of its own what each line of input says. */
public final class Probe {
    private static String received;

    private Probe() {}

    public static void main(String[] arguments) {
        System.loadLibrary("fivedishes");
        var input = new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8));
        Thread listener = new Thread(() -> input.lines().forEach(line -> {
            String[] words = (line + " ").split(" ", 2);
            System.err.println("= " + obey(words[0], words[1].strip()));
        }));
        listener.setDaemon(true);
        listener.start();
        HostActivity.main(arguments);
    }

    private static Object obey(String command, String argument) {
        switch (command) {
            case "AvailAd" -> HostActivity.AvailAd();
            case "myCppFunction" -> HostActivity.myCppFunction();
            case "myInternetMessage" -> HostActivity.myInternetMessage();
            case "endGame" -> Feedback.endGame();
            case "askForAds" -> askForAds();
            case "isAvailAd" -> isAvailAd();
            case "showMoreApps" -> showMoreApps(argument.getBytes(StandardCharsets.UTF_8));
            case "share" -> share();
            case "callAwkwardMethods" -> callAwkwardMethods();
            case "isAvail" -> { return isAvail(); }
            case "isInternetConnected" -> { return isInternetConnected(); }
            case "send" -> {
                send(HexFormat.of().parseHex(argument), 1);
                return received.codePoints().mapToObj(Integer::toHexString)
                    .collect(Collectors.joining(" "));
            }
            case "sendMegabytes" -> send("x".repeat(1 << 18).getBytes(StandardCharsets.UTF_8),
                                         4 * Integer.parseInt(argument));
            default -> throw new IllegalArgumentException(command);
        }
        return "done";
    }

    static void receive(String text) {
        received = text;
    }

    static void explode() {
        throw new IllegalStateException("on purpose");
    }

    static boolean explodeWhenAsked() {
        throw new IllegalStateException("on purpose");
    }

    static boolean yes() {
        return true;
    }

    static boolean no() {
        return false;
    }

    private static native void askForAds();
    private static native void isAvailAd();
    private static native void showMoreApps(byte[] link);
    private static native void share();
    private static native boolean isInternetConnected();
    private static native boolean isAvail();
    private static native void send(byte[] text, int times);
    private static native void callAwkwardMethods();
}
