#include <QContextMenuEvent>
#include <QPalette>

#include "controls/AccelText.h"
#include "controls/Menus.h"
#include "controls/qt/NativeControl.h"
#include "controls/qt/Widgets.h"

namespace pulvik {
namespace {

// Opens the context menu of the nearest control, itself or a parent, that
// has one; where none has, nothing opens.
class ContextMenuFilter : public QObject {
  public:
    ContextMenuFilter(TControl* owner, QObject* parent) : QObject(parent), owner_(owner) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu) return false;
        if (TPopupMenu* menu = ContextMenuOf(*owner_)) {
            auto* e = static_cast<QContextMenuEvent*>(event);
            menu->Popup(e->globalPos().x(), e->globalPos().y());
        }
        return true;
    }

  private:
    TControl* owner_;
};

}  // namespace

QFont ToQFont(const TFont& font) {
    // The MS Sans Serif face at hand has no bold; Tahoma's bold has its widths.
    bool boldSansSerif = font.bold && font.name == "MS Sans Serif";
    QFont f(boldSansSerif ? QStringLiteral("Tahoma") : ToQString(font.name));
    // A negative height is the character height in pixels; a positive one is
    // the cell height, which with internal leading is about 1.2 times more.
    int pixels = font.height < 0 ? -font.height : font.height * 5 / 6;
    f.setPixelSize(pixels > 0 ? pixels : 11);
    f.setBold(font.bold);
    // Small text crisp on whole pixels, as the layout's text widths were
    // measured that way; larger text (the gauges') smoothed, since the bold
    // face loses its weight when drawn without smoothing there.
    f.setHintingPreference(QFont::PreferFullHinting);
    // Set either way, or a child would inherit its parent's choice.
    f.setStyleStrategy(pixels <= 13 ? QFont::NoAntialias : QFont::PreferAntialias);
    return f;
}

QColor ToQColor(const TColor& color, const QWidget* widget) {
    QPalette palette = widget ? widget->palette() : QPalette();
    switch (color.role) {
        case TColor::Role::BtnFace:
            return palette.color(QPalette::Button);
        case TColor::Role::WindowText:
            return palette.color(QPalette::WindowText);
        case TColor::Role::Rgb:
            break;
    }
    return QColor(QRgb(color.rgb));
}

QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* ParentWidget(TControl& parent) {
    return NativeAccess::Widget(parent);
}

QString AccessibleCaption(const std::string& caption) {
    return ToQString(ParseAccelText(caption).shown);
}

void ShowCaption(QWidget* captionWidget, const std::string& caption) {
    static_cast<CaptionWidget*>(captionWidget)->setCaption(ToQString(caption));
    captionWidget->setAccessibleName(AccessibleCaption(caption));
}

void DeleteNative(NativeControl* native) {
    delete native;
}

void TControl::NativePlace(const TBounds& bounds) {
    QWidget* w = native_->widget;
    w->setObjectName(ToQString(name_));
    w->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    w->installEventFilter(new ContextMenuFilter(this, w));
    if (parent_) w->show();
}

void TControl::NativeSetFont() {
    native_->widget->setFont(ToQFont(font_));
}

void TControl::NativeSetBounds(const TBounds& bounds) {
    native_->widget->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

int TControl::Left() const {
    return native_->widget->x();
}
int TControl::Top() const {
    return native_->widget->y();
}
int TControl::Width() const {
    return native_->widget->width();
}
int TControl::Height() const {
    return native_->widget->height();
}
void TControl::SetLeft(int left) {
    native_->widget->move(left, Top());
}
void TControl::SetTop(int top) {
    native_->widget->move(Left(), top);
}
// A window's widget is its client area; a control has no frame.
int TControl::ClientWidth() const {
    return native_->widget->width();
}
int TControl::ClientHeight() const {
    return native_->widget->height();
}
bool TControl::Visible() const {
    return !native_->widget->isHidden();
}
void TControl::SetVisible(bool visible) {
    native_->widget->setVisible(visible);
}
bool TControl::Enabled() const {
    return native_->widget->isEnabled();
}
void TControl::SetEnabled(bool enabled) {
    native_->widget->setEnabled(enabled);
}

}  // namespace pulvik
