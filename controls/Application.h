// The application object: title, the run loop, the user's locale facts and
// the failure box in which a failure inside an event handler is reported.
#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "controls/NativePtr.h"
#include "controls/Types.h"
#include "format/Locale.h"

namespace pulvik {

class TForm;
struct NativeApplication;
void DeleteNative(NativeApplication* native);

class TApplication {
  public:
    TApplication(int& argc, char** argv);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    // Loads the fonts the layout asks for and reads the user's locale.
    void Initialize();
    // The user's locale as last read (English until Initialize); the value
    // stays in place and follows the user's changes, so a reference to it
    // stays current.
    const Locale& CurrentLocale() const { return locale_; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title);

    // The first form registered becomes the main form.
    void AddForm(TForm& form);
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and dispatches messages until it closes.
    int Run();
    void Terminate();
    // Handles the messages that are waiting, then returns.
    void ProcessMessages();

    // Reports a failure in the failure box; the program goes on.
    void ShowException(const std::exception& failure);
    // Replaces the failure box (tests record instead of showing a box).
    using FailureBox = std::function<void(const std::string& title, const std::string& text)>;
    void SetFailureBox(FailureBox box) { failureBox_ = std::move(box); }

    // The available areas of the screens, for placing windows.
    std::vector<TBounds> ScreenAreas() const;
    // False where the window system alone places windows and tells no
    // program where they are (a native Wayland client): a stored place can
    // then be neither applied nor read back.
    bool CanPlaceWindows() const;

    // Runs an event handler; a failure inside it is reported and the
    // program goes on. False when the handler failed.
    bool HandleEvent(const std::function<void()>& handler);

    // Called when the session ends, the process is asked to stop or the
    // display goes away while the main form shows, before the program ends.
    std::function<void()> OnShutdown;

    // The display went away and the process is ending: runs OnShutdown if
    // the main form shows. Touches no window.
    void DisplayLost();

    // Runs the task on the user-interface thread soon, as an event (a
    // failure inside it is reported). May be called from any thread while
    // the application object lives; tasks still waiting at its end are
    // dropped.
    void Post(std::function<void()> task);

  private:
    friend struct NativeApplication;
    // The session's end or a request to stop: OnShutdown runs once where
    // there is a place to keep, then the run loop ends.
    void Stop(bool keepPlace);
    void ReadLocale();
    // Takes the locale the backend read (see CheckedLocale) and makes its
    // separators the program's current ones.
    void SetLocale(Locale facts);

    // Native hooks: set up and take down the toolkit's side, show a new
    // title, let go of a held mouse, end any modal box (so that a stop
    // request is not held up behind it) and show the failure box.
    void NativeCreate(int& argc, char** argv);
    void NativeDestroy();
    void NativeSetTitle();
    void NativeReleaseMouse();
    void CloseDialogs();
    static void NativeFailureBox(const std::string& title, const std::string& text);
    // Asks the toolkit to call RunPosted on the user-interface thread; safe
    // from any thread.
    void NativeWakeForPosted();
    // Runs the tasks posted so far.
    void RunPosted();

    std::string title_;
    Locale locale_;
    TForm* mainForm_ = nullptr;
    FailureBox failureBox_;
    bool running_ = false;   // the main form shows and the loop runs
    bool shutDown_ = false;  // Stop or DisplayLost has come
    NativePtr<NativeApplication> native_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

// The one application object; null before it is made.
TApplication* Application();

// Runs an event through the application object, so that a failure inside it
// is reported and the program goes on.
void FireEvent(const TNotifyEvent& event);

}  // namespace pulvik
