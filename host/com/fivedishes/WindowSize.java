package com.fivedishes;

/** The window that the command line asks for, in pixels. */
record WindowSize(int width, int height) {
    private static final int SHORTEST = 64;
    private static final int LONGEST = 4096;
    private static final WindowSize FITS_THE_DISPLAY = new WindowSize(0, 0);

    static final String USAGE =
        "the only option is --size WxH, each side from " + SHORTEST + " to " + LONGEST;

    /** Null if the arguments make no sense. */
    static WindowSize fromArguments(String[] arguments) {
        if (arguments.length == 0) return FITS_THE_DISPLAY;
        if (arguments.length != 2 || !arguments[0].equals("--size")) return null;
        String[] sides = arguments[1].split("x", -1);
        if (sides.length != 2 || !isSide(sides[0]) || !isSide(sides[1])) return null;
        return new WindowSize(Integer.parseInt(sides[0]), Integer.parseInt(sides[1]));
    }

    private static boolean isSide(String text) {
        try {
            int pixels = Integer.parseInt(text);
            return pixels >= SHORTEST && pixels <= LONGEST;
        } catch (NumberFormatException notANumber) {
            return false;
        }
    }
}
