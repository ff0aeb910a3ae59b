#pragma once

namespace game::bench {

/// How often C++ code has asked for memory on this thread.
long allocationCount();

}  // namespace game::bench
