#include "controls/Form.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QWidget>

#include "controls/qt/NativeControl.h"

namespace pulvik {
namespace {

// A top-level window that hands its close requests to its form and keeps
// the place it was last moved to.
class FormWidget : public QWidget {
  public:
    explicit FormWidget(std::function<bool()> closing) : closing_(std::move(closing)) {}
    QPoint lastPlace;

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
    // A fixed border: the size cannot be dragged.
    widget->setFixedSize(design.clientWidth, design.clientHeight);
    widget->move(design.left, design.top);
    if (design.alphaBlendValue < 255) widget->setWindowOpacity(design.alphaBlendValue / 255.0);
}

void TForm::Show() {
    QWidget* widget = Native().widget;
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
