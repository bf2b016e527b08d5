// Machine faults arrive as structured exceptions. Ours is a frame-based handler: it sees only what guarded code on
// this thread raises and no inner frame handles, so there is nothing to install or to restore.
#include "platform/fault_guard.h"

#include <windows.h>

#include <malloc.h>

#include <cstddef>
#include <cstdint>

extern "C" {

/// The stack frame of QvCallCatchingFaults.
struct QvGuardFrame {
    std::uint64_t calleeArguments[4];
    DWORD fault;
};

/// Calls body(argument). Returns 0, or the code of the structured exception that ended it.
DWORD QvCallCatchingFaults(void* argument, void (*body)(void*));

[[gnu::used]] LONG QvFaultFilter(EXCEPTION_POINTERS* exception, QvGuardFrame* frame) {
    // GCC's own exceptions are structured ones too, marked with its name in their low bytes.
    constexpr DWORD kGccMark = 'G' << 16 | 'C' << 8 | 'C';
    const DWORD code = exception->ExceptionRecord->ExceptionCode;
    if ((code & 0xFFFFFF) == kGccMark)
        return EXCEPTION_CONTINUE_SEARCH;
    frame->fault = code;
    return EXCEPTION_EXECUTE_HANDLER;
}
}

// GCC has no __try, so this is one written out. The handler data is a table of one scope: its start, its end, its
// filter, and where to resume.
static_assert(sizeof(QvGuardFrame) == 40 && offsetof(QvGuardFrame, fault) == 32);
asm(R"(
    .text
    .globl QvCallCatchingFaults
    .seh_proc QvCallCatchingFaults
QvCallCatchingFaults:
    subq $40, %rsp
    .seh_stackalloc 40
    .seh_endprologue
    .seh_handler __C_specific_handler, @except
    movl $0, 32(%rsp)
.LQvTry:
    call *%rdx
    nop
.LQvResume:
    movl 32(%rsp), %eax
    addq $40, %rsp
    ret
    .seh_handlerdata
    .long 1
    .rva .LQvTry, .LQvResume, QvFaultFilter, .LQvResume
    .text
    .seh_endproc
)");

namespace QuorvaneFilters::Platform {

SeTranslatorGuard::SeTranslatorGuard() = default;
SeTranslatorGuard::~SeTranslatorGuard() = default;

bool SeTranslatorGuard::Survives(void (*body)(void*), void* argument) const {
    const DWORD fault = QvCallCatchingFaults(argument, body);
    // An overflow uses up the stack's guard page, and without one the next would end the process.
    if (fault == EXCEPTION_STACK_OVERFLOW)
        _resetstkoflw();
    return fault == 0;
}

}  // namespace QuorvaneFilters::Platform
