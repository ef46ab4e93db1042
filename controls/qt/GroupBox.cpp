/*
 * Wraps a group box drawn by a widget of ours; a caption change repaints it and gives screen
 * readers the caption without access-key marks.
 */
#include "controls/GroupBox.h"

#include "controls/qt/NativeControl.h"
#include "controls/qt/Widgets.h"

namespace pulvik {

void TGroupBox::Create(TControl& parent, const std::string& name, const TBounds& bounds,
                       const std::string& caption, const TFont& font) {
    Attach(&parent, name, new NativeControl(new GroupBoxWidget(ParentWidget(parent))), bounds,
           caption, font);
}

void TGroupBox::CaptionChanged() {
    ShowCaption(Native().widget, Caption());
}

}  // namespace pulvik
