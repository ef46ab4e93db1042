// Where a stored window position may be used.
#pragma once

#include <vector>

#include "controls/Types.h"

namespace pulvik {

// True when the window would show at least partly on one of the screens; a
// position left over from a monitor since unplugged gives false. With no
// screens known, every position is taken.
bool OnSomeScreen(const TBounds& window, const std::vector<TBounds>& screens);

}  // namespace pulvik
