/*
 * Paints the self-drawn controls from their widget's palette, with the gauge alone using colours
 * given at creation. Caption text is placed by a cell measured from the font's OS/2 table when
 * that table gives plausible outline metrics, so line heights and baselines follow the Windows
 * cell; otherwise Qt's own height is kept. Caption widgets repaint on setCaption and draw a focus
 * mark only when their owner allows it.
 */
#include "controls/qt/Widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>
#include <QStyleOptionFocusRect>
#include <QtEndian>
#include <cmath>

#include "controls/Application.h"
#include "controls/Control.h"

namespace pulvik {
namespace {

QColor Face(const QWidget* w) {
    return w->palette().color(QPalette::Button);
}
QColor Light(const QWidget* w) {
    return w->palette().color(QPalette::Light);
}
QColor Shadow(const QWidget* w) {
    return w->palette().color(QPalette::Dark);
}
QColor Text(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

}  // namespace

TextCell MeasureTextCell(const QFont& font) {
    QFontMetrics metrics(font);
    TextCell cell{metrics.height(), 0};
    QRawFont raw = QRawFont::fromFont(font);
    QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    // A table shorter than 78 bytes cannot hold the two 2-byte big-endian fields read at offsets
    // 74 and 76.
    if (os2.size() < 78 || raw.unitsPerEm() <= 0) return cell;
    // usWinAscent and usWinDescent: the cell that Windows' text metrics give.
    auto* data = reinterpret_cast<const uchar*>(os2.constData());
    // Example: a 13-pixel font with 2048 units per em scales by 13/2048, so a usWinAscent of 2000
    // gives lround(12.7) = 13 pixels.
    double scale = raw.pixelSize() / raw.unitsPerEm();
    int ascent = static_cast<int>(std::lround(qFromBigEndian<quint16>(data + 74) * scale));
    int descent = static_cast<int>(std::lround(qFromBigEndian<quint16>(data + 76) * scale));
    // Bitmap faces carry no usable outline metrics: keep Qt's cell there.
    if (raw.unitsPerEm() < 64 || ascent + descent < metrics.height() ||
        ascent + descent > 2 * metrics.height())
        return cell;
    cell.height = ascent + descent;
    // Text moves down by how much the Windows ascent exceeds Qt's, never up: an ascent of 13
    // against Qt's 11 shifts it 2 pixels.
    cell.baselineShift = std::max(0, ascent - metrics.ascent());
    return cell;
}

void CaptionWidget::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void CaptionWidget::drawFocusMark(QPainter& painter, const QRect& around) {
    // Nothing is drawn until an owner is set, which placing the control does, and then only while
    // the owner shows focus marks.
    if (owner == nullptr || !owner->FocusMarkShown()) return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = around;
    option.backgroundColor = Face(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

LabelWidget::LabelWidget(QWidget* parent, TAlignment alignment, bool transparent, bool wordWrap)
    : CaptionWidget(parent),
      alignment_(alignment),
      transparent_(transparent),
      wordWrap_(wordWrap) {}

QSize LabelWidget::captionSize(int wrapWidth) const {
    QFontMetrics metrics(font());
    TextCell cell = MeasureTextCell(font());
    int lines = 1;
    int width = 0;
    if (wordWrap_) {
        // Laid out in a box 100000 pixels high, so the wrapped text is never cut off by height.
        QRect r = metrics.boundingRect(QRect(0, 0, wrapWidth, 100000),
                                       kCaptionFlags | Qt::TextWordWrap, caption_);
        // Rounds the wrapped height to the nearest whole line: 40 pixels at a spacing of 13 gives
        // (40 + 6) / 13 = 3 lines, and never fewer than one.
        lines = std::max(1, (r.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing());
        width = wrapWidth;
    } else {
        lines = std::max(1, static_cast<int>(caption_.count(QLatin1Char('\n'))) + 1);
        width = metrics.size(kCaptionFlags, caption_).width();
    }
    // Height is lines times the measured cell: 3 lines of a 16-pixel cell give 48.
    return QSize(width, lines * cell.height);
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent_) p.fillRect(rect(), Face(this));
    p.setPen(Text(this));
    int flags = kCaptionFlags | Qt::AlignTop;
    flags |= alignment_ == TAlignment::taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    if (wordWrap_) flags |= Qt::TextWordWrap;
    // Shifted down by the baseline shift, so the text sits where the Windows ascent puts it.
    p.drawText(rect().translated(0, MeasureTextCell(font()).baselineShift), flags, caption_);
}

void PanelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Face(this));
    // A raised bevel, one pixel wide: light above and left, shadow below
    // and right.
    int right = width() - 1;
    int bottom = height() - 1;
    p.setPen(Light(this));
    // The light lines stop a pixel short, so the shadow owns the bottom-left and top-right
    // corners.
    p.drawLine(0, 0, right - 1, 0);
    p.drawLine(0, 0, 0, bottom - 1);
    p.setPen(Shadow(this));
    p.drawLine(0, bottom, right, bottom);
    p.drawLine(right, 0, right, bottom);
    p.setPen(Text(this));
    p.drawText(rect().adjusted(1, 1, -1, -1), kCaptionFlags | Qt::AlignCenter, caption_);
}

void GroupBoxWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Face(this));
    QFontMetrics metrics(font());
    TextCell cell = MeasureTextCell(font());
    // An etched frame whose top runs through the middle of the caption.
    int top = cell.height / 2;
    // Two pixels are taken off width and height to leave room for the light copy drawn one pixel
    // down and right, which makes the etched line.
    QRect frame(0, top, width() - 2, height() - top - 2);
    p.setPen(Shadow(this));
    p.drawRect(frame);
    p.setPen(Light(this));
    p.drawRect(frame.translated(1, 1));
    if (caption_.isEmpty()) return;
    QSize text = metrics.size(kCaptionFlags, caption_);
    // The caption starts 8 pixels in and is backed with the face colour, blanking the frame line
    // beneath it.
    QRect captionRect(8, 0, text.width(), cell.height);
    p.fillRect(captionRect, Face(this));
    p.setPen(Text(this));
    p.drawText(captionRect.translated(0, cell.baselineShift),
               kCaptionFlags | Qt::AlignLeft | Qt::AlignTop, caption_);
    drawFocusMark(p, captionRect.adjusted(-2, 0, 2, 0));
}

