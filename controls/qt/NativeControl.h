// The Qt side of a control: the widget it owns.
#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>

#include "controls/Control.h"

namespace pulvik {

struct NativeControl {
    explicit NativeControl(QWidget* w) : widget(w) {}
    virtual ~NativeControl() { delete widget.data(); }
    QPointer<QWidget> widget;
};

// The backend's (and its tests') way to a control's widget.
struct NativeAccess {
    static QWidget* Widget(const TControl& control) { return control.Native().widget; }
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

}  // namespace pulvik
