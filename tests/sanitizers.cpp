// Mesa keeps a few blocks for as long as it is loaded, and they look like leaks once it is not.
// So nothing is ever unloaded, and no report has to be suppressed.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}

// The leak check follows each thread's thread-local blocks of the libraries loaded later, such as
// the one that LLVM takes when Mesa first compiles a shader. To learn a block's size it reads the
// two words in front of it whenever the block starts 16 bytes into a page; in the sanitizer's own
// heap those words are a chunk header, and the check then scans an address near zero and dies
// after every test has passed. Left untracked, the blocks are still reached, through the table of
// them that the C library keeps for the thread.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
