// The widgets that draw our controls the way the layout expects them:
// text extents, bevels and pies by hand, so that places and sizes hold.
#pragma once

#include <QWidget>

#include "controls/Types.h"

namespace pulvik {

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

class LabelWidget : public QWidget {
  public:
    LabelWidget(QWidget* parent, TAlignment alignment, bool transparent, bool wordWrap);
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    // The size the caption needs: its width, or for a word-wrapped label the
    // height it needs at the given width.
    QSize captionSize(int wrapWidth) const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QString caption_;
    TAlignment alignment_;
    bool transparent_;
    bool wordWrap_;
};

class PanelWidget : public QWidget {
  public:
    explicit PanelWidget(QWidget* parent);
    void setCaption(const QString& caption);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QString caption_;
};

class GroupBoxWidget : public QWidget {
  public:
    explicit GroupBoxWidget(QWidget* parent);
    void setCaption(const QString& caption);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QString caption_;
};

class SpeedButtonWidget : public QWidget {
  public:
    SpeedButtonWidget(QWidget* parent, bool transparent, TNotifyEvent* onClick);
    void setCaption(const QString& caption);

  protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

  private:
    QString caption_;
    bool transparent_;
    bool hovered_ = false;
    bool pressed_ = false;
    TNotifyEvent* onClick_;
};

class GaugeWidget : public QWidget {
  public:
    GaugeWidget(QWidget* parent, QColor fore, QColor back);
    void setProgress(int progress);
    int progress() const { return progress_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    int progress_ = 0;
    QColor fore_;
    QColor back_;
};

}  // namespace pulvik
