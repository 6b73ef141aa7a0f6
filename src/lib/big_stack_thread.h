#pragma once
// Runs a piece of work on a thread of its own with a large stack, and waits for it.

#include <cstddef>
#include <functional>

namespace corvane {

inline constexpr std::size_t kContextStackBytes = 8 * 1024 * 1024;

// False when the thread cannot be created (then `work` has not run). `work` must not throw.
bool run_on_thread_with_stack(std::size_t stack_bytes, const std::function<void()>& work);

}  // namespace corvane
