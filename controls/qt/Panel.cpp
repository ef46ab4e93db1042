/*
 * Wraps a panel drawn by a widget of ours as a raised bevel with its caption centred; a caption
 * change repaints it and updates the name screen readers hear.
 */
#include "controls/Panel.h"

#include "controls/qt/NativeControl.h"
#include "controls/qt/Widgets.h"

namespace pulvik {

void TPanel::Create(TControl& parent, const std::string& name, const TBounds& bounds,
                    const std::string& caption, const TFont& font) {
    Attach(&parent, name, new NativeControl(new PanelWidget(ParentWidget(parent))), bounds, caption,
           font);
}

void TPanel::CaptionChanged() {
    ShowCaption(Native().widget, Caption());
}

}  // namespace pulvik
