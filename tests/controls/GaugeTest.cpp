#include <gtest/gtest.h>

#include "HostForm.h"
#include "controls/Gauge.h"
#include "support/ControlProbe.h"

namespace pulvik {
namespace {

class GaugeTest : public testing::Test, public HostForm {};

TEST_F(GaugeTest, StartsAtItsDesignValue) {
    TGauge gauge;
    gauge.Create(form, "LedigGauge", {5, 16, 115, 90}, kTahoma11, clWhite, clBtnFace, 10);
    EXPECT_EQ(gauge.Progress(), 10);
    EXPECT_EQ(gauge.PercentText(), "10%");
    EXPECT_EQ(probe::AccessibleText(gauge), "10%");
}

TEST_F(GaugeTest, HoldsProgressToAPercentageAndNamesIt) {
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

}  // namespace
}  // namespace pulvik
