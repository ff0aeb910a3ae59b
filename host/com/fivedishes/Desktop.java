package com.fivedishes;

import java.io.File;
import java.io.IOException;
import java.net.NetworkInterface;
import java.net.SocketException;
import java.util.Collections;
import java.util.Locale;

/** The player's browser, picture viewer and network. */
final class Desktop {
    private Desktop() {}

    /** Links come from the web, and other kinds than http and https could start any program. */
    static void openLink(String link) {
        String lowerCase = link.toLowerCase(Locale.ROOT);
        if (lowerCase.startsWith("http://") || lowerCase.startsWith("https://")) {
            new Opener(link).start();
        } else {
            HostActivity.log("Not a web link: " + link);
        }
    }

    static void openFile(File file) {
        new Opener(file.getAbsolutePath()).start();
    }

    /** Where the engine, too, looks for the game's writable folder. */
    static File dataFolder() {
        String chosen = System.getenv("XDG_DATA_HOME");
        if (chosen != null && chosen.startsWith("/")) return new File(chosen);
        return new File(System.getenv().getOrDefault("HOME", ""), ".local/share");
    }

    /** Asks nothing of the network itself, so the answer comes at once. */
    static boolean isOnline() {
        try {
            for (NetworkInterface each : Collections.list(NetworkInterface.getNetworkInterfaces())) {
                if (each.isUp() && !each.isLoopback()) return true;
            }
        } catch (SocketException error) {
            HostActivity.log("No network: " + error.getMessage());
        }
        return false;
    }

    /** Starting a program takes longer than a frame has to spare. */
    private static final class Opener extends Thread {
        private final String target;

        Opener(String target) {
            this.target = target;
            setDaemon(true);
        }

        @Override
        public void run() {
            try {
                new ProcessBuilder("xdg-open", target).inheritIO().start();
            } catch (IOException error) {
                HostActivity.log("Cannot open " + target + ": " + error.getMessage());
            }
        }
    }
}
