// The main and settings windows built with the Win32 controls over a fake
// platform, checked through the system's own view of the windows.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/IndstilUnit.h"
#include "app/PulvikUnit1.h"
#include "format/NumberPattern.h"
#include "settings/ConfigFile.h"
#include "support/FakePlatform.h"
#include "support/TestApplication.h"

// Last: the system's headers turn some names of the platform interface
// (ReplaceFile) into macros.
#include "controls/win32/NativeControl.h"

namespace pulvik {
namespace {

HWND Hwnd(const TControl& control) {
    return control.Native().hwnd;
}

std::string WindowText(const TControl& control) {
    wchar_t buffer[256];
    int size = GetWindowTextW(Hwnd(control), buffer, 256);
    return Narrow(std::wstring(buffer, static_cast<std::size_t>(size)));
}

// The width and height of a text in a font, measured apart from DrawText.
SIZE TextExtent(const TFont& font, const std::string& text) {
    HFONT handle = MakeFont(font, DEFAULT_QUALITY);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, handle);
    std::wstring wide = Widen(text);
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    DeleteObject(handle);
    return size;
}

// Drops the quit message a closed main window leaves for the run loop.
bool TakeQuitMessage() {
    MSG msg;
    return PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

const TFont kWindowFont{"MS Sans Serif", -11, false};
const TFont kTahoma12{"Tahoma", -12, false};

class WindowTest : public testing::Test {
  protected:
    WindowTest() : ready_(Prepare()), frm(fake) {}
    ~WindowTest() override {
        SetNumberSeparators(",", ".");
        TakeQuitMessage();
    }

  private:
    static bool Prepare() {
        TestApplication();
        RecordedFailures().clear();
        return true;
    }
    bool ready_;

  protected:
    FakePlatform fake;
    TPulvikFrm frm;
};

TEST_F(WindowTest, TheMainWindowHasItsFrameAtTheDesignPlaceAndItsClientAreaAsDesigned) {
    EXPECT_EQ(frm.Left(), 217);
    EXPECT_EQ(frm.Top(), 113);
    EXPECT_EQ(frm.ClientWidth(), 586);
    EXPECT_EQ(frm.ClientHeight(), 280);
    EXPECT_GT(frm.Width(), frm.ClientWidth());  // the frame is outside
    EXPECT_EQ(WindowText(frm), "Pulvik testing");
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

TEST_F(WindowTest, ControlsThatDoNotSizeThemselvesStandAtTheirDesignPlaces) {
    const struct {
        const TControl& control;
        TBounds bounds;
    } cases[] = {
        {frm.HDDGroupBox, {8, 100, 257, 171}},  {frm.RamGroupBox, {320, 100, 257, 171}},
        {frm.ComputerInfoBox, {0, 0, 585, 89}}, {frm.PnlHDInfo1, {4, 13, 125, 120}},
        {frm.PnlRamIalt, {4, 138, 252, 15}},    {frm.LedigGauge, {5, 16, 115, 90}},
        {frm.RamibrugG, {3, 15, 118, 95}},      {frm.SBtnCPU, {488, 66, 89, 17}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control.Name());
        EXPECT_EQ(c.control.Left(), c.bounds.left);
        EXPECT_EQ(c.control.Top(), c.bounds.top);
        EXPECT_EQ(c.control.Width(), c.bounds.width);
        EXPECT_EQ(c.control.Height(), c.bounds.height);
    }
    EXPECT_FALSE(frm.ConfigSBtn.Visible());
    EXPECT_FALSE(frm.TrickSBtn.Visible());
    EXPECT_EQ(frm.DriveBox.Left(), 4);
    EXPECT_EQ(frm.DriveBox.Top(), 149);
    EXPECT_EQ(frm.DriveBox.Width(), 119);
}

TEST_F(WindowTest, LabelsTakeTheSizeOfTheirCaptionWithoutAccessMarks) {
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {{"Du køre med:", "Du køre med:"},
                 {"&Fil", "Fil"},
                 {"A&&B", "A&B"},
                 {"&ærø", "ærø"},
                 {"Your computer has been running for:", "Your computer has been running for:"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        frm.LblOSInfo.SetCaption(c.caption);
        SIZE expected = TextExtent(kTahoma12, c.shown);
        EXPECT_EQ(frm.LblOSInfo.Width(), expected.cx);
        EXPECT_EQ(frm.LblOSInfo.Height(), expected.cy);
        EXPECT_EQ(frm.LblOSInfo.Left(), 10);
        EXPECT_EQ(frm.LblOSInfo.Top(), 67);
        EXPECT_EQ(WindowText(frm.LblOSInfo), c.shown);
    }
}

TEST_F(WindowTest, AlignedLabelsFillTheInnerWidthAtTheirEdgeOfThePanel) {
    for (TLabel* label : {&frm.LblFri, &frm.LblBrugt, &frm.LblRAMUse, &frm.LblRAMFree}) {
        SCOPED_TRACE(label->Name());
        EXPECT_EQ(label->Left(), 1);
        EXPECT_EQ(label->Top(), 1);
        EXPECT_EQ(label->Width(), 123);
    }
    for (TLabel* label : {&frm.LblDiskLedig, &frm.LblDiskBrugt, &frm.LblRam2, &frm.LblRamiBrug}) {
        SCOPED_TRACE(label->Name());
        label->SetCaption("A much longer figure than designed: 123.456.789 MB");
        EXPECT_EQ(label->Width(), 123);
        EXPECT_EQ(label->Top() + label->Height(), label->Parent()->Height() - 1);
    }
}

TEST_F(WindowTest, AWordWrappedLabelKeepsItsWidthAndGrowsDownwards) {
    const int oneLine = TextExtent(kWindowFont, "Højreklik").cy;
    frm.LblKlikInfoHD.SetCaption("Right-click here and choose the unit of the figures");
    EXPECT_EQ(frm.LblKlikInfoHD.Width(), 115);
    EXPECT_GE(frm.LblKlikInfoHD.Height(), 3 * oneLine);
    frm.LblKlikInfoHD.SetCaption("Unit");
    EXPECT_EQ(frm.LblKlikInfoHD.Width(), 115);
    EXPECT_EQ(frm.LblKlikInfoHD.Height(), oneLine);
}

TEST_F(WindowTest, GaugesHoldTheirProgressAtZeroToAHundred) {
    const struct {
        int set;
        int held;
        const char* text;
    } cases[] = {
        {10, 10, "10%"}, {150, 100, "100%"}, {-7, 0, "0%"}, {100, 100, "100%"}, {0, 0, "0%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        frm.BrugtGauge.SetProgress(c.set);
        EXPECT_EQ(frm.BrugtGauge.Progress(), c.held);
        EXPECT_EQ(WindowText(frm.BrugtGauge), c.text);
    }
}

TEST_F(WindowTest, MenuItemsStoreTheirUnitCodes) {
    const struct {
        TMenuItem& item;
        const std::string& field;
        const char* code;
    } cases[] = {{frm.B1, frm.DiskFormat, "B"},   {frm.KB1, frm.DiskFormat, "KB"},
                 {frm.MB1, frm.DiskFormat, "MB"}, {frm.GB1, frm.DiskFormat, "GB"},
                 {frm.B2, frm.DiskFormat, "TB"},  {frm.B3, frm.RamFormat, "B"},
                 {frm.KB2, frm.RamFormat, "KB"},  {frm.MB2, frm.RamFormat, "MB"},
                 {frm.GB2, frm.RamFormat, "GB"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.Name());
        c.item.Click();
        EXPECT_EQ(c.field, c.code);
    }
}

// While a menu runs its own loop, a timer notes which menu is open and then
// either closes it or picks its second item from the keyboard.
TPopupMenu* seenMenu = nullptr;
bool pickSecond = false;
void CALLBACK LookAtTheMenu(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    seenMenu = TPopupMenu::Open();
    if (!pickSecond) {
        EndMenu();
        return;
    }
    HWND owner = GetActiveWindow() ? GetActiveWindow() : ApplicationWindow();
    PostMessageW(owner, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(owner, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(owner, WM_KEYDOWN, VK_RETURN, 0);
}

TPopupMenu* RightClick(const TControl& control, bool pick) {
    seenMenu = nullptr;
    pickSecond = pick;
    SetTimer(nullptr, 0, 50, LookAtTheMenu);
    RECT r;
    GetWindowRect(Hwnd(control), &r);
    SendMessageW(Hwnd(control), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Hwnd(control)),
                 MAKELPARAM(r.left + 2, r.top + 2));
    return seenMenu;
}

TEST_F(WindowTest, ARightClickOpensTheMenuOfTheNearestBoxThatHasOne) {
    const struct {
        const TControl& control;
        TPopupMenu* menu;
    } cases[] = {{frm.LblFri, &frm.BytePopupMenu},
                 {frm.LedigGauge, &frm.BytePopupMenu},
                 {frm.PnliAlt, &frm.BytePopupMenu},
                 {frm.HDDGroupBox, &frm.BytePopupMenu},
                 {frm.LblRAMUse, &frm.RamPopMenu},
                 {frm.PnlRamIalt, &frm.RamPopMenu},
                 {frm.LblKlikInfoHD, &frm.RamPopMenu},
                 {frm.DriveBox, &frm.BytePopupMenu},
                 {frm.LblOS, nullptr},
                 {frm.ComputerInfoBox, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control.Name());
        EXPECT_EQ(RightClick(c.control, false), c.menu);
        EXPECT_EQ(TPopupMenu::Open(), nullptr);
        // Without a menu nothing ran the timer: take it away unseen.
        MSG msg;
        while (PeekMessageW(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) {
        }
    }
}

TEST_F(WindowTest, AnItemChosenInTheOpenMenuStoresItsCode) {
    frm.Show();
    EXPECT_EQ(RightClick(frm.LblBrugt, true), &frm.BytePopupMenu);
    EXPECT_EQ(frm.DiskFormat, "KB");
    EXPECT_EQ(RightClick(frm.LblRam2, true), &frm.RamPopMenu);
    EXPECT_EQ(frm.RamFormat, "KB");
    frm.Hide();
}

TEST_F(WindowTest, AFailureInAHandlerShowsTheFailureBoxAndTheProgramGoesOn) {
    FireEvent([] { throw std::runtime_error("Unable to write to C:\\Pulvik\\config.ini"); });
    FireEvent([] { throw std::runtime_error("Floating point division by zero"); });
    ASSERT_EQ(RecordedFailures().size(), 2u);
    EXPECT_EQ(RecordedFailures()[0].title, "Pulvik");
    EXPECT_EQ(RecordedFailures()[0].text, "Unable to write to C:\\Pulvik\\config.ini.");
    EXPECT_EQ(RecordedFailures()[1].text, "Floating point division by zero.");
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

TEST_F(WindowTest, AWindowThatCannotSaveItsPlaceStillCloses) {
    fake.failWrites = true;
    frm.Show();
    frm.Close();
    EXPECT_FALSE(frm.Visible());
    ASSERT_EQ(RecordedFailures().size(), 1u);
    EXPECT_EQ(RecordedFailures()[0].text.rfind("Unable to write to ", 0), 0u);
}

TEST_F(WindowTest, RadioButtonsOfOneBoxExcludeEachOther) {
    TFrmIndstil settings;
    EXPECT_FALSE(settings.RBtnEN.Checked());
    EXPECT_FALSE(settings.RBtnDA.Checked());
    settings.RBtnEN.SetChecked(true);
    settings.RBtnDA.SetChecked(true);
    EXPECT_FALSE(settings.RBtnEN.Checked());
    SendMessageW(Hwnd(settings.RBtnEN), BM_CLICK, 0, 0);
    EXPECT_TRUE(settings.RBtnEN.Checked());
    EXPECT_FALSE(settings.RBtnDA.Checked());
    settings.Show();
    settings.SpeedButton1.Click();  // "Gem" hides and keeps it
    EXPECT_FALSE(settings.Visible());
    EXPECT_TRUE(settings.RBtnEN.Checked());
}

class DriveListTest : public WindowTest {
  protected:
    DriveListTest() {
        fake.drives = {{{"C:", "C: [SYSTEM]"}, {"D:", "D: [DATA]"}, {"E:", "E:"}}, 1};
        fake.drivesChanged = true;
        frm.DriveBox.CheckForChanges();
        fake.calls.clear();
    }
    HWND Combo() { return Hwnd(frm.DriveBox); }
    int DiskQueries() {
        int n = 0;
        for (const std::string& call : fake.calls) n += call.rfind("DiskSize", 0) == 0;
        return n;
    }
    // A choice of the user's, as the list reports it to its parent.
    void Choose(int index) {
        SendMessageW(Combo(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageW(GetParent(Combo()), WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(Combo()), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(Combo()));
    }
};

TEST_F(DriveListTest, TheListShowsEveryDriveAndStartsOnTheWorkingDirectorysDrive) {
    EXPECT_EQ(SendMessageW(Combo(), CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(frm.DriveBox.Drive(), "D:");
    EXPECT_EQ(WindowText(frm.DriveBox), "D: [DATA]");
}

TEST_F(DriveListTest, OnlyAChangedChoiceRefreshesTheDiskPanel) {
    Choose(2);
    EXPECT_EQ(frm.DriveBox.Drive(), "E:");
    EXPECT_EQ(DiskQueries(), 1);
    Choose(2);
    EXPECT_EQ(DiskQueries(), 1);
    frm.DriveBox.SetDrive("C:");
    EXPECT_EQ(DiskQueries(), 2);
}

TEST_F(DriveListTest, AVanishedDriveFallsBackToTheDefaultOnce) {
    frm.DriveBox.SetDrive("E:");
    fake.calls.clear();
    fake.drives = {{{"C:", "C: [SYSTEM]"}, {"D:", "D: [DATA]"}}, 0};
    fake.drivesChanged = true;
    frm.DriveBox.CheckForChanges();
    EXPECT_EQ(frm.DriveBox.Drive(), "C:");
    EXPECT_EQ(DiskQueries(), 1);
    frm.DriveBox.CheckForChanges();
    EXPECT_EQ(DiskQueries(), 1);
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
}

}  // namespace
}  // namespace pulvik
