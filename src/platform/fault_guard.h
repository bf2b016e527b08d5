#pragma once

#include "qvsheet/qvsheet.h"

namespace QuorvaneFilters::Platform {

/// The sanitizers and the fuzzers must see a fault where it happens, so their builds catch none.
#ifdef QV_RAW_FAULTS
inline constexpr bool kCatchesMachineFaults = false;
#else
inline constexpr bool kCatchesMachineFaults = true;
#endif

/// While it lives, the thread that made it can run code under TranslateStructuredException. Faults anywhere else
/// still reach the host's handlers, which are as the host left them once the guard is gone.
class SeTranslatorGuard {
public:
    SeTranslatorGuard();
    ~SeTranslatorGuard();
    SeTranslatorGuard(const SeTranslatorGuard&) = delete;
    SeTranslatorGuard& operator=(const SeTranslatorGuard&) = delete;

    /// Calls body(argument). False when a machine fault ended it; C++ exceptions pass through.
    bool Survives(void (*body)(void*), void* argument) const;

private:
    void* signalStack = nullptr;  ///< Lent to a thread that had none, where faults arrive as signals.
};

/// Runs `body`, and answers false when a machine fault, a stack overflow included, ended it.
///
/// The frames of `body` are abandoned without their destructors, since a fault can strike where the compiler expects
/// no exception. Nothing is thrown or allocated on the way back either: the fault may have struck inside the heap,
/// whose lock is then still held. Calls nest: keep what must be released outside the innermost one.
template <typename Body>
bool TranslateStructuredException(const SeTranslatorGuard& guard, Body body) {
    if constexpr (!kCatchesMachineFaults) {
        body();
        return true;
    } else {
        return guard.Survives([](void* erased) { (*static_cast<Body*>(erased))(); }, &body);
    }
}

}  // namespace QuorvaneFilters::Platform
