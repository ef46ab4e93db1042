#include <QContextMenuEvent>
#include <QPalette>

#include "controls/AccelText.h"
#include "controls/Menus.h"
#include "controls/qt/NativeControl.h"

namespace pulvik {
namespace {

// Opens the context menu of the nearest control, itself or a parent, that
// has one: a right-click over a label inside a group box opens the box's
// menu.
class ContextMenuFilter : public QObject {
  public:
    ContextMenuFilter(TControl* owner, QObject* parent) : QObject(parent), owner_(owner) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu) return false;
        for (TControl* c = owner_; c != nullptr; c = c->Parent()) {
            if (c->PopupMenu() != nullptr) {
                auto* e = static_cast<QContextMenuEvent*>(event);
                c->PopupMenu()->Popup(e->globalPos().x(), e->globalPos().y());
                return true;
            }
        }
        return true;  // no menu anywhere: nothing opens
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
    return parent.Native().widget;
}

QString AccessibleCaption(const std::string& caption) {
    return ToQString(ParseAccelText(caption).shown);
}

TControl::TControl() = default;
TControl::~TControl() = default;

void TControl::Attach(TControl* parent, const std::string& name,
                      std::unique_ptr<NativeControl> native, const TBounds& bounds,
                      const std::string& caption, const TFont& font) {
    name_ = name;
    parent_ = parent;
    native_ = std::move(native);
    QWidget* w = native_->widget;
    w->setObjectName(ToQString(name));
    w->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    w->installEventFilter(new ContextMenuFilter(this, w));
    font_ = font;
    w->setFont(ToQFont(font));
    caption_ = caption;
    FontChanged();
    CaptionChanged();
    if (parent) w->show();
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

void TControl::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    CaptionChanged();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    native_->widget->setFont(ToQFont(font));
    FontChanged();
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    popupMenu_ = menu;
}

}  // namespace pulvik
