// Each thread learns where its stack ends once; what the check answers must still be what the system says at the time.
#include "platform/stack.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>

#include "support/small_stack.h"

namespace QuorvaneFilters::Platform {
namespace {

/// What the system says now of the caller's stack, measured from a frame beside the one of StackLeft.
[[gnu::noinline]] std::size_t SystemsStackLeft() {
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    void* lowest = nullptr;
    std::size_t size = 0;
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) - reinterpret_cast<std::uintptr_t>(lowest);
}

/// The two frames lie a few words apart; every difference that matters is whole pages.
void ExpectTheSystemsAnswer(const char* where) {
    constexpr std::size_t kFrames = 1024;
    const std::size_t left = StackLeft();
    EXPECT_NEAR(static_cast<double>(left), static_cast<double>(SystemsStackLeft()), kFrames) << where;
}

TEST(Stack, EachThreadMeasuresItsOwnStack) {
    ExpectTheSystemsAnswer("main thread");
    Testing::RunOnStack(Testing::kHostStackSize, [] { ExpectTheSystemsAnswer("thread"); });
    ExpectTheSystemsAnswer("main thread again");
}

TEST(Stack, TheMainThreadsStackEndsWhereItsLimitPutsItNow) {
    ASSERT_EQ(gettid(), getpid()) << "The tests run on the main thread.";
    constexpr rlim_t kMebibyte = 1 << 20;
    struct rlimit before {};
    ASSERT_EQ(getrlimit(RLIMIT_STACK, &before), 0);
    struct rlimit lowered = before;
    lowered.rlim_cur = before.rlim_cur == RLIM_INFINITY ? 64 * kMebibyte : before.rlim_cur - kMebibyte;
    if (lowered.rlim_cur < 2 * kMebibyte)
        GTEST_SKIP() << "The stack's limit is too small to lower.";

    const std::size_t left = StackLeft();
    ASSERT_EQ(setrlimit(RLIMIT_STACK, &lowered), 0);
    ExpectTheSystemsAnswer("lowered limit");
    EXPECT_LT(StackLeft(), left);
    ASSERT_EQ(setrlimit(RLIMIT_STACK, &before), 0);
    ExpectTheSystemsAnswer("limit as before");
}

}  // namespace
}  // namespace QuorvaneFilters::Platform
