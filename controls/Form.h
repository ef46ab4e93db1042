// A top-level window. Left and Top are the outer frame's top-left corner on
// the screen; the size given is that of the client area.
#pragma once

#include <vector>

#include "controls/Control.h"

namespace pulvik {

struct TFormDesign {
    std::string name;
    std::string caption;
    int left = 0;  // outer frame, screen pixels
    int top = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    TBorderStyle borderStyle = TBorderStyle::bsSingle;
    TFont font;
    int alphaBlendValue = 255;  // 255: opaque
};

class TForm : public TControl {
  public:
    void CreateForm(const TFormDesign& design);

    // Visible and in front.
    void Show();
    void Hide();
    // Asks the window to close: runs OnClose with caHide; a failure inside
    // it is reported and stops the close. Closing the main window ends the
    // program's run loop.
    void Close();
    // Runs OnCreate, reporting a failure inside it; the window stays.
    void DoCreate();
    // Left and Top as last seen, kept up to date as the window moves, so
    // they can be read when the display has already gone away.
    int LastLeft() const;
    int LastTop() const;

    // The controls Tab and Shift+Tab visit, in this order, going round;
    // the first has the focus from the start.
    void SetTabOrder(std::vector<TControl*> order);
    // Moves the focus to the next (or previous) control of the tab order
    // that is visible and enabled; from then on the focused control shows
    // its focus mark. False where there is none to move to.
    bool FocusNext(bool forward);
    bool FocusMarksShown() const { return focusMarksShown_; }

    TNotifyEvent OnCreate;
    TCloseEvent OnClose;

  protected:
    void CaptionChanged() override;

  private:
    // A request to close, from the user or Close: runs OnClose and tells
    // whether the window goes; a closing main window ends the run loop.
    bool CloseRequested();

    std::vector<TControl*> tabOrder_;
    bool focusMarksShown_ = false;
};

}  // namespace pulvik
