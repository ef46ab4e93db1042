/*
 * Checks the settings window: built hidden with its design place and texts, shown by the main
 * window's ConfigSBtn and hidden by its Gem button, radio buttons in LangGroup that exclude each
 * other and keep their state across hiding, a choice that writes no file and changes no caption,
 * and a button that does nothing when FrmIndstil is null.
 */
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "app/IndstilUnit.h"

namespace pulvik {
namespace {

// The settings window made as start-up makes it, after the main window.
class SettingsWindowTest : public MainWindowTest {
  protected:
    // The global FrmIndstil points at this test's window; the destructor clears it so no later
    // test reaches a destroyed window.
    SettingsWindowTest() { FrmIndstil = &settings; }
    ~SettingsWindowTest() override { FrmIndstil = nullptr; }
    TFrmIndstil settings;
};

TEST_F(SettingsWindowTest, IsMadeHiddenAsDesigned) {
    EXPECT_FALSE(settings.Visible());
    EXPECT_EQ(settings.Caption(), "Indstillinger");
    EXPECT_EQ(settings.Left(), 299);
    EXPECT_EQ(settings.Top(), 449);
    EXPECT_EQ(settings.ClientWidth(), 204);
    EXPECT_EQ(settings.ClientHeight(), 143);
    EXPECT_EQ(settings.SpeedButton1.Caption(), "Gem");
    EXPECT_EQ(settings.RBtnEN.Parent(), &settings.LangGroup);
    EXPECT_EQ(settings.RBtnDA.Parent(), &settings.LangGroup);
    EXPECT_FALSE(settings.RBtnEN.Checked());
    EXPECT_FALSE(settings.RBtnDA.Checked());
}

TEST_F(SettingsWindowTest, TheHiddenButtonShowsItAndGemHidesIt) {
    EXPECT_FALSE(frm.ConfigSBtn.Visible());
    // The button is hidden, but Click still runs its handler.
    frm.ConfigSBtn.Click();
    EXPECT_TRUE(settings.Visible());
    frm.ConfigSBtnClick();  // shown already: only brought to the front
    EXPECT_TRUE(settings.Visible());
    settings.SpeedButton1.Click();
    EXPECT_FALSE(settings.Visible());
    EXPECT_TRUE(RecordedFailures().empty());
}

TEST_F(SettingsWindowTest, TheRadioButtonsExcludeEachOtherAndKeepTheirState) {
    frm.ConfigSBtnClick();
    settings.RBtnEN.SetChecked(true);
    EXPECT_TRUE(settings.RBtnEN.Checked());
    settings.RBtnDA.SetChecked(true);
    EXPECT_FALSE(settings.RBtnEN.Checked());
    EXPECT_TRUE(settings.RBtnDA.Checked());

    settings.SpeedButton1Click();
    frm.ConfigSBtnClick();
    EXPECT_TRUE(settings.RBtnDA.Checked());
    EXPECT_FALSE(settings.RBtnEN.Checked());
    // The choice reaches nothing else.
    EXPECT_TRUE(fake.files.empty());
    EXPECT_EQ(frm.Caption(), "Pulvik testing");
}

TEST_F(SettingsWindowTest, WithoutASettingsWindowTheButtonDoesNothing) {
    // With the global null, the click finds no window and shows nothing.
    FrmIndstil = nullptr;
    frm.ConfigSBtnClick();
    EXPECT_FALSE(settings.Visible());
}

}  // namespace
}  // namespace pulvik
