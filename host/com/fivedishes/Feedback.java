package com.fivedishes;

/** The host's way of ending the game. */
public final class Feedback {
    private Feedback() {}

    /** Ends the main loop. Any thread may call it. */
    public static native void endGame();
}
