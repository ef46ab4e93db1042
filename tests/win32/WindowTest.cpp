// What only the Win32 backend has: window styles, frames and client areas,
// the focus, the message loop's end, the session's end and the locale the
// system reports. The rules both backends share are tested in
// tests/controls and tests/app, on this backend too.
#include <gtest/gtest.h>

#include <string>

#include "app/IndstilUnit.h"
#include "app/MainWindowFixture.h"
#include "format/NumberPattern.h"
#include "settings/ConfigFile.h"

// Last: the system's headers turn some names of the platform interface
// (ReplaceFile) into macros.
#include "controls/win32/NativeControl.h"

namespace pulvik {
namespace {

HWND Hwnd(const TControl& control) {
    return NativeAccess::Of(control).hwnd;
}

// Drops the quit message a closed main window leaves for the run loop.
bool TakeQuitMessage() {
    MSG msg;
    return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

class WindowTest : public MainWindowTest {
  protected:
    ~WindowTest() override { TakeQuitMessage(); }
};

TEST_F(WindowTest, TheMainWindowHasItsFrameAtTheDesignPlaceAndItsClientAreaAsDesigned) {
    EXPECT_EQ(frm.Left(), 217);
    EXPECT_EQ(frm.Top(), 113);
    EXPECT_EQ(frm.ClientWidth(), 586);
    EXPECT_EQ(frm.ClientHeight(), 280);
    EXPECT_GT(frm.Width(), frm.ClientWidth());  // the frame is outside
    EXPECT_FALSE(frm.Visible());

    LONG style = GetWindowLongW(Hwnd(frm), GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_THICKFRAME);
    LONG exStyle = GetWindowLongW(Hwnd(frm), GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_LAYERED);
    EXPECT_FALSE(exStyle & WS_EX_TOOLWINDOW);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(Hwnd(frm), nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 240);
    EXPECT_TRUE(flags & LWA_ALPHA);
}

TEST_F(WindowTest, TheSettingsWindowIsAHiddenOpaqueToolWindow) {
    TFrmIndstil settings;
    EXPECT_EQ(settings.Left(), 299);
    EXPECT_EQ(settings.Top(), 449);
    EXPECT_EQ(settings.ClientWidth(), 204);
    EXPECT_EQ(settings.ClientHeight(), 143);
    EXPECT_FALSE(settings.Visible());
    LONG exStyle = GetWindowLongW(Hwnd(settings), GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(exStyle & WS_EX_LAYERED);
    EXPECT_FALSE(GetWindowLongW(Hwnd(settings), GWL_STYLE) & WS_MINIMIZEBOX);
}

TEST_F(WindowTest, ClosingTheMainWindowSavesThePlaceHidesItAndEndsTheLoop) {
    // The application keeps its main form for good, so this one lives as
    // long as the test program.
    static auto* platform = new FakePlatform;
    static auto* mainForm = new TPulvikFrm(*platform);
    TestApplication().AddForm(*mainForm);
    ASSERT_EQ(TestApplication().MainForm(), mainForm);
    mainForm->Show();
    mainForm->SetLeft(-40);
    mainForm->SetTop(300);
    mainForm->Close();
    EXPECT_FALSE(mainForm->Visible());
    EXPECT_TRUE(TakeQuitMessage());
    const std::string& config = platform->files[ConfigFilePath(*platform)];
    EXPECT_NE(config.find("Top=300"), std::string::npos) << config;
    EXPECT_NE(config.find("Left=-40"), std::string::npos) << config;
}

// A click of the user's, as the system's button handles it.
TEST_F(WindowTest, AClickedRadioButtonClearsItsSibling) {
    TFrmIndstil settings;
    settings.RBtnDA.SetChecked(true);
    SendMessageW(Hwnd(settings.RBtnEN), BM_CLICK, 0, 0);
    EXPECT_TRUE(settings.RBtnEN.Checked());
    EXPECT_FALSE(settings.RBtnDA.Checked());
    settings.Show();
    settings.SpeedButton1.Click();  // "Gem" hides and keeps it
    EXPECT_FALSE(settings.Visible());
    EXPECT_TRUE(settings.RBtnEN.Checked());
}

TEST_F(WindowTest, TheDriveListTakesTheFocusWhenTheWindowIsActive) {
    frm.Show();
    EXPECT_EQ(GetFocus(), Hwnd(frm.DriveBox));
    frm.Hide();
}

// Saving the place at the session's end is OnShutdown's work; it runs once,
// and only when the session really ends.
TEST_F(WindowTest, TheSessionsEndRunsTheShutdownOnceAndEndsTheLoop) {
    int shutdowns = 0;
    TestApplication().OnShutdown = [&] { ++shutdowns; };
    EXPECT_EQ(SendMessageW(ApplicationWindow(), WM_QUERYENDSESSION, 0, 0), TRUE);
    SendMessageW(ApplicationWindow(), WM_ENDSESSION, FALSE, 0);  // called off
    EXPECT_EQ(shutdowns, 0);
    EXPECT_FALSE(TakeQuitMessage());
    SendMessageW(ApplicationWindow(), WM_ENDSESSION, TRUE, 0);
    SendMessageW(ApplicationWindow(), WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(shutdowns, 1);
    EXPECT_TRUE(TakeQuitMessage());
    TestApplication().OnShutdown = nullptr;
}

TEST_F(WindowTest, NumbersUseTheSeparatorsOfTheUsersLocale) {
    wchar_t thousands[8] = {};
    wchar_t decimal[8] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, thousands, 8);
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 8);
    SetNumberSeparators("", "");
    // What the system sends every program when the user changes settings.
    SendMessageW(ApplicationWindow(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(FormatByPattern("###,###.##", 1234567.25),
              "1" + Narrow(thousands) + "234" + Narrow(thousands) + "567" + Narrow(decimal) + "25");
    EXPECT_EQ(TestApplication().CurrentLocale().decimal, Narrow(decimal));
}

}  // namespace
}  // namespace pulvik
