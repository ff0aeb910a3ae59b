package com.fivedishes;

public final class HostActivity {
    private HostActivity() {}
}
