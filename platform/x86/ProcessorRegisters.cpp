#include "platform/x86/ProcessorRegisters.h"

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#define PULVIK_X86 1
#endif

namespace pulvik {

bool IdFlagToggles() {
#ifdef PULVIK_X86
    constexpr unsigned long long kIdFlag = 0x200000;
    // The compiler's own pushf/popf pair, which keeps clear of the stack
    // area below the stack pointer that hand-written pushes would clobber.
    const unsigned long long original = __readeflags();
    __writeeflags(original ^ kIdFlag);
    const unsigned long long flipped = __readeflags();
    __writeeflags(original);
    return ((original ^ flipped) & kIdFlag) != 0;
#else
    return false;
#endif
}

std::uint64_t ReadTimeStampCounter() {
#ifdef PULVIK_X86
    return __rdtsc();
#else
    return 0;
#endif
}

}  // namespace pulvik
