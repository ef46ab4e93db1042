// The keyboard: the tab order, the focus mark, the unit menus from the
// keyboard and the flat button pressed by keys.
#include <gtest/gtest.h>

#include "HostForm.h"
#include "controls/DriveComboBox.h"
#include "controls/GroupBox.h"
#include "controls/Label.h"
#include "controls/Menus.h"
#include "controls/SpeedButton.h"
#include "support/ControlProbe.h"

namespace pulvik {
namespace {

// The main window's keyboard places in small: a drive list inside a box
// with a menu, a second box with a menu of its own, a box without one that
// holds the flat button.
class KeyboardTest : public testing::Test, public HostForm {
  protected:
    KeyboardTest() {
        diskUnit.Create("GB1", "GB");
        ramUnit.Create("MB2", "MB");
        diskMenu.Create("BytePopupMenu", {&diskUnit});
        ramMenu.Create("RamPopMenu", {&ramUnit});
        diskBox.Create(form, "HDDGroupBox", {8, 100, 180, 171}, "Harddisk info:", kTahoma11);
        diskBox.SetPopupMenu(&diskMenu);
        drives.Create(diskBox, "DriveBox", {4, 149, 119, 19}, kTahoma11);
        drives.SetDriveSource(
            [] {
                return TDriveItems{{{"/", "/ [vda]"}}, 0};
            },
            [] { return false; });
        ramBox.Create(form, "RamGroupBox", {200, 100, 180, 171}, "RamInfo:", kHostFont);
        ramBox.SetPopupMenu(&ramMenu);
        infoBox.Create(form, "ComputerInfoBox", {0, 0, 385, 89}, "Computer info:", kHostFont);
        button.Create(infoBox, "SBtnCPU", {288, 66, 89, 17}, "CPU Start/Stop", kHostFont, false);
        button.OnClick = [this] { ++clicks; };
        form.SetTabOrder({&drives, &diskBox, &ramBox, &button});
        probe::ShowActive(form);
    }
    ~KeyboardTest() override { form.Hide(); }

    // The control of the tab order that has the focus, by name.
    std::string Focused() {
        for (TControl* control :
             std::initializer_list<TControl*>{&drives, &diskBox, &ramBox, &button})
            if (control->Focused()) return control->Name();
        return "";
    }

    TMenuItem diskUnit;
    TMenuItem ramUnit;
    TPopupMenu diskMenu;
    TPopupMenu ramMenu;
    TGroupBox diskBox;
    TDriveComboBox drives;
    TGroupBox ramBox;
    TGroupBox infoBox;
    TSpeedButton button;
    int clicks = 0;
};

TEST_F(KeyboardTest, TabAndShiftTabGoRoundTheOrderFromTheDriveList) {
    EXPECT_EQ(Focused(), "DriveBox");
    const struct {
        TKey key;
        const char* focused;
    } steps[] = {{TKey::Tab, "HDDGroupBox"},     {TKey::Tab, "RamGroupBox"},
                 {TKey::Tab, "SBtnCPU"},         {TKey::Tab, "DriveBox"},
                 {TKey::BackTab, "SBtnCPU"},     {TKey::BackTab, "RamGroupBox"},
                 {TKey::BackTab, "HDDGroupBox"}, {TKey::BackTab, "DriveBox"}};
    for (const auto& step : steps) {
        probe::PressKey(step.key);
        EXPECT_EQ(Focused(), step.focused);
    }
}

TEST_F(KeyboardTest, TabPassesHiddenAndDisabledControlsBy) {
    ramBox.SetVisible(false);
    button.SetEnabled(false);
    probe::PressKey(TKey::Tab);
    EXPECT_EQ(Focused(), "HDDGroupBox");
    probe::PressKey(TKey::Tab);
    EXPECT_EQ(Focused(), "DriveBox");
}

// Pointer users see the window as it always was: no mark until a key has
// moved the focus, and then only on the control that has it.
TEST_F(KeyboardTest, TheFocusMarkShowsOnlyOnceAKeyHasMovedTheFocus) {
    EXPECT_FALSE(form.FocusMarksShown());
    EXPECT_FALSE(drives.FocusMarkShown());
    probe::PressKey(TKey::Tab);
    EXPECT_TRUE(diskBox.FocusMarkShown());
    EXPECT_FALSE(drives.FocusMarkShown());
    EXPECT_FALSE(ramBox.FocusMarkShown());
}

// The drive list belongs to the disk box: its menu is the box's.
TEST_F(KeyboardTest, TheMenuKeyOpensTheMenuOfTheFocusedBox) {
    const TPopupMenu* expected[] = {&diskMenu, &diskMenu, &ramMenu, nullptr};
    for (const TPopupMenu* menu : expected) {
        SCOPED_TRACE(Focused());
        EXPECT_EQ(probe::PressMenuKey(), menu);
        EXPECT_EQ(TPopupMenu::Open(), nullptr);
        probe::PressKey(TKey::Tab);
    }
}

TEST_F(KeyboardTest, SpaceAndEnterPressTheFocusedButtonOnly) {
    probe::PressKey(TKey::Tab);
    probe::PressKey(TKey::Space);  // on the disk box
    probe::PressKey(TKey::Enter);
    EXPECT_EQ(clicks, 0);
    probe::PressKey(TKey::Tab);
    probe::PressKey(TKey::Tab);
    ASSERT_EQ(Focused(), "SBtnCPU");
    probe::PressKey(TKey::Space);
    probe::PressKey(TKey::Enter);
    probe::PressKey(TKey::Other);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace pulvik
