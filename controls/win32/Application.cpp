#include "controls/Application.h"

#include <utility>

#include "controls/Form.h"
#include "controls/win32/NativeControl.h"
#include "format/Locale.h"
#include "text/Utf8.h"

namespace pulvik {
namespace {

// Sent from the console's control thread to the user-interface thread.
const UINT kStopRequest = WM_APP + 1;
// Tasks posted from other threads wait for this message.
const UINT kPostedTasks = WM_APP + 2;

std::string LocaleText(LCTYPE item) {
    wchar_t buffer[100];
    int size = GetLocaleInfoW(LOCALE_USER_DEFAULT, item, buffer, 100);
    if (size <= 1) return "";
    return Narrow(std::wstring(buffer, static_cast<std::size_t>(size - 1)));
}

// A console's Ctrl+C, close or logoff arrives on a thread of its own; the
// position must be saved on the user-interface thread before this returns,
// as the process may end right after.
HWND applicationWindow = nullptr;
BOOL WINAPI OnConsoleControl(DWORD) {
    if (applicationWindow == nullptr) return FALSE;
    DWORD_PTR ignored;
    SendMessageTimeoutW(applicationWindow, kStopRequest, 0, 0, SMTO_BLOCK, 5000, &ignored);
    return TRUE;
}

BOOL CALLBACK AddMonitorArea(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
        const RECT& r = info.rcWork;
        reinterpret_cast<std::vector<TBounds>*>(data)->push_back(
            {r.left, r.top, r.right - r.left, r.bottom - r.top});
    }
    return TRUE;
}

}  // namespace

// A hidden top-level window: it hears what the system tells every program
// (the session's end, changed settings) and owns menus when no form is
// active.
struct NativeApplication {
    HWND window = nullptr;

    // The session's end and a request to stop run OnShutdown once, then end
    // the loop.
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        TApplication* app = Application();
        if (app != nullptr) {
            switch (message) {
                case WM_QUERYENDSESSION:
                    return TRUE;
                case WM_ENDSESSION:
                    if (wParam) app->Stop(true);
                    return 0;
                case kStopRequest:
                    app->Stop(true);
                    return 0;
                case kPostedTasks:
                    app->RunPosted();
                    return 0;
                case WM_SETTINGCHANGE:
                    app->Initialize();  // reads the locale again
                    return 0;
            }
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
};

// PostMessageW may be called from any thread.
void TApplication::NativeWakeForPosted() {
    PostMessageW(native_->window, kPostedTasks, 0, 0);
}

void DeleteNative(NativeApplication* native) {
    delete native;
}

HWND ApplicationWindow() {
    return applicationWindow;
}

void TApplication::NativeCreate(int&, char**) {
    native_.reset(new NativeApplication);
    WNDCLASSEXW cls = {};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = NativeApplication::Proc;
    cls.hInstance = ModuleInstance();
    cls.lpszClassName = L"PulvikApplication";
    RegisterClassExW(&cls);
    native_->window = CreateWindowExW(0, cls.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                      nullptr, ModuleInstance(), nullptr);
    applicationWindow = native_->window;
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
}

void TApplication::NativeDestroy() {
    SetConsoleCtrlHandler(OnConsoleControl, FALSE);
    applicationWindow = nullptr;
    if (native_->window != nullptr) DestroyWindow(native_->window);
}

// With no window of ours active (the box before the main window) the box
// still holds up the whole program.
void TApplication::NativeFailureBox(const std::string& title, const std::string& text) {
    HWND owner = GetActiveWindow();
    UINT style = MB_ICONSTOP | MB_OK | (owner == nullptr ? MB_TASKMODAL : 0u);
    MessageBoxW(owner, Widen(text).c_str(), Widen(title).c_str(), style);
}

void TApplication::Initialize() {
    ReadLocale();
}

void TApplication::ReadLocale() {
    // One character each; SetLocale falls back to the defaults for anything
    // longer.
    Locale facts;
    facts.thousands = LocaleText(LOCALE_STHOUSAND);
    facts.decimal = LocaleText(LOCALE_SDECIMAL);
    // The system counts the days from Monday, the names from Sunday.
    for (int day = 0; day < 7; ++day)
        facts.dayNames[(day + 1) % 7] = LocaleText(LOCALE_SDAYNAME1 + day);
    for (int month = 0; month < 12; ++month)
        facts.monthNames[month] = LocaleText(LOCALE_SMONTHNAME1 + month);
    // Only a time separator of one character counts; else ":".
    std::string separator = LocaleText(LOCALE_STIME);
    facts.timeSeparator = IsOneUtf8Character(separator) ? separator : ":";
    SetLocale(std::move(facts));
}

void TApplication::NativeSetTitle() {
    SetWindowTextW(native_->window, Widen(title_).c_str());
}

int TApplication::Run() {
    if (mainForm_) {
        // The first showing takes the state the program was started in
        // (minimized or maximized from a shortcut).
        ShowWindow(NativeAccess::Of(*mainForm_).hwnd, SW_SHOWDEFAULT);
        mainForm_->Show();
    }
    if (shutDown_) return 0;
    running_ = true;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        HWND root = GetAncestor(msg.hwnd, GA_ROOT);
        if (root != nullptr && IsDialogMessageW(root, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    running_ = false;
    return static_cast<int>(msg.wParam);
}

void TApplication::Terminate() {
    PostQuitMessage(0);
}

// A message box ends with the quit message the loop's end posts.
void TApplication::CloseDialogs() {}

void TApplication::ProcessMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Left for the run loop, which ends on it.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void TApplication::NativeReleaseMouse() {
    ReleaseCapture();
}

std::vector<TBounds> TApplication::ScreenAreas() const {
    std::vector<TBounds> areas;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitorArea, reinterpret_cast<LPARAM>(&areas));
    return areas;
}

// Windows places windows where a program asks.
bool TApplication::CanPlaceWindows() const {
    return true;
}

}  // namespace pulvik
