// Machine faults arrive as signals. Their handlers belong to the whole process, so ours are in place only while a
// guard lives, and pass on whatever is not a fault of guarded code.
#include "platform/fault_guard.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <csignal>
#include <mutex>
#include <utility>

namespace QuorvaneFilters::Platform {
namespace {

constexpr std::array kFaultSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr std::size_t kSignalStackSize = 64 * 1024;

struct HostHandlers {
    std::mutex mutex;
    int guards = 0;
    std::array<struct sigaction, kFaultSignals.size()> actions{};
} hostHandlers;

// Where this thread resumes after a fault. The initial-exec model keeps the handler's access free of allocation.
[[gnu::tls_model("initial-exec")]] thread_local sigjmp_buf* resumePoint = nullptr;

class ResumeScope {
public:
    explicit ResumeScope(sigjmp_buf& point) : outer(std::exchange(resumePoint, &point)) {}
    ~ResumeScope() { resumePoint = outer; }
    ResumeScope(const ResumeScope&) = delete;
    ResumeScope& operator=(const ResumeScope&) = delete;

private:
    sigjmp_buf* const outer;
};

/// False for a signal that somebody sent.
bool IsFault(const siginfo_t& info) {
    return info.si_code > 0;
}

void PassToHost(int signal, siginfo_t* info, void* context) {
    const struct sigaction& host =
        hostHandlers.actions[std::ranges::find(kFaultSignals, signal) - kFaultSignals.begin()];
    if (host.sa_handler == SIG_IGN && !IsFault(*info))
        return;
    if (host.sa_handler == SIG_DFL || host.sa_handler == SIG_IGN || (host.sa_flags & SA_RESETHAND) != 0) {
        // Only the system can carry these out. A fault repeats by itself once this handler returns.
        sigaction(signal, &host, nullptr);
        if (!IsFault(*info))
            raise(signal);
    } else if ((host.sa_flags & SA_SIGINFO) != 0) {
        host.sa_sigaction(signal, info, context);
    } else {
        host.sa_handler(signal);
    }
}

void OnSignal(int signal, siginfo_t* info, void* context) {
    if (resumePoint != nullptr && IsFault(*info))
        siglongjmp(*resumePoint, 1);
    PassToHost(signal, info, context);
}

void InstallHandlers() {
    for (std::size_t i = 0; i < kFaultSignals.size(); ++i) {
        // The host's action is read first, so that it is known before another thread can fault into ours.
        sigaction(kFaultSignals[i], nullptr, &hostHandlers.actions[i]);
        struct sigaction ours = hostHandlers.actions[i];
        ours.sa_sigaction = OnSignal;
        ours.sa_flags = SA_SIGINFO | SA_ONSTACK | (ours.sa_flags & (SA_NODEFER | SA_RESTART));
        sigaction(kFaultSignals[i], &ours, nullptr);
    }
}

void RestoreHandlers() {
    for (std::size_t i = 0; i < kFaultSignals.size(); ++i) {
        struct sigaction current {};
        sigaction(kFaultSignals[i], nullptr, &current);
        if (current.sa_sigaction == OnSignal)  // Otherwise the host has put in a new one meanwhile.
            sigaction(kFaultSignals[i], &hostHandlers.actions[i], nullptr);
    }
}

/// A handler cannot run on a stack that has overflowed. Null when the thread has a signal stack, or none can be had.
void* LendSignalStack() {
    stack_t stack{};
    if (sigaltstack(nullptr, &stack) != 0 || (stack.ss_flags & SS_DISABLE) == 0)
        return nullptr;
    void* memory = mmap(nullptr, kSignalStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)  // NOLINT(performance-no-int-to-ptr)
        return nullptr;
    stack = {.ss_sp = memory, .ss_flags = 0, .ss_size = kSignalStackSize};
    sigaltstack(&stack, nullptr);
    return memory;
}

void TakeBackSignalStack(void* memory) {
    const stack_t none = {.ss_sp = nullptr, .ss_flags = SS_DISABLE, .ss_size = 0};
    sigaltstack(&none, nullptr);
    munmap(memory, kSignalStackSize);
}

}  // namespace

SeTranslatorGuard::SeTranslatorGuard() {
    if constexpr (!kCatchesMachineFaults)
        return;
    signalStack = LendSignalStack();
    const std::scoped_lock lock(hostHandlers.mutex);
    if (hostHandlers.guards++ == 0)
        InstallHandlers();
}

SeTranslatorGuard::~SeTranslatorGuard() {
    if constexpr (!kCatchesMachineFaults)
        return;
    if (signalStack != nullptr)
        TakeBackSignalStack(signalStack);
    const std::scoped_lock lock(hostHandlers.mutex);
    if (--hostHandlers.guards == 0)
        RestoreHandlers();
}

bool SeTranslatorGuard::Survives(void (*body)(void*), void* argument) const {
    sigjmp_buf point;
    const ResumeScope scope(point);
    if (sigsetjmp(point, /*savemask=*/1) != 0)
        return false;
    body(argument);
    return true;
}

}  // namespace QuorvaneFilters::Platform
