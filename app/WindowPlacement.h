// Where a window opens at a stored place, given the screens there are now.
#pragma once

#include <optional>
#include <vector>

#include "controls/Types.h"

namespace pulvik {

// The place (left and top) a window of the given bounds takes. Nothing when
// it would show on no screen at all (a monitor unplugged since): the window
// keeps its design place. A place that hides the top edge above its screen,
// or leaves less than half the window's width of its title strip (the top
// 30 pixels) on the screens, is moved onto the nearest screen, whole. Any
// other place is kept, partly off a screen or not. With no screens known,
// every place is kept.
std::optional<TBounds> PlaceOnScreens(const TBounds& window, const std::vector<TBounds>& screens);

}  // namespace pulvik
