// The Qt side of a control: the widget it owns.
#pragma once

#include <QActionGroup>
#include <QFont>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include "controls/Control.h"
#include "controls/Menus.h"

namespace pulvik {

struct NativeControl {
    explicit NativeControl(QWidget* w) : widget(w) {}
    virtual ~NativeControl() { delete widget.data(); }
    QPointer<QWidget> widget;
};

struct NativeMenu {
    QMenu menu;
    // Radio items show a round mark only as members of an exclusive group.
    QActionGroup radioItems{&menu};
};

// The backend's (and its tests') way to a control's widget and a menu.
struct NativeAccess {
    static QWidget* Widget(const TControl& control) { return control.Native().widget; }
    static QMenu& Menu(const TPopupMenu& menu) { return menu.native_->menu; }
};

QFont ToQFont(const TFont& font);
QColor ToQColor(const TColor& color, const QWidget* widget);
QString ToQString(const std::string& text);
// The parent control's widget, where children go.
QWidget* ParentWidget(TControl& parent);
// The caption as a screen reader reads it: access-key marks removed.
QString AccessibleCaption(const std::string& caption);
// Draws a new caption on a widget of ours that draws its own and gives it
// to screen readers.
void ShowCaption(QWidget* captionWidget, const std::string& caption);

// Screen readers (Accessible.cpp): our widgets' roles, told from their kind
// once this has run; a top-level window of ours, which reads as a frame; a
// new value of a gauge.
void UseOurAccessibleRoles();
void MarkAsWindow(QWidget* window);
void ShowAccessibleValue(QWidget* widget, int value);

}  // namespace pulvik
