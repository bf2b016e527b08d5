// The system tells where a thread's stack ends, but for the main thread it finds that out by reading the list of
// every mapping in the process, which in a host with thousands of them takes milliseconds. So each thread asks once
// and keeps the answer.
//
// A thread that the process started has a stack of a fixed size for its whole life. The main thread's stack instead
// grows on demand, and the system places its end by the soft limit on its size (or at the mapping below, where that
// comes first), so that a host that changes the limit moves the end too: there the answer is kept only while the
// limit stays as it was.
#include "platform/stack.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <optional>

namespace QuorvaneFilters::Platform {
namespace {

struct KnownStack {
    bool known = false;
    bool growsToItsLimit = false;  ///< The main thread's.
    rlim_t limit = 0;              ///< The soft limit by which `lowest` was placed, for the main thread.
    std::uintptr_t lowest = 0;
};

constinit thread_local KnownStack thisThread;

/// Empty when the system cannot tell.
std::optional<std::uintptr_t> AskLowestAddress() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return std::nullopt;
    void* lowest = nullptr;
    std::size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &lowest, &size) == 0;
    pthread_attr_destroy(&attributes);
    return known ? std::optional(reinterpret_cast<std::uintptr_t>(lowest)) : std::nullopt;
}

std::optional<rlim_t> SoftStackLimit() {
    struct rlimit limit {};
    return getrlimit(RLIMIT_STACK, &limit) == 0 ? std::optional(limit.rlim_cur) : std::nullopt;
}

/// An answer that the system could not give is asked for again next time.
std::optional<std::uintptr_t> LowestAddress() {
    KnownStack& stack = thisThread;
    if (stack.known && !stack.growsToItsLimit)
        return stack.lowest;
    const bool growsToItsLimit = stack.known ? stack.growsToItsLimit : gettid() == getpid();
    const std::optional<rlim_t> limit = growsToItsLimit ? SoftStackLimit() : std::nullopt;
    if (stack.known && limit == stack.limit)
        return stack.lowest;
    const std::optional<std::uintptr_t> lowest = AskLowestAddress();
    // Kept only when no other thread changed the limit meanwhile, so that the two belong together.
    if (lowest && (!growsToItsLimit || (limit && SoftStackLimit() == limit)))
        stack = {.known = true, .growsToItsLimit = growsToItsLimit, .limit = limit.value_or(0), .lowest = *lowest};
    return lowest;
}

}  // namespace

std::size_t StackLeft() {
    const std::optional<std::uintptr_t> bottom = LowestAddress();
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    return bottom && here > *bottom ? here - *bottom : SIZE_MAX;
}

}  // namespace QuorvaneFilters::Platform
