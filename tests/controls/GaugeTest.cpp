/*
 * Checks the gauge control on the hidden host form: the progress given to Create, how SetProgress
 * holds any int to the range 0 to 100, and the text it gives as PercentText and to screen readers.
 * A label tied with SetAccessibleLabel puts its caption before the percentage, and the name
 * follows later changes to either the caption or the progress.
 */
#include <gtest/gtest.h>

#include "HostForm.h"
#include "controls/Gauge.h"
#include "controls/Label.h"
#include "support/ControlProbe.h"

namespace pulvik {
namespace {

class GaugeTest : public testing::Test, public HostForm {};

TEST_F(GaugeTest, StartsAtItsDesignValue) {
    TGauge gauge;
    // The last argument is the starting progress; Progress, PercentText and the accessible text
    // all report it before any SetProgress.
    gauge.Create(form, "LedigGauge", {5, 16, 115, 90}, kTahoma11, clWhite, clBtnFace, 10);
    EXPECT_EQ(gauge.Progress(), 10);
    EXPECT_EQ(gauge.PercentText(), "10%");
    EXPECT_EQ(probe::AccessibleText(gauge), "10%");
}

TEST_F(GaugeTest, HoldsProgressToAPercentageAndNamesIt) {
    // Values below 0 become 0 and values above 100 become 100, out to both int limits; the lowest
    // int is written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
    const struct {
        int set;
        int progress;
        const char* name;
    } cases[] = {{75, 75, "75%"},    {0, 0, "0%"},
                 {100, 100, "100%"}, {-5, 0, "0%"},
                 {150, 100, "100%"}, {-2147483647 - 1, 0, "0%"},
                 {25, 25, "25%"},    {2147483647, 100, "100%"}};
    TGauge gauge;
    gauge.Create(form, "BrugtGauge", {6, 14, 115, 90}, kTahoma11, clRed, clBtnFace, 10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        gauge.SetProgress(c.set);
        EXPECT_EQ(gauge.Progress(), c.progress);
        EXPECT_EQ(gauge.PercentText(), c.name);
        EXPECT_EQ(probe::AccessibleText(gauge), c.name);
    }
}

// Readers hear what the gauge measures: the caption above it, without its
// ":", and the percentage drawn; the name follows the caption.
TEST_F(GaugeTest, ALabelNamesTheGaugeForScreenReaders) {
    TLabel caption;
    caption.Create(form, "LblRAMUse", {1, 1, 123, 13}, "Ram i brug:", kHostFont);
    TGauge gauge;
    gauge.Create(form, "RamibrugG", {3, 15, 118, 95}, kTahoma11, clRed, clBtnFace, 4);
    gauge.SetAccessibleLabel(caption);
    // The caption is cleaned before use: the & mark and a trailing space go, a missing ":" is
    // added ("Memory" becomes "Memory: 4%"), and an empty caption leaves only the percentage.
    const struct {
        const char* caption;
        const char* name;
    } cases[] = {{"Ram i brug:", "Ram i brug: 4%"},
                 {"Fri plads på drev /:", "Fri plads på drev /: 4%"},
                 {"&Used: ", "Used: 4%"},
                 {"Memory", "Memory: 4%"},
                 {"", "4%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        caption.SetCaption(c.caption);
        EXPECT_EQ(gauge.AccessibleName(), c.name);
        EXPECT_EQ(probe::AccessibleText(gauge), c.name);
    }
    caption.SetCaption("Ram fri:");
    gauge.SetProgress(31);
    EXPECT_EQ(probe::AccessibleText(gauge), "Ram fri: 31%");
}

}  // namespace
}  // namespace pulvik
