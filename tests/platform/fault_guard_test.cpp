#include "platform/fault_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/faults.h"

namespace QuorvaneFilters::Platform {
namespace {

[[gnu::noinline]] int Overflow(int depth) {
    volatile char frame[64] = {};
    return depth < 0 ? 0 : Overflow(depth + 1) + frame[depth % sizeof frame];
}

void DivideByZero() {
    volatile int number = 0;
    number = 7 / number;  // NOLINT(clang-analyzer-core.DivideZero)
}

template <typename Body>
int ThrownBy(const SeTranslatorGuard& guard, Body body) {
    try {
        TranslateStructuredException(guard, body);
        return 0;
    } catch (int code) {
        return code;
    }
}

TEST(FaultGuard, EveryKindOfFaultIsThrownAsNineAgainAndAgain) {
    if (!kCatchesMachineFaults)
        GTEST_SKIP();
    for (int round = 0; round < 3; ++round) {
        const SeTranslatorGuard guard;
        EXPECT_EQ(ThrownBy(guard, Testing::CauseFault), 9);
        EXPECT_EQ(ThrownBy(guard, DivideByZero), 9);
        EXPECT_EQ(ThrownBy(guard, [] { Overflow(0); }), 9);
        EXPECT_EQ(ThrownBy(guard, [] {}), 0);
    }
}

TEST(FaultGuard, TheInnermostCallCatchesAndExceptionsPassThrough) {
    if (!kCatchesMachineFaults)
        GTEST_SKIP();
    const SeTranslatorGuard guard;
    volatile int inner = 0;
    const auto body = [&] {
        inner = ThrownBy(guard, Testing::CauseFault);
        EXPECT_THROW(TranslateStructuredException(guard, [] { throw std::runtime_error("passes"); }),
                     std::runtime_error);
        Testing::CauseFault();
    };
    EXPECT_EQ(ThrownBy(guard, body), 9);
    EXPECT_EQ(inner, 9);
}

}  // namespace
}  // namespace QuorvaneFilters::Platform
