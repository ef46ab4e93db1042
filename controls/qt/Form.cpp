#include "controls/Form.h"

#include <xcb/xcb.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QWidget>
#include <cstdlib>

#include "controls/qt/NativeControl.h"

namespace pulvik {
namespace {

// A top-level window that hands its close requests to its form and keeps
// the place it was last moved to.
class FormWidget : public QWidget {
  public:
    explicit FormWidget(std::function<bool()> closing) : closing_(std::move(closing)) {}
    QPoint lastPlace;
    bool maximisable = false;

  protected:
    void moveEvent(QMoveEvent* event) override {
        lastPlace = pos();
        QWidget::moveEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (closing_())
            event->accept();
        else
            event->ignore();
    }

  private:
    std::function<bool()> closing_;
};

// Qt offers X11 window managers resizing with every window it decorates.
// A window that is maximised but never resized by dragging asks anew: move,
// minimise, maximise and close, and a frame without resize handles.
void OfferNoResizing(QWidget* widget) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    enum : quint32 { kFunctions = 1, kDecorations = 2 };
    enum : quint32 { kMove = 4, kMinimize = 8, kMaximize = 16, kClose = 32 };
    enum : quint32 {
        kBorder = 2,
        kTitle = 8,
        kMenu = 16,
        kMinimizeButton = 32,
        kMaximizeButton = 64
    };
    const quint32 hints[5] = {kFunctions | kDecorations, kMove | kMinimize | kMaximize | kClose,
                              kBorder | kTitle | kMenu | kMinimizeButton | kMaximizeButton, 0, 0};
    xcb_connection_t* connection = x11->connection();
    const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof(name) - 1, name), nullptr);
    if (atom == nullptr) return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(widget->winId()), atom->atom, atom->atom, 32, 5,
                        hints);
    xcb_flush(connection);
    free(atom);
}

// Qt reads "[*]" in a title as the place of a modified mark; doubled, it
// shows as written.
QString PlainTitle(const std::string& caption) {
    return ToQString(caption).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

}  // namespace

void TForm::CreateForm(const TFormDesign& design) {
    auto* widget = new FormWidget([this] { return CloseRequested(); });
    Qt::WindowFlags flags =
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design.borderStyle == TBorderStyle::bsToolWindow)
        flags |= Qt::Tool;
    else
        flags |= Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    widget->setWindowFlags(flags);
    widget->setAutoFillBackground(true);
    widget->setBackgroundRole(QPalette::Button);
    MarkAsWindow(widget);  // a frame to screen readers
    Attach(nullptr, design.name, new NativeControl(widget),
           {design.left, design.top, design.clientWidth, design.clientHeight}, design.caption,
           design.font);
    if (design.borderStyle == TBorderStyle::bsToolWindow) {
        widget->setFixedSize(design.clientWidth, design.clientHeight);
    } else {
        // Maximisable: the design size is the least, with no most, so a
        // window manager or compositor may make it larger; the controls
        // keep their places at the top-left. Dragging the size is not
        // offered (see Show).
        widget->setMinimumSize(design.clientWidth, design.clientHeight);
        widget->resize(design.clientWidth, design.clientHeight);
        widget->maximisable = true;
    }
    widget->move(design.left, design.top);
    if (design.alphaBlendValue < 255) widget->setWindowOpacity(design.alphaBlendValue / 255.0);
}

void TForm::Show() {
    QWidget* widget = Native().widget;
    if (static_cast<FormWidget*>(widget)->maximisable && !widget->isVisible())
        OfferNoResizing(widget);
    widget->show();
    widget->raise();
    widget->activateWindow();
}

void TForm::Hide() {
    Native().widget->hide();
}

void TForm::Close() {
    Native().widget->close();
}

// A hidden window hears of no move until it shows; until then its own
// place is what was set.
int TForm::LastLeft() const {
    auto* widget = static_cast<FormWidget*>(Native().widget.data());
    return widget->isVisible() ? widget->lastPlace.x() : widget->x();
}
int TForm::LastTop() const {
    auto* widget = static_cast<FormWidget*>(Native().widget.data());
    return widget->isVisible() ? widget->lastPlace.y() : widget->y();
}

void TForm::CaptionChanged() {
    Native().widget->setWindowTitle(PlainTitle(Caption()));
    Native().widget->setAccessibleName(ToQString(Caption()));
}

}  // namespace pulvik
