/*
 * Checks the built main window against the design: each named control's parent, place, size rule,
 * caption, font and visibility, then the window's own place and font, the five timers, the two
 * unit menus, which menu a right click opens, and that a chosen item stores its unit code. Every
 * test runs on MainWindowTest's offscreen window, where no timer ticks and frm starts hidden.
 */
#include <gtest/gtest.h>

#include <map>

#include "MainWindowFixture.h"
#include "support/ControlProbe.h"
#include "support/MainWindowDesign.h"

namespace pulvik {
namespace {

class LayoutTest : public MainWindowTest {};

using namespace design;

TEST_F(LayoutTest, EveryControlStandsAsDesigned) {
    std::map<std::string, TControl*> controls = ControlsByName(frm);
    // Equal sizes, together with the one-match lookup per row below, mean the window has no named
    // control that kLayout leaves out, provided the table's names are distinct.
    ASSERT_EQ(controls.size(), std::size(kLayout));
    for (const Placed& row : kLayout) {
        SCOPED_TRACE(row.name);
        // ASSERT ends the whole test, not only this row, so the operator[] below never inserts and
        // dereferences a null entry.
        ASSERT_EQ(controls.count(row.name), 1u);
        TControl& c = *controls[row.name];
        ASSERT_NE(c.Parent(), nullptr);
        EXPECT_EQ(c.Parent()->Name(), row.parent);
        EXPECT_TRUE(probe::InsideParent(c));
        EXPECT_EQ(c.Left(), row.left);
        EXPECT_EQ(c.Top(), row.top);
        // The size rule picks what is compared: Fixed and AlignedEdge use the table's numbers,
        // AutoWidth the caption measured in the control's own font, Wrapped a whole number of text
        // lines, and DropDown only the width.
        switch (row.sizing) {
            case Sizing::Fixed:
                EXPECT_EQ(c.Width(), row.width);
                EXPECT_EQ(c.Height(), row.height);
                break;
            case Sizing::AutoWidth: {
                TSize line = probe::TextSize(c.Font(), row.caption);
                EXPECT_EQ(c.Width(), line.width);
                EXPECT_EQ(c.Height(), line.height);
                break;
            }
            case Sizing::AlignedEdge:
                EXPECT_EQ(c.Width(), row.width);
                EXPECT_EQ(c.Height(), row.height);
                break;
            case Sizing::Wrapped: {
                // Where a toolkit's letters run wider, the caption takes two.
                const int line = probe::TextSize(c.Font(), "x").height;
                EXPECT_EQ(c.Width(), row.width);
                EXPECT_GE(c.Height(), row.height);
                // One line is taken as the height of "x"; with a 13-pixel line, heights of 26 or
                // 39 pass and 30 fails.
                EXPECT_EQ(c.Height() % line, 0);
                break;
            }
            case Sizing::DropDown:
                EXPECT_EQ(c.Width(), row.width);
                break;
        }
        // Caption, font and visibility are checked for every row, whichever size rule applied
        // above.
        EXPECT_EQ(c.Caption(), row.caption);
        EXPECT_EQ(c.Font().name, row.font);
        EXPECT_EQ(c.Font().height, row.fontHeight);
        EXPECT_EQ(c.Font().bold, row.bold);
        EXPECT_EQ(c.Visible(), row.visible);
    }
}

TEST_F(LayoutTest, TheWindowAsDesigned) {
    EXPECT_EQ(frm.Name(), "PulvikFrm");
    EXPECT_EQ(frm.Caption(), "Pulvik testing");
    // WindowTitle reads what the platform shows, so the stored caption and the visible title are
    // checked separately.
    EXPECT_EQ(probe::WindowTitle(frm), "Pulvik testing");
    EXPECT_EQ(frm.Left(), 217);
    EXPECT_EQ(frm.Top(), 113);
    EXPECT_EQ(frm.ClientWidth(), 586);
    EXPECT_EQ(frm.ClientHeight(), 280);
    EXPECT_EQ(frm.Font().name, "MS Sans Serif");
    EXPECT_EQ(frm.Font().height, -11);
    // Not shown until the run loop shows it.
    EXPECT_FALSE(frm.Visible());
}

TEST_F(LayoutTest, TimersRunFromTheStart) {
    const struct {
        TTimer* timer;
        const char* name;
        int interval;
    } timers[] = {{&frm.WinUpTimer1, "WinUpTimer1", 500},
                  {&frm.ByteTimer, "ByteTimer", 1000},
                  {&frm.RamTimer1, "RamTimer1", 1000},
                  {&frm.CPUTimer, "CPUTimer", 1000},
                  {&frm.LangTimer, "LangTimer", 1000}};
    for (const auto& t : timers) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.timer->Name(), t.name);
        EXPECT_EQ(t.timer->Interval(), t.interval);
        EXPECT_TRUE(t.timer->Enabled());
        // Every timer must be enabled and wired, even though the fixture never lets one tick.
        EXPECT_TRUE(t.timer->OnTimer != nullptr);
    }
}

