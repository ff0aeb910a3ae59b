#pragma once

#include <memory>

namespace engine {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

/// Owns a handle of a C library: `Handle<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

/// A base for what others point at, and what must therefore stay where it is.
class Pinned {
public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    Pinned() = default;
    ~Pinned() = default;
};

}  // namespace engine
