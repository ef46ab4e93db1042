// The checked item of a menu: radio items exclude each other, and what the
// menu shows follows the items, also after a choice from the menu.
#include <gtest/gtest.h>

#include "HostForm.h"
#include "controls/GroupBox.h"
#include "controls/Menus.h"
#include "support/ControlProbe.h"

namespace pulvik {
namespace {

class MenuMarksTest : public testing::Test, public HostForm {
  protected:
    MenuMarksTest() {
        b.Create("B1", "B");
        kb.Create("KB1", "KB");
        gb.Create("GB1", "GB");
        other.Create("Other", "Other");
        for (TMenuItem* unit : {&b, &kb, &gb}) unit->SetRadioItem(true);
        menu.Create("BytePopupMenu", {&b, &kb, &gb, &other});
        box.Create(form, "HDDGroupBox", {8, 100, 257, 171}, "Harddisk info:", kTahoma11);
        box.SetPopupMenu(&menu);
    }
    TMenuItem b;
    TMenuItem kb;
    TMenuItem gb;
    TMenuItem other;
    TPopupMenu menu;
    TGroupBox box;
};

using Checked = std::vector<std::string>;

TEST_F(MenuMarksTest, CheckingARadioItemClearsTheOtherRadioItemsOnly) {
    EXPECT_EQ(probe::CheckedItems(menu), Checked{});
    gb.SetChecked(true);
    other.SetChecked(true);
    EXPECT_EQ(probe::CheckedItems(menu), (Checked{"GB", "Other"}));
    kb.SetChecked(true);
    EXPECT_FALSE(gb.Checked());
    EXPECT_TRUE(other.Checked());
    EXPECT_EQ(probe::CheckedItems(menu), (Checked{"KB", "Other"}));
    kb.SetChecked(false);
    EXPECT_EQ(probe::CheckedItems(menu), Checked{"Other"});
}

// The handlers decide: a chosen item that its handler checks shows checked;
// one whose handler leaves the checks alone changes nothing, whatever the
// toolkit does with a chosen item by itself.
TEST_F(MenuMarksTest, AfterAChoiceTheMenuShowsWhatTheHandlerLeft) {
    gb.SetChecked(true);
    b.OnClick = [this] { b.SetChecked(true); };
    probe::ShowActive(form);
    EXPECT_EQ(probe::RightClick(box, 0), &menu);
    EXPECT_EQ(probe::CheckedItems(menu), Checked{"B"});
    EXPECT_EQ(probe::RightClick(box, 1), &menu);  // KB: no handler
    form.Hide();
    EXPECT_TRUE(b.Checked());
    EXPECT_EQ(probe::CheckedItems(menu), Checked{"B"});
}

}  // namespace
}  // namespace pulvik
