#include "app/WindowPlacement.h"

#include <algorithm>

namespace pulvik {
namespace {

// The height of the strip a user grabs to move the window.
constexpr long long kTitleStrip = 30;

// 64-bit sides: stored positions may be anywhere in 32 bits.
struct Box {
    long long left, top, right, bottom;
};

Box BoxOf(const TBounds& b) {
    return {b.left, b.top, 0LL + b.left + b.width, 0LL + b.top + b.height};
}

long long OverlapArea(const Box& a, const Box& b) {
    long long width = std::min(a.right, b.right) - std::max(a.left, b.left);
    long long height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// Squared distance between the two boxes' nearest points; 0 when they meet.
long long GapSquared(const Box& a, const Box& b) {
    long long dx = std::max({0LL, b.left - a.right, a.left - b.right});
    long long dy = std::max({0LL, b.top - a.bottom, a.top - b.bottom});
    return dx * dx + dy * dy;
}

// The screen the window overlaps most, else the one nearest to it.
const TBounds& NearestScreen(const Box& window, const std::vector<TBounds>& screens) {
    auto better = [&](const TBounds& a, const TBounds& b) {
        long long areaA = OverlapArea(window, BoxOf(a)), areaB = OverlapArea(window, BoxOf(b));
        if (areaA != areaB) return areaA > areaB;
        return GapSquared(window, BoxOf(a)) < GapSquared(window, BoxOf(b));
    };
    return *std::min_element(screens.begin(), screens.end(), better);
}

// True when the top edge lies on a screen that the window's width meets.
bool TopEdgeOnAScreen(const Box& window, const std::vector<TBounds>& screens) {
    for (const TBounds& screen : screens) {
        Box s = BoxOf(screen);
        bool meetsWidth = std::min(window.right, s.right) > std::max(window.left, s.left);
        if (meetsWidth && window.top >= s.top && window.top < s.bottom) return true;
    }
    return false;
}

// True when the screens show at least half the title strip's area.
bool TitleStripReachable(const Box& window, const std::vector<TBounds>& screens) {
    Box strip{window.left, window.top, window.right, window.top + kTitleStrip};
    long long shown = 0;
    for (const TBounds& screen : screens) shown += OverlapArea(strip, BoxOf(screen));
    return 2 * shown >= (strip.right - strip.left) * kTitleStrip;
}

}  // namespace

std::optional<TBounds> PlaceOnScreens(const TBounds& window, const std::vector<TBounds>& screens) {
    if (screens.empty()) return window;
    const Box box = BoxOf(window);
    bool onSomeScreen = std::any_of(screens.begin(), screens.end(), [&](const TBounds& screen) {
        return OverlapArea(box, BoxOf(screen)) > 0;
    });
    if (!onSomeScreen) return std::nullopt;
    if (TopEdgeOnAScreen(box, screens) && TitleStripReachable(box, screens)) return window;

    // Onto the nearest screen, whole; a window larger than the screen keeps
    // its top-left corner on it.
    const TBounds& screen = NearestScreen(box, screens);
    TBounds moved = window;
    moved.left = static_cast<int>(std::max<long long>(
        screen.left,
        std::min<long long>(window.left, 0LL + screen.left + screen.width - window.width)));
    moved.top = static_cast<int>(std::max<long long>(
        screen.top,
        std::min<long long>(window.top, 0LL + screen.top + screen.height - window.height)));
    return moved;
}

}  // namespace pulvik
