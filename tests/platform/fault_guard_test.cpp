/*
 * Causes real machine faults inside TranslateStructuredException and checks that it answers false
 * for a fault, true for a normal return, and lets C++ exceptions through.
 */
#include "platform/fault_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/faults.h"

namespace QuorvaneFilters::Platform {
namespace {

// The addition after the call and the volatile frame keep this from becoming a loop, so each level
// uses at least 64 bytes of stack until none is left.
[[gnu::noinline]] int Overflow(int depth) {
    volatile char frame[64] = {};
    return depth < 0 ? 0 : Overflow(depth + 1) + frame[depth % sizeof frame];
}

void DivideByZero() {
    volatile int number = 0;
    number = 7 / number;  // NOLINT(clang-analyzer-core.DivideZero)
}

TEST(FaultGuard, EveryKindOfFaultIsCaughtAgainAndAgain) {
    if (!kCatchesMachineFaults)
        GTEST_SKIP();
    for (int round = 0; round < 3; ++round) {
        const SeTranslatorGuard guard;
        EXPECT_FALSE(TranslateStructuredException(guard, Testing::CauseFault));
        EXPECT_FALSE(TranslateStructuredException(guard, DivideByZero));
        EXPECT_FALSE(TranslateStructuredException(guard, [] { Overflow(0); }));
        EXPECT_TRUE(TranslateStructuredException(guard, [] {}));
    }
}

TEST(FaultGuard, TheInnermostCallCatchesAndExceptionsPassThrough) {
    if (!kCatchesMachineFaults)
        GTEST_SKIP();
    const SeTranslatorGuard guard;
    // Starts as true, so that false at the end proves that the body went on after the inner fault;
    // its own later fault then ends the outer call.
    volatile bool innerSurvived = true;
    const auto body = [&] {
        innerSurvived = TranslateStructuredException(guard, Testing::CauseFault);
        EXPECT_THROW(TranslateStructuredException(guard, [] { throw std::runtime_error("passes"); }),
                     std::runtime_error);
        Testing::CauseFault();
    };
    EXPECT_FALSE(TranslateStructuredException(guard, body));
    EXPECT_FALSE(innerSurvived);
}

}  // namespace
}  // namespace QuorvaneFilters::Platform
