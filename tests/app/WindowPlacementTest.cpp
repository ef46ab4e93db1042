#include <gtest/gtest.h>

#include "app/WindowPlacement.h"

namespace pulvik {
namespace {

constexpr int kWidth = 592, kHeight = 313;

struct PlaceCase {
    const char* what;
    int left, top;
    bool designPlace;  // wholly off: the window keeps its design place
    int placedLeft, placedTop;
};

// One 1280 x 800 screen.
const PlaceCase kOneScreen[] = {
    {"on the screen", 300, 200, false, 300, 200},
    {"partly off to the left", -100, 100, false, -100, 100},
    {"partly off the bottom", 300, 700, false, 300, 700},
    {"title above the top", 300, -30, false, 300, 0},
    {"beyond the right: a corner to grab", 1100, 700, false, 688, 487},
    {"title strip mostly below the bottom", 0, 790, false, 0, 487},
    {"far off to the left", -400, 100, false, 0, 100},
    {"wholly off beyond the right", 5000, 5000, true, 0, 0},
    {"wholly off above", 100, -400, true, 0, 0},
};

TEST(WindowPlacementTest, AStoredPlaceOpensWhereItsTitleCanBeReached) {
    const std::vector<TBounds> screens{{0, 0, 1280, 800}};
    for (const PlaceCase& c : kOneScreen) {
        SCOPED_TRACE(c.what);
        std::optional<TBounds> placed = PlaceOnScreens({c.left, c.top, kWidth, kHeight}, screens);
        ASSERT_EQ(placed.has_value(), !c.designPlace);
        if (!placed) continue;
        EXPECT_EQ(placed->left, c.placedLeft);
        EXPECT_EQ(placed->top, c.placedTop);
        EXPECT_EQ(placed->width, kWidth);
    }
}

TEST(WindowPlacementTest, TwoScreensSideBySideCountTogether) {
    const std::vector<TBounds> screens{{0, 0, 1280, 800}, {1280, 0, 1920, 1080}};
    // Straddling the two: the title strip shows whole, so it stays.
    auto placed = PlaceOnScreens({1000, 100, kWidth, kHeight}, screens);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->left, 1000);
    // Below the smaller screen but on the larger one: stays.
    placed = PlaceOnScreens({1400, 900, kWidth, kHeight}, screens);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->top, 900);
    // Above the larger one: moved onto it, the one it overlaps most.
    placed = PlaceOnScreens({1500, -50, kWidth, kHeight}, screens);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->left, 1500);
    EXPECT_EQ(placed->top, 0);
}

TEST(WindowPlacementTest, PlacesAtTheEndsOfTheIntegerRangeDoNotOverflow) {
    const std::vector<TBounds> screens{{0, 0, 1280, 800}};
    EXPECT_FALSE(PlaceOnScreens({2147483647, 2147483647, kWidth, kHeight}, screens));
    EXPECT_FALSE(PlaceOnScreens({-2147483647 - 1, -2147483647 - 1, kWidth, kHeight}, screens));
    // With no screens known every place is taken as it is.
    auto kept = PlaceOnScreens({-5000, -5000, kWidth, kHeight}, {});
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->left, -5000);
}

}  // namespace
}  // namespace pulvik
