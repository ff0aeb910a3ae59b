// Silences what Mesa's EGL library leaks, and nothing else.

#include <dlfcn.h>

namespace {

// Once it is unloaded its leaks have no name to be told from ours by.
[[maybe_unused]] const void* const keptLoaded = dlopen("libEGL_mesa.so.0", RTLD_LAZY);
// The software driver holds on to memory that only looks lost once it is unloaded too.
[[maybe_unused]] const void* const keptDriver = dlopen("/usr/$LIB/dri/swrast_dri.so", RTLD_LAZY);

}  // namespace

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa.so\n";
}
