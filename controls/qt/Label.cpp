#include "controls/Label.h"

#include "controls/qt/NativeControl.h"
#include "controls/qt/Widgets.h"

namespace pulvik {

void TLabel::Create(TControl& parent, const std::string& name, const TBounds& bounds,
                    const std::string& caption, const TFont& font, const TLabelOptions& options) {
    options_ = options;
    auto* widget = new LabelWidget(ParentWidget(parent), options.alignment, options.transparent,
                                   options.wordWrap);
    Attach(&parent, name, std::make_unique<NativeControl>(widget), bounds, caption, font);
}

void TLabel::CaptionChanged() {
    auto* widget = static_cast<LabelWidget*>(Native().widget.data());
    widget->setCaption(ToQString(Caption()));
    widget->setAccessibleName(AccessibleCaption(Caption()));
    AutoSize();
}

void TLabel::FontChanged() {
    if (Created()) AutoSize();
}

// The label follows its caption: its width and height, or only its height
// where it is aligned to an edge of its parent or wraps its words.
void TLabel::AutoSize() {
    auto* widget = static_cast<LabelWidget*>(Native().widget.data());
    QWidget* parent = widget->parentWidget();
    if (options_.align != TAlign::alNone && parent) {
        // Aligned labels take the parent's inner width (inside the bevel).
        int width = parent->width() - 2;
        int height = widget->captionSize(width).height();
        int top = options_.align == TAlign::alTop ? 1 : parent->height() - 1 - height;
        widget->setGeometry(1, top, width, height);
        return;
    }
    if (options_.wordWrap) {
        widget->resize(widget->width(), widget->captionSize(widget->width()).height());
        return;
    }
    widget->resize(widget->captionSize(0));
}

}  // namespace pulvik
