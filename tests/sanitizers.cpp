// Mesa keeps a few blocks for as long as it is loaded, and they look like leaks once it is not.
// So nothing is ever unloaded, and no report has to be suppressed.
extern "C" [[gnu::visibility("default")]] int dlclose(void*) {
    return 0;
}
