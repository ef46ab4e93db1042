#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>

#include "controls/AccelText.h"
#include "controls/Menus.h"
#include "controls/qt/NativeControl.h"
#include "controls/qt/Widgets.h"

namespace pulvik {
namespace {

// Opens the context menu of the nearest control, itself or a parent, that
// has one; where none has, nothing opens. Hands the keys the controls act on
// to the control with the focus.
class ControlEventFilter : public QObject {
  public:
    ControlEventFilter(TControl* owner, QObject* parent) : QObject(parent), owner_(owner) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            return owner_->KeyPressed(ToKey(*static_cast<QKeyEvent*>(event)));
        if (event->type() != QEvent::ContextMenu) return false;
        auto* e = static_cast<QContextMenuEvent*>(event);
        if (e->reason() == QContextMenuEvent::Keyboard) {
            owner_->OpenContextMenuFromKeyboard();
        } else if (TPopupMenu* menu = ContextMenuOf(*owner_)) {
            menu->Popup(e->globalPos().x(), e->globalPos().y());
        }
        return true;
    }

  private:
    // The Menu key reaches the control as a context menu event of its own.
    static TKey ToKey(const QKeyEvent& key) {
        Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
        if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return TKey::Other;
        bool shift = modifiers & Qt::ShiftModifier;
        switch (key.key()) {
            case Qt::Key_Tab:
                return shift ? TKey::BackTab : TKey::Tab;
            case Qt::Key_Backtab:
                return TKey::BackTab;
            case Qt::Key_Space:
                return shift ? TKey::Other : TKey::Space;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return shift ? TKey::Other : TKey::Enter;
            case Qt::Key_F10:
                return shift ? TKey::ContextMenu : TKey::Other;
            default:
                return TKey::Other;
        }
    }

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
    // Scaled, the glyphs are drawn at more pixels than the widths were
    // hinted for: smoothed and unhinted, every text scales evenly.
    if (qApp != nullptr && qApp->devicePixelRatio() != 1.0) {
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setStyleStrategy(QFont::PreferAntialias);
    }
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
    w->installEventFilter(new ControlEventFilter(this, w));
    if (auto* drawn = dynamic_cast<CaptionWidget*>(w)) drawn->owner = this;
    UseOurAccessibleRoles();
    if (parent_) w->show();
}

void TControl::NativeSetFocus(bool byKey) {
    native_->widget->setFocus(byKey ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

bool TControl::NativeFocused() const {
    return native_->widget->hasFocus();
}

// Tab only: a click gives a control of ours no focus.
void TControl::NativeTakeTabStop() {
    QWidget* w = native_->widget;
    if (w->focusPolicy() == Qt::NoFocus) w->setFocusPolicy(Qt::TabFocus);
}

TBounds TControl::NativeScreenBounds() const {
    QWidget* w = native_->widget;
    QPoint origin = w->mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y(), w->width(), w->height()};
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
