#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QWidget>

#include "HostForm.h"
#include "controls/GroupBox.h"
#include "controls/Label.h"
#include "controls/Menus.h"
#include "controls/Panel.h"
#include "controls/qt/NativeControl.h"

namespace pulvik {
namespace {

// A box with a menu holding a panel with a label, and a box without one.
class ContextMenuTest : public testing::Test, public HostForm {
  protected:
    ContextMenuTest() {
        kb.Create("KB1", "KB");
        menu.Create("BytePopupMenu", {&kb});
        withMenu.Create(form, "HDDGroupBox", {8, 100, 257, 171}, "Harddisk info:", kTahoma11);
        withMenu.SetPopupMenu(&menu);
        panel.Create(withMenu, "PnlHDInfo1", {4, 13, 125, 120}, "", kTahoma11);
        inPanel.Create(panel, "LblFri", {1, 1, 123, 13}, "Fri plads", kTahoma11);
        withoutMenu.Create(form, "ComputerInfoBox", {0, 0, 385, 89}, "Computer info:", kHostFont);
        inPlainBox.Create(withoutMenu, "LblOSInfo", {10, 67, 76, 14}, "Du køre med:", kTahoma12);
    }
    ~ContextMenuTest() override {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    static void RightClick(TControl& control) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(50, 50));
        QApplication::sendEvent(control.Native().widget, &event);
    }

    TMenuItem kb;
    TPopupMenu menu;
    TGroupBox withMenu;
    TPanel panel;
    TLabel inPanel;
    TGroupBox withoutMenu;
    TLabel inPlainBox;
};

TEST_F(ContextMenuTest, AControlInsideABoxOpensTheBoxMenu) {
    ASSERT_EQ(TPopupMenu::Open(), nullptr);
    RightClick(inPanel);
    EXPECT_EQ(TPopupMenu::Open(), &menu);
}

TEST_F(ContextMenuTest, TheBoxItselfOpensItsMenu) {
    RightClick(withMenu);
    EXPECT_EQ(TPopupMenu::Open(), &menu);
}

TEST_F(ContextMenuTest, ABoxWithoutAMenuOpensNone) {
    RightClick(inPlainBox);
    EXPECT_EQ(TPopupMenu::Open(), nullptr);
    RightClick(withoutMenu);
    EXPECT_EQ(TPopupMenu::Open(), nullptr);
}

TEST_F(ContextMenuTest, AChoiceRunsTheItemsHandler) {
    int clicks = 0;
    kb.OnClick = [&] { ++clicks; };
    RightClick(inPanel);
    ASSERT_EQ(TPopupMenu::Open(), &menu);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QList<QAction*> actions = popup->actions();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions[0]->text(), "KB");
    actions[0]->trigger();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace pulvik
