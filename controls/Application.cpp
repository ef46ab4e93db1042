/*
 * Keeps one application object in a file-level pointer and routes every handler through
 * HandleEvent, which catches a std::exception and shows it in the failure box instead of letting
 * it end the program. Post may be called from any thread: it queues tasks under postedMutex_ and
 * asks the toolkit to wake only when the queue was empty. RunPosted then empties the queue and
 * fires each task as an event. Stop and DisplayLost share shutDown_, so whichever comes first runs
 * OnShutdown and the other does nothing.
 */
#include "controls/Application.h"

#include <utility>

#include "controls/FailureText.h"
#include "controls/Form.h"
#include "format/NumberPattern.h"

namespace pulvik {
namespace {

// Set by the constructor and cleared by the destructor, and then only while it still points at the
// object being destroyed.
TApplication* theApplication = nullptr;

}  // namespace

TApplication* Application() {
    return theApplication;
}

void FireEvent(const TNotifyEvent& event) {
    // An empty event does nothing. With no application object, the event runs directly, so a
    // failure reaches the caller unreported.
    if (!event) return;
    if (theApplication)
        theApplication->HandleEvent(event);
    else
        event();
}

TApplication::TApplication(int& argc, char** argv) {
    NativeCreate(argc, argv);
    theApplication = this;
    failureBox_ = NativeFailureBox;
}

TApplication::~TApplication() {
    NativeDestroy();
    // The check keeps a newer application object registered when an older one is destroyed.
    if (theApplication == this) theApplication = nullptr;
}

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    NativeSetTitle();
}

void TApplication::AddForm(TForm& form) {
    if (!mainForm_) mainForm_ = &form;
    form.DoCreate();
}

void TApplication::Stop(bool keepPlace) {
    // A second Stop, or a Stop after DisplayLost, returns here, so OnShutdown runs at most once.
    if (shutDown_) return;
    shutDown_ = true;
    if (keepPlace && OnShutdown) OnShutdown();
    CloseDialogs();
    Terminate();
}

void TApplication::DisplayLost() {
    if (!running_ || shutDown_) return;
    shutDown_ = true;
    running_ = false;
    if (OnShutdown) OnShutdown();
}

void TApplication::ShowException(const std::exception& failure) {
    NativeReleaseMouse();
    if (failureBox_) failureBox_(title_, FailureBoxText(failure));
}

void TApplication::Post(std::function<void()> task) {
    bool first;
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        // Only a post onto an empty queue wakes the toolkit: three posts before RunPosted give one
        // wake-up.
        first = posted_.empty();
        posted_.push_back(std::move(task));
    }
    // One wake-up serves every task queued before it is handled.
    if (first) NativeWakeForPosted();
}

void TApplication::RunPosted() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        // The queue is swapped out so the lock is not held while tasks run. A task posted
        // meanwhile finds posted_ empty and wakes the toolkit again.
        tasks.swap(posted_);
    }
    for (const auto& task : tasks) FireEvent(task);
}

void TApplication::SetLocale(Locale facts) {
    locale_ = CheckedLocale(std::move(facts));
    // The form of FormatByPattern without a locale follows the user's too.
    SetNumberSeparators(locale_.thousands, locale_.decimal);
}

bool TApplication::HandleEvent(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& failure) {
        ShowException(failure);
        return false;
    }
}

}  // namespace pulvik
