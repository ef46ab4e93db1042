// The widgets that draw our controls the way the layout expects them:
// text extents, bevels and pies by hand, so that places and sizes hold.
#pragma once

#include <QWidget>

#include "controls/Types.h"

namespace pulvik {

class TControl;

// Flags for drawing a caption: "&" marks an access key.
constexpr int kCaptionFlags = Qt::TextShowMnemonic;

// The height of a line of text as the layout counts it (the font's full
// cell, ascent and descent from its own tables), and how far down the text
// must be drawn so its baseline sits where that cell puts it.
struct TextCell {
    int height = 0;
    int baselineShift = 0;
};
TextCell MeasureTextCell(const QFont& font);

// A widget that draws a caption of its own.
class CaptionWidget : public QWidget {
  public:
    using QWidget::QWidget;
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    // The control drawn, which says whether its focus mark shows.
    const TControl* owner = nullptr;

  protected:
    // A dotted frame around the rectangle while the owner shows its mark.
    void drawFocusMark(QPainter& painter, const QRect& around);
    QString caption_;
};

class LabelWidget : public CaptionWidget {
  public:
    LabelWidget(QWidget* parent, TAlignment alignment, bool transparent, bool wordWrap);
    // The size the caption needs: its width, or for a word-wrapped label the
    // height it needs at the given width.
    QSize captionSize(int wrapWidth) const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    TAlignment alignment_;
    bool transparent_;
    bool wordWrap_;
};

class PanelWidget : public CaptionWidget {
  public:
    using CaptionWidget::CaptionWidget;

  protected:
    void paintEvent(QPaintEvent*) override;
};

class GroupBoxWidget : public CaptionWidget {
  public:
    using CaptionWidget::CaptionWidget;

  protected:
    void paintEvent(QPaintEvent*) override;
};

class SpeedButtonWidget : public CaptionWidget {
  public:
    SpeedButtonWidget(QWidget* parent, bool transparent, TNotifyEvent* onClick);
    // Runs the click, as a screen reader's press action does.
    void press();

  protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

  private:
    bool transparent_;
    bool hovered_ = false;
    bool pressed_ = false;
    TNotifyEvent* onClick_;
};

class GaugeWidget : public QWidget {
  public:
    GaugeWidget(QWidget* parent, QColor fore, QColor back);
    // The share of the pie, and the text drawn over it.
    void setProgress(int progress, const QString& text);
    int progress() const { return progress_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    int progress_ = 0;
    QString text_;
    QColor fore_;
    QColor back_;
};

}  // namespace pulvik
