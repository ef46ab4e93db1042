/*
 * Checks the label control on the host form and inside a panel. An unaligned label sizes its width
 * to the caption as the probe measures it and keeps its place, and an access mark takes no room.
 * Labels aligned to the top or bottom of the panel take its inner width, word wrap keeps the width
 * and adds whole lines, and the accessible name is the caption as shown.
 */
#include <gtest/gtest.h>

#include "HostForm.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "support/ControlProbe.h"

namespace pulvik {
namespace {

class LabelTest : public testing::Test, public HostForm {
  protected:
    LabelTest() { panel.Create(form, "Panel", {4, 13, 125, 120}, "", kTahoma11); }

    // Expected widths come from the probe's measure of the same font and text, so the tests hold
    // whatever the font metrics are.
    static int TextWidth(const TFont& font, const char* text) {
        return probe::TextSize(font, text).width;
    }

    TPanel panel;
};

TEST_F(LabelTest, WidthFollowsTheCaptionAndThePlaceStays) {
    TLabel label;
    // The width 181 passed here is not kept: the label takes the measured width of its caption at
    // once.
    label.Create(form, "Lbl", {10, 18, 181, 14}, "Din computer har været tændt i:", kTahoma12);
    const int designWidth = label.Width();
    EXPECT_EQ(designWidth, TextWidth(kTahoma12, "Din computer har været tændt i:"));

    label.SetCaption("Your computer has been running for:");
    EXPECT_GT(label.Width(), designWidth);
    EXPECT_EQ(label.Width(), TextWidth(kTahoma12, "Your computer has been running for:"));
    label.SetCaption("Up:");
    EXPECT_LT(label.Width(), designWidth);
    // Left and top stay 10 and 18 after both captions, so the label grows and shrinks to the right
    // only.
    EXPECT_EQ(label.Left(), 10);
    EXPECT_EQ(label.Top(), 18);
}

TEST_F(LabelTest, AccessMarksTakeNoRoom) {
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {{"&Fil", "Fil"}, {"A&&B", "A&B"}, {"&ærø", "ærø"}};
    TLabel label;
    label.Create(form, "Lbl", {0, 0, 10, 13}, "", kHostFont);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        label.SetCaption(c.caption);
        EXPECT_EQ(label.Width(), TextWidth(kHostFont, c.shown));
    }
}

TEST_F(LabelTest, AlignedLabelsTakeTheInnerWidthAndSitAtTheirEdge) {
    TLabel top;
    top.Create(panel, "Top", {1, 1, 123, 13}, "Fri plads på drev C:", kTahoma11,
               {TAlign::alTop, TAlignment::taCenter, true, false});
    TLabel bottom;
    bottom.Create(panel, "Bottom", {1, 106, 123, 13}, "5.000 MB", kTahoma11,
                  {TAlign::alBottom, TAlignment::taCenter, false, false});
    for (const char* caption : {"x", "A caption far longer than the panel is wide"}) {
        SCOPED_TRACE(caption);
        top.SetCaption(caption);
        bottom.SetCaption(caption);
        EXPECT_EQ(top.Left(), 1);
        EXPECT_EQ(top.Top(), 1);
        EXPECT_EQ(top.Width(), 123);
        EXPECT_EQ(bottom.Left(), 1);
        EXPECT_EQ(bottom.Width(), 123);
        // The panel is 125 by 120 and the labels keep a 1-pixel margin, so the width is 125 - 2 =
        // 123 and the bottom label ends at 120 - 1 = 119 whatever the caption's length.
        EXPECT_EQ(bottom.Top() + bottom.Height(), 120 - 1);
    }
}

TEST_F(LabelTest, WordWrapKeepsTheWidthAndGrowsTheHeight) {
    TLabel label;
    label.Create(form, "Wrap", {132, 153, 117, 13}, "Kort", kTahoma11,
                 {TAlign::alNone, TAlignment::taLeftJustify, false, true});
    const int oneLine = label.Height();
    EXPECT_EQ(oneLine, probe::TextSize(kTahoma11, "Kort").height);
    EXPECT_EQ(label.Width(), 117);

    label.SetCaption("Right-click anywhere in this box and choose the unit to show");
    EXPECT_EQ(label.Width(), 117);
    EXPECT_GE(label.Height(), 2 * oneLine);
    // The wrapped height is a whole number of one-line heights, and going back to "Kort" returns
    // the label to one line.
    EXPECT_EQ(label.Height() % oneLine, 0);

    label.SetCaption("Kort");
    EXPECT_EQ(label.Width(), 117);
    EXPECT_EQ(label.Height(), oneLine);
}

TEST_F(LabelTest, AccessibleNameIsTheCaptionAsShown) {
    TLabel label;
    label.Create(form, "Lbl", {0, 0, 10, 13}, "&Fil", kHostFont);
    EXPECT_EQ(probe::AccessibleText(label), "Fil");
    label.SetCaption("Gem && luk");
    EXPECT_EQ(probe::AccessibleText(label), "Gem & luk");
    label.SetCaption("Fri plads på drev /home");
    EXPECT_EQ(probe::AccessibleText(label), "Fri plads på drev /home");
}

}  // namespace
}  // namespace pulvik
