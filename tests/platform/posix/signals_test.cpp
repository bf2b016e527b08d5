/*
 * Checks that fault catching keeps to guarded calls on their own thread: other faults go to the
 * host's handler, or end the process if there is none.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <csetjmp>
#include <csignal>
#include <thread>

#include "platform/fault_guard.h"
#include "support/faults.h"

namespace QuorvaneFilters::Platform {
namespace {

thread_local sigjmp_buf hostResumePoint;

void HostHandler(int /*signal*/) {
    // The jump also restores the signal mask, because sigsetjmp was told to save it. Otherwise
    // SIGSEGV would stay blocked and the next fault would kill the process.
    siglongjmp(hostResumePoint, 1);
}

bool HostCatchesFault() {
    if (sigsetjmp(hostResumePoint, 1) != 0)
        return true;
    Testing::CauseFault();
    return false;
}

TEST(Signals, FaultsOutsideGuardedCodeReachTheHostWhoseHandlerStays) {
    if (!kCatchesMachineFaults)
        GTEST_SKIP();
    const auto before = std::signal(SIGSEGV, HostHandler);
    {
        const SeTranslatorGuard guard;
        TranslateStructuredException(guard, [] { std::thread([] { EXPECT_TRUE(HostCatchesFault()); }).join(); });
        EXPECT_FALSE(TranslateStructuredException(guard, Testing::CauseFault));
        // The guard is alive here, but no guarded call is running, so the fault belongs to the
        // host.
        EXPECT_TRUE(HostCatchesFault());
    }
    EXPECT_TRUE(HostCatchesFault());
    EXPECT_EQ(std::signal(SIGSEGV, before), HostHandler);
    stack_t stack{};
    // Once the guard is gone, this thread must have no alternate signal stack left.
    sigaltstack(nullptr, &stack);
    EXPECT_EQ(stack.ss_flags, SS_DISABLE);
}

TEST(Signals, WithoutAHandlerAnotherThreadsFaultStillEndsTheProcess) {
    if (!kCatchesMachineFaults)
        GTEST_SKIP();
    const auto faultElsewhere = [] {
        TranslateStructuredException(SeTranslatorGuard(), [] { std::thread(Testing::CauseFault).join(); });
    };
    EXPECT_EXIT(faultElsewhere(), testing::KilledBySignal(SIGSEGV), "");
}

}  // namespace
}  // namespace QuorvaneFilters::Platform
