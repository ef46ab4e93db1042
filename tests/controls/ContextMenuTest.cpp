/*
 * Checks that a right click opens the menu of the nearest control upward that has one (a label in
 * a panel in a box with a menu gets the box's menu), opens nothing when no control up the chain
 * has one, and closes the menu again; choosing an item runs only that item's OnClick.
 */
#include <gtest/gtest.h>

#include "HostForm.h"
#include "controls/GroupBox.h"
#include "controls/Label.h"
#include "controls/Menus.h"
#include "controls/Panel.h"
#include "support/ControlProbe.h"

namespace pulvik {
namespace {

// A box with a menu holding a panel with a label, and a box without one.
class ContextMenuTest : public testing::Test, public HostForm {
  protected:
    ContextMenuTest() {
        kb.Create("KB1", "KB");
        // The mark in "M&B" underlines the next letter; the item is still chosen by its place in
        // the menu.
        mb.Create("MB1", "M&B");
        menu.Create("BytePopupMenu", {&kb, &mb});
        withMenu.Create(form, "HDDGroupBox", {8, 100, 257, 171}, "Harddisk info:", kTahoma11);
        withMenu.SetPopupMenu(&menu);
        panel.Create(withMenu, "PnlHDInfo1", {4, 13, 125, 120}, "", kTahoma11);
        inPanel.Create(panel, "LblFri", {1, 1, 123, 13}, "Fri plads", kTahoma11);
        withoutMenu.Create(form, "ComputerInfoBox", {0, 0, 385, 89}, "Computer info:", kHostFont);
        inPlainBox.Create(withoutMenu, "LblOSInfo", {10, 67, 76, 14}, "Du køre med:", kTahoma12);
    }

    TMenuItem kb;
    TMenuItem mb;
    TPopupMenu menu;
    TGroupBox withMenu;
    TPanel panel;
    TLabel inPanel;
    TGroupBox withoutMenu;
    TLabel inPlainBox;
};

TEST_F(ContextMenuTest, TheNearestMenuOpensAndClosesAgain) {
    const struct {
        TControl& control;
        TPopupMenu* menu;
    } cases[] = {{inPanel, &menu},
                 {panel, &menu},
                 {withMenu, &menu},
                 {inPlainBox, nullptr},
                 {withoutMenu, nullptr}};
    // Nothing is open before the first case, so each later check of Open sees only the click just
    // made.
    ASSERT_EQ(TPopupMenu::Open(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control.Name());
        EXPECT_EQ(ContextMenuOf(c.control), c.menu);
        EXPECT_EQ(probe::RightClick(c.control), c.menu);
        EXPECT_EQ(TPopupMenu::Open(), nullptr);
    }
}

TEST_F(ContextMenuTest, AChoiceRunsThatItemsHandlerOnly) {
    int kbClicks = 0;
    int mbClicks = 0;
    kb.OnClick = [&] { ++kbClicks; };
    mb.OnClick = [&] { ++mbClicks; };
    form.Show();
    // Index 1 is mb, the second item given to menu.Create.
    EXPECT_EQ(probe::RightClick(inPanel, 1), &menu);
    form.Hide();
    EXPECT_EQ(kbClicks, 0);
    EXPECT_EQ(mbClicks, 1);
}

}  // namespace
}  // namespace pulvik
