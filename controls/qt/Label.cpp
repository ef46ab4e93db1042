/*
 * Creates a label on a self-drawn widget and keeps its options. Size questions are answered by
 * measuring with the widget's own font.
 */
#include "controls/Label.h"

#include <QFontMetrics>

#include "controls/qt/NativeControl.h"
#include "controls/qt/Widgets.h"

namespace pulvik {

void TLabel::Create(TControl& parent, const std::string& name, const TBounds& bounds,
                    const std::string& caption, const TFont& font, const TLabelOptions& options) {
    options_ = options;
    auto* widget = new LabelWidget(ParentWidget(parent), options.alignment, options.transparent,
                                   options.wordWrap);
    Attach(&parent, name, new NativeControl(widget), bounds, caption, font);
}

void TLabel::NativeShowCaption() {
    ShowCaption(Native().widget, Caption());
}

TSize TLabel::NativeTextSize(int wrapWidth) const {
    QSize size = static_cast<LabelWidget*>(Native().widget.data())->captionSize(wrapWidth);
    return {size.width(), size.height()};
}

int TLabel::TextWidth(const std::string& text) const {
    QFontMetrics metrics(Native().widget->font());
    // Only the width is taken, with the same flags the label draws with; height goes by the
    // measured cell in NativeTextSize instead.
    return metrics.size(kCaptionFlags, ToQString(text)).width();
}

}  // namespace pulvik
