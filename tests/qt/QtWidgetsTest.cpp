// What only the Qt backend has: object names, focus policies, window flags
// and opacity, and the text cells the layout was measured in.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <map>
#include <set>

#include "app/IndstilUnit.h"
#include "app/MainWindowFixture.h"
#include "controls/qt/NativeControl.h"
#include "controls/qt/Widgets.h"
#include "support/MainWindowDesign.h"

namespace pulvik {
namespace {

class QtWidgetsTest : public MainWindowTest {};

TEST_F(QtWidgetsTest, EveryWidgetCarriesItsComponentName) {
    EXPECT_EQ(NativeAccess::Widget(frm)->objectName(), "PulvikFrm");
    for (const auto& [name, control] : design::ControlsByName(frm))
        EXPECT_EQ(NativeAccess::Widget(*control)->objectName().toStdString(), name);
}

// A click gives the focus to the drive list only, as it always did; Tab
// also reaches the two boxes and the clock's button.
TEST_F(QtWidgetsTest, OnlyTheDriveListTakesTheFocusByAClick) {
    std::set<std::string> byClick;
    std::set<std::string> byTab;
    for (const auto& [name, control] : design::ControlsByName(frm)) {
        Qt::FocusPolicy policy = NativeAccess::Widget(*control)->focusPolicy();
        if (policy & Qt::ClickFocus) byClick.insert(name);
        if (policy & Qt::TabFocus) byTab.insert(name);
    }
    EXPECT_EQ(byClick, std::set<std::string>{"DriveBox"});
    EXPECT_EQ(byTab, (std::set<std::string>{"DriveBox", "HDDGroupBox", "RamGroupBox", "SBtnCPU"}));
    EXPECT_FALSE(static_cast<QComboBox*>(NativeAccess::Widget(frm.DriveBox))->isEditable());
}

// The design size is the least the window takes; a window manager or
// compositor may make it larger (maximised), never smaller.
TEST_F(QtWidgetsTest, TheMainWindowCanGrowButNotShrinkAndIsSeeThrough) {
    QWidget* window = NativeAccess::Widget(frm);
    EXPECT_EQ(window->size(), QSize(586, 280));
    EXPECT_EQ(window->minimumSize(), QSize(586, 280));
    EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_NEAR(window->windowOpacity(), 240.0 / 255.0, 0.005);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::Tool));
}

TEST_F(QtWidgetsTest, TheSettingsWindowIsAToolWindowOfFixedSize) {
    TFrmIndstil settings;
    QWidget* window = NativeAccess::Widget(settings);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

// Maximised, or given any larger size, the layout stays at the top-left:
// every control keeps its place and size.
TEST_F(QtWidgetsTest, ALargerWindowKeepsEveryControlInPlace) {
    QWidget* window = NativeAccess::Widget(frm);
    window->show();
    std::map<std::string, QRect> before;
    for (const auto& [name, control] : design::ControlsByName(frm))
        before[name] = NativeAccess::Widget(*control)->geometry();
    window->resize(1280, 768);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(1280, 768));
    for (const auto& [name, control] : design::ControlsByName(frm))
        EXPECT_EQ(NativeAccess::Widget(*control)->geometry(), before[name]) << name;
    window->hide();
}

TEST_F(QtWidgetsTest, AGaugeGivesItsProgressAsItsValue) {
    for (int progress : {0, 75, 100}) {
        frm.BrugtGauge.SetProgress(progress);
        EXPECT_EQ(NativeAccess::Widget(frm.BrugtGauge)->accessibleDescription(),
                  QString::number(progress));
    }
}

// Qt's drop-down list takes the designed height; Win32 gives it the
// system's.
TEST_F(QtWidgetsTest, TheDriveListHasItsDesignedHeight) {
    EXPECT_EQ(frm.DriveBox.Height(), 19);
}

// Qt hides a lone "&" at the end of a caption; Win32 draws it.
TEST_F(QtWidgetsTest, ATrailingAccessMarkTakesNoRoom) {
    frm.LblOSInfo.SetCaption("AB&");
    EXPECT_EQ(frm.LblOSInfo.Width(),
              QFontMetrics(ToQFont(frm.LblOSInfo.Font())).horizontalAdvance("AB"));
}

// The layout's text heights: 13 pixels at 11, 14 at 12.
TEST_F(QtWidgetsTest, OneLineOfTextTakesTheLayoutsHeight) {
    EXPECT_EQ(MeasureTextCell(ToQFont({"MS Sans Serif", -11, false})).height, 13);
    EXPECT_EQ(MeasureTextCell(ToQFont({"Tahoma", -11, false})).height, 13);
    EXPECT_EQ(MeasureTextCell(ToQFont({"Tahoma", -12, true})).height, 14);
}

}  // namespace
}  // namespace pulvik