// Collects the captions in menu order, so a whole menu is compared in one expectation.
std::vector<std::string> ItemCaptions(const TPopupMenu& menu) {
    std::vector<std::string> captions;
    for (const TMenuItem* item : menu.Items()) captions.push_back(item->Caption());
    return captions;
}

// Collects the item names in menu order, the counterpart of ItemCaptions.
std::vector<std::string> ItemNames(const TPopupMenu& menu) {
    std::vector<std::string> names;
    for (const TMenuItem* item : menu.Items()) names.push_back(item->Name());
    return names;
}

TEST_F(LayoutTest, EachBoxHasItsUnitMenu) {
    using Texts = std::vector<std::string>;
    EXPECT_EQ(frm.HDDGroupBox.PopupMenu(), &frm.BytePopupMenu);
    EXPECT_EQ(frm.RamGroupBox.PopupMenu(), &frm.RamPopMenu);
    EXPECT_EQ(frm.ComputerInfoBox.PopupMenu(), nullptr);
    // Names and captions are checked apart because they differ: the Byte menu's last item is named
    // B2 but shows TB.
    EXPECT_EQ(ItemNames(frm.BytePopupMenu), (Texts{"B1", "KB1", "MB1", "GB1", "B2"}));
    EXPECT_EQ(ItemCaptions(frm.BytePopupMenu), (Texts{"B", "KB", "MB", "GB", "TB"}));
    EXPECT_EQ(ItemNames(frm.RamPopMenu), (Texts{"B3", "KB2", "MB2", "GB2"}));
    EXPECT_EQ(ItemCaptions(frm.RamPopMenu), (Texts{"B", "KB", "MB", "GB"}));
}

TEST_F(LayoutTest, ARightClickInsideABoxOpensItsMenu) {
    const struct {
        TControl& control;
        TPopupMenu* menu;
    } cases[] = {
        {frm.LedigGauge, &frm.BytePopupMenu},
        {frm.LblDiskBrugt, &frm.BytePopupMenu},
        {frm.PnliAlt, &frm.BytePopupMenu},
        {frm.DriveBox, &frm.BytePopupMenu},
        {frm.LblKlikInfo, &frm.BytePopupMenu},
        {frm.HDDGroupBox, &frm.BytePopupMenu},
        {frm.RamFriG, &frm.RamPopMenu},
        {frm.LblRAMUse, &frm.RamPopMenu},
        {frm.PnlRamIalt, &frm.RamPopMenu},
        {frm.LblKlikInfoHD, &frm.RamPopMenu},
        {frm.RamGroupBox, &frm.RamPopMenu},
        {frm.LblOS, nullptr},
        {frm.SBtnCPU, nullptr},
        {frm.ComputerInfoBox, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control.Name());
        // Controls inside a box get that box's menu; those in ComputerInfoBox get none.
        EXPECT_EQ(probe::RightClick(c.control), c.menu);
        // No menu may stay open after a click, so one case cannot affect the next.
        EXPECT_EQ(TPopupMenu::Open(), nullptr);
    }
}

TEST_F(LayoutTest, AnItemChosenInTheOpenMenuStoresItsCode) {
    frm.Show();
    // The second argument picks an item by index: 1 in B, KB, MB, GB, TB is KB; 3 in the Ram
    // menu's B, KB, MB, GB is GB.
    EXPECT_EQ(probe::RightClick(frm.LblBrugt, 1), &frm.BytePopupMenu);
    EXPECT_EQ(frm.DiskFormat, "KB");
    EXPECT_EQ(probe::RightClick(frm.LblRam2, 3), &frm.RamPopMenu);
    EXPECT_EQ(frm.RamFormat, "GB");
    frm.Hide();
}

}  // namespace
}  // namespace pulvik
