#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QWidget>
#include <map>
#include <set>

#include "MainWindowFixture.h"
#include "controls/qt/NativeControl.h"

namespace pulvik {
namespace {

// Every visible control of the main window by its component name.
class LayoutTest : public MainWindowTest {};

std::map<std::string, TControl*> ControlsByName(TPulvikFrm& f) {
    TControl* controls[] = {&f.HDDGroupBox,   &f.PnlHDInfo1,       &f.LblFri,
                            &f.LedigGauge,    &f.LblDiskLedig,     &f.PnlHDInfo2,
                            &f.BrugtGauge,    &f.LblDiskBrugt,     &f.LblBrugt,
                            &f.ConfigSBtn,    &f.RamGroupBox,      &f.TrickSBtn,
                            &f.DriveBox,      &f.LblKlikInfo,      &f.PnliAlt,
                            &f.PnlRamIalt,    &f.PnlRamFri,        &f.PnlRamIbrug,
                            &f.LblRAMUse,     &f.RamibrugG,        &f.LblRamiBrug,
                            &f.LblRAMFree,    &f.RamFriG,          &f.LblRam2,
                            &f.LblKlikInfoHD, &f.ComputerInfoBox,  &f.LblWinStartUpInfo,
                            &f.LblWinStartUp, &f.LblCPUInfo,       &f.LblCPUHz,
                            &f.LblWinUpTime,  &f.LblWinUpTimeInfo, &f.SBtnCPU,
                            &f.LblOS,         &f.LblOSInfo};
    std::map<std::string, TControl*> byName;
    for (TControl* control : controls) byName[control->Name()] = control;
    return byName;
}

enum class Sizing { Fixed, AutoWidth, AlignedEdge, Wrapped };

struct Placed {
    const char* name;
    const char* parent;
    int left, top, width, height;
    Sizing sizing;
    const char* caption;
    const char* font;
    int fontHeight;
    bool bold;
    bool visible;
};

constexpr Sizing F = Sizing::Fixed;
constexpr Sizing A = Sizing::AutoWidth;
constexpr Sizing E = Sizing::AlignedEdge;
constexpr Sizing W = Sizing::Wrapped;
constexpr const char* kSans = "MS Sans Serif";
constexpr const char* kTahoma = "Tahoma";

// The design, row by row; gauges have no caption.
const Placed kLayout[] = {
    {"ConfigSBtn", "PulvikFrm", 272, 120, 41, 17, F, "Indstil", kSans, -11, true, false},
    {"TrickSBtn", "PulvikFrm", 272, 227, 41, 17, F, "Tricks", kSans, -11, true, false},
    {"HDDGroupBox", "PulvikFrm", 8, 100, 257, 171, F, "Harddisk info:", kTahoma, -11, false, true},
    {"RamGroupBox", "PulvikFrm", 320, 100, 257, 171, F, "RamInfo:", kSans, -11, false, true},
    {"ComputerInfoBox", "PulvikFrm", 0, 0, 585, 89, F, "Computer info:", kSans, -11, false, true},
    // The computer-information box.
    {"LblWinStartUpInfo", "ComputerInfoBox", 10, 18, 181, 14, A,
     "Din computer har været tændt i:", kTahoma, -12, false, true},
    {"LblWinStartUp", "ComputerInfoBox", 195, 18, 89, 14, A, "LblWinStartUp", kTahoma, -12, true,
     true},
    {"LblCPUInfo", "ComputerInfoBox", 140, 68, 139, 14, A, "Din CPU hastighed er lige nu:", kSans,
     -11, false, true},
    {"LblCPUHz", "ComputerInfoBox", 288, 68, 40, 14, A, "Loader", kSans, -11, true, true},
    {"LblWinUpTime", "ComputerInfoBox", 148, 44, 85, 14, A, "LblWinUpTime", kTahoma, -12, true,
     true},
    {"LblWinUpTimeInfo", "ComputerInfoBox", 10, 44, 135, 14, A, "Du tænte din computer:", kTahoma,
     -12, false, true},
    {"SBtnCPU", "ComputerInfoBox", 488, 66, 89, 17, F, "CPU Start/Stop", kSans, -11, false, true},
    {"LblOS", "ComputerInfoBox", 90, 67, 45, 14, A, "OS info", kTahoma, -12, true, true},
    {"LblOSInfo", "ComputerInfoBox", 10, 67, 76, 14, A, "Du køre med:", kTahoma, -12, false, true},
    // The disk box.
    {"LblKlikInfo", "HDDGroupBox", 132, 153, 117, 13, W, "Højreklik og vælg format", kTahoma, -11,
     false, true},
    {"PnlHDInfo1", "HDDGroupBox", 4, 13, 125, 120, F, "", kTahoma, -11, false, true},
    {"PnlHDInfo2", "HDDGroupBox", 129, 13, 125, 120, F, "", kTahoma, -11, false, true},
    {"DriveBox", "HDDGroupBox", 4, 149, 119, 19, F, "", kTahoma, -11, false, true},
    {"PnliAlt", "HDDGroupBox", 4, 133, 251, 15, F, "Ialt: 20.000 MB", kTahoma, -11, true, true},
    {"LblFri", "PnlHDInfo1", 1, 1, 123, 13, E, "Fri plads på drev C:", kTahoma, -11, false, true},
    {"LedigGauge", "PnlHDInfo1", 5, 16, 115, 90, F, "", kTahoma, -16, true, true},
    {"LblDiskLedig", "PnlHDInfo1", 1, 106, 123, 13, E, "5.000 MB", kTahoma, -11, true, true},
    {"BrugtGauge", "PnlHDInfo2", 6, 14, 115, 90, F, "", kTahoma, -16, true, true},
    {"LblDiskBrugt", "PnlHDInfo2", 1, 106, 123, 13, E, "15.000 MB", kTahoma, -11, true, true},
    {"LblBrugt", "PnlHDInfo2", 1, 1, 123, 13, E, "Brugt plads på drev C:", kTahoma, -11, false,
     true},
    // The memory box.
    {"LblKlikInfoHD", "RamGroupBox", 77, 154, 115, 13, W, "Højreklik og vælg format", kSans, -11,
     false, true},
    {"PnlRamIalt", "RamGroupBox", 4, 138, 252, 15, F, "PnlRamIalt", kSans, -11, true, true},
    {"PnlRamFri", "RamGroupBox", 130, 13, 125, 125, F, "", kSans, -11, false, true},
    {"PnlRamIbrug", "RamGroupBox", 4, 13, 125, 125, F, "", kSans, -11, false, true},
    {"LblRAMFree", "PnlRamFri", 1, 1, 123, 13, E, "Ram fri:", kSans, -11, false, true},
    {"RamFriG", "PnlRamFri", 3, 13, 120, 95, F, "", kTahoma, -16, true, true},
    {"LblRam2", "PnlRamFri", 1, 111, 123, 13, E, "412 MB", kSans, -11, true, true},
    {"LblRAMUse", "PnlRamIbrug", 1, 1, 123, 13, E, "Ram i brug:", kSans, -11, false, true},
    {"RamibrugG", "PnlRamIbrug", 3, 15, 118, 95, F, "", kTahoma, -16, true, true},
    {"LblRamiBrug", "PnlRamIbrug", 1, 111, 123, 13, E, "100 MB", kSans, -11, true, true},
};

TEST_F(LayoutTest, EveryControlStandsAsDesigned) {
    std::map<std::string, TControl*> controls = ControlsByName(frm);
    ASSERT_EQ(controls.size(), std::size(kLayout));
    for (const Placed& row : kLayout) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(controls.count(row.name), 1u);
        TControl& c = *controls[row.name];
        QWidget* widget = c.Native().widget;
        EXPECT_EQ(widget->objectName(), row.name);
        ASSERT_NE(c.Parent(), nullptr);
        EXPECT_EQ(c.Parent()->Name(), row.parent);
        EXPECT_EQ(widget->parentWidget(), c.Parent()->Native().widget.data());
        EXPECT_EQ(c.Left(), row.left);
        EXPECT_EQ(c.Top(), row.top);
        switch (row.sizing) {
            case Sizing::Fixed:
                EXPECT_EQ(c.Width(), row.width);
                EXPECT_EQ(c.Height(), row.height);
                break;
            case Sizing::AutoWidth: {
                QFontMetrics metrics(ToQFont(c.Font()));
                EXPECT_EQ(c.Width(), metrics.horizontalAdvance(QString::fromUtf8(row.caption)));
                // One line of the layout's text heights: 13 pixels at 11, 14 at 12.
                EXPECT_EQ(c.Height(), row.fontHeight == -12 ? 14 : 13);
                break;
            }
            case Sizing::AlignedEdge:
            case Sizing::Wrapped:
                EXPECT_EQ(c.Width(), row.width);
                EXPECT_EQ(c.Height(), row.height);
                break;
        }
        EXPECT_EQ(c.Caption(), row.caption);
        EXPECT_EQ(c.Font().name, row.font);
        EXPECT_EQ(c.Font().height, row.fontHeight);
        EXPECT_EQ(c.Font().bold, row.bold);
        EXPECT_EQ(c.Visible(), row.visible);
    }
}

TEST_F(LayoutTest, TheWindowAsDesigned) {
    QWidget* window = frm.Native().widget;
    EXPECT_EQ(frm.Name(), "PulvikFrm");
    EXPECT_EQ(window->objectName(), "PulvikFrm");
    EXPECT_EQ(frm.Caption(), "Pulvik testing");
    EXPECT_EQ(window->windowTitle(), "Pulvik testing");
    EXPECT_EQ(frm.Left(), 217);
    EXPECT_EQ(frm.Top(), 113);
    EXPECT_EQ(frm.ClientWidth(), 586);
    EXPECT_EQ(frm.ClientHeight(), 280);
    // A fixed border: the size cannot be dragged.
    EXPECT_EQ(window->minimumSize(), QSize(586, 280));
    EXPECT_EQ(window->maximumSize(), QSize(586, 280));
    EXPECT_NEAR(window->windowOpacity(), 240.0 / 255.0, 0.005);
    EXPECT_EQ(frm.Font().name, "MS Sans Serif");
    EXPECT_EQ(frm.Font().height, -11);
    // Not shown until the run loop shows it.
    EXPECT_FALSE(window->isVisible());
}

TEST_F(LayoutTest, OnlyTheDriveListTakesTheFocus) {
    std::set<std::string> focusable;
    for (const auto& [name, control] : ControlsByName(frm)) {
        if (control->Native().widget->focusPolicy() != Qt::NoFocus) focusable.insert(name);
    }
    EXPECT_EQ(focusable, std::set<std::string>{"DriveBox"});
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
        EXPECT_TRUE(t.timer->OnTimer != nullptr);
    }
}

std::vector<std::string> ItemCaptions(const TPopupMenu& menu) {
    std::vector<std::string> captions;
    for (const TMenuItem* item : menu.Items()) captions.push_back(item->Caption());
    return captions;
}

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
        {frm.RamFriG, &frm.RamPopMenu},
        {frm.LblRAMUse, &frm.RamPopMenu},
        {frm.PnlRamIalt, &frm.RamPopMenu},
        {frm.RamGroupBox, &frm.RamPopMenu},
        {frm.LblOS, nullptr},
        {frm.SBtnCPU, nullptr},
        {frm.ComputerInfoBox, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control.Name());
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(300, 200));
        QApplication::sendEvent(c.control.Native().widget, &event);
        EXPECT_EQ(TPopupMenu::Open(), c.menu);
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        ASSERT_EQ(TPopupMenu::Open(), nullptr);
    }
}

}  // namespace
}  // namespace pulvik
