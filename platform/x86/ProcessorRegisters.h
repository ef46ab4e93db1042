// The two processor facts the clock measurement needs, where the processor
// has them (x86 and x86-64).
#pragma once

#include <cstdint>

namespace pulvik {

// True when bit 21 of the flags register (the identification flag) can be
// changed; the flags are left as they were. False on other processors.
bool IdFlagToggles();

// The time-stamp counter; 0 on processors without one.
std::uint64_t ReadTimeStampCounter();

}  // namespace pulvik
