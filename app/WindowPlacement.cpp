#include "app/WindowPlacement.h"

#include <algorithm>

namespace pulvik {

bool OnSomeScreen(const TBounds& window, const std::vector<TBounds>& screens) {
    if (screens.empty()) return true;
    for (const TBounds& screen : screens) {
        // 64-bit sums: stored positions may be anywhere in 32 bits.
        long long left = std::max<long long>(window.left, screen.left);
        long long top = std::max<long long>(window.top, screen.top);
        long long right =
            std::min<long long>(0LL + window.left + window.width, 0LL + screen.left + screen.width);
        long long bottom =
            std::min<long long>(0LL + window.top + window.height, 0LL + screen.top + screen.height);
        if (left < right && top < bottom) return true;
    }
    return false;
}

}  // namespace pulvik