SpeedButtonWidget::SpeedButtonWidget(QWidget* parent, bool transparent, TNotifyEvent* onClick)
    : CaptionWidget(parent), transparent_(transparent), onClick_(onClick) {
    setAttribute(Qt::WA_Hover);
}

void SpeedButtonWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!transparent_) p.fillRect(rect(), Face(this));
    // Flat: the frame shows only while the mouse is over the button.
    if (hovered_ || pressed_) {
        int right = width() - 1;
        int bottom = height() - 1;
        // Pressed, the bevel swaps colours to look sunken, and the text moves one pixel down and
        // right.
        p.setPen(pressed_ ? Shadow(this) : Light(this));
        p.drawLine(0, 0, right, 0);
        p.drawLine(0, 0, 0, bottom);
        p.setPen(pressed_ ? Light(this) : Shadow(this));
        p.drawLine(0, bottom, right, bottom);
        p.drawLine(right, 0, right, bottom);
    }
    p.setPen(Text(this));
    QRect textRect = rect();
    if (pressed_) textRect.translate(1, 1);
    p.drawText(textRect, kCaptionFlags | Qt::AlignCenter, caption_);
    drawFocusMark(p, rect().adjusted(2, 2, -2, -2));
}

void SpeedButtonWidget::press() {
    if (onClick_) FireEvent(*onClick_);
}

void SpeedButtonWidget::enterEvent(QEnterEvent*) {
    hovered_ = true;
    update();
}

void SpeedButtonWidget::leaveEvent(QEvent*) {
    hovered_ = false;
    update();
}

void SpeedButtonWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return event->ignore();
    pressed_ = true;
    update();
}

void SpeedButtonWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return event->ignore();
    // A press dragged out and released outside clears the pressed look but fires nothing.
    bool inside = rect().contains(event->position().toPoint());
    pressed_ = false;
    update();
    // Fired last, after the state is reset and a repaint queued, so the handler finds the button
    // no longer pressed.
    if (inside && onClick_) FireEvent(*onClick_);
}

GaugeWidget::GaugeWidget(QWidget* parent, QColor fore, QColor back)
    : QWidget(parent), fore_(fore), back_(back) {}

void GaugeWidget::setProgress(int progress, const QString& text) {
    progress_ = progress;
    text_ = text;
    update();
}

void GaugeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset half a pixel, so the antialiased one-pixel outline falls inside the widget.
    QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(fore_);
    p.setBrush(back_);
    p.drawEllipse(circle);
    // The slice starts at twelve o'clock and runs clockwise.
    if (progress_ > 0) {
        p.setBrush(fore_);
        // Qt's angles are in sixteenths of a degree, and a negative span runs clockwise: 25
        // percent gives -25 * 5760 / 100 = -1440, a quarter turn.
        int span = -progress_ * 360 * 16 / 100;
        // At 100 or more the whole circle is filled, so the span never goes past one turn.
        if (progress_ >= 100)
            p.drawEllipse(circle);
        else
            p.drawPie(circle, 90 * 16, span);
    }
    // The percentage shows in the inverse of what lies beneath it.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Difference with white inverts each pixel under the text, so it reads on both the slice and
    // the background.
    p.setCompositionMode(QPainter::CompositionMode_Difference);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, text_);
}

}  // namespace pulvik
