#include "controls/Form.h"

#include "controls/Application.h"

namespace pulvik {

void TForm::SetTabOrder(std::vector<TControl*> order) {
    tabOrder_ = std::move(order);
    for (TControl* control : tabOrder_) control->NativeTakeTabStop();
    if (!tabOrder_.empty()) tabOrder_.front()->NativeSetFocus(false);
}

bool TForm::FocusNext(bool forward) {
    int count = static_cast<int>(tabOrder_.size());
    int at = forward ? -1 : count;  // where no control of the order has it
    for (int i = 0; i < count; ++i) {
        if (tabOrder_[i]->Focused()) at = i;
    }
    for (int step = 1; step <= count; ++step) {
        int i = ((at + (forward ? step : -step)) % count + count) % count;
        TControl* next = tabOrder_[i];
        if (!next->Visible() || !next->Enabled()) continue;
        focusMarksShown_ = true;
        next->NativeSetFocus(true);
        return true;
    }
    return false;
}

void TForm::DoCreate() {
    FireEvent(OnCreate);
}

// OnClose may keep the window open with caNone; a failure inside it is
// reported and keeps it open too, so the next attempt runs it again.
bool TForm::CloseRequested() {
    TCloseAction action = TCloseAction::caHide;
    TApplication* app = Application();
    bool done = app ? app->HandleEvent([&] {
        if (OnClose) OnClose(action);
    })
                    : (OnClose ? (OnClose(action), true) : true);
    if (!done || action == TCloseAction::caNone) return false;
    if (app && app->MainForm() == this) app->Terminate();
    return true;
}

}  // namespace pulvik
