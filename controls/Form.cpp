#include "controls/Form.h"

#include "controls/Application.h"

namespace pulvik {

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
