// A library with a thread-local block of its own, which a thread only gets once it is loaded.

extern "C" [[gnu::visibility("default")]] long* slotOf() {
    thread_local long slot[3];
    return slot;
}
