/*
 * Runs every WindowTimer off one hidden message-only window. Each timer takes a fresh id from a
 * counter. Start registers it with SetTimer and in a shared map from id to timer, and the window
 * procedure turns each WM_TIMER back into that timer's tick through the map. Stop removes the
 * entry, so a message still queued for a stopped or destroyed timer finds nothing.
 */
#include "controls/win32/WindowTimer.h"

#include <map>

#include "controls/win32/NativeControl.h"

namespace pulvik {
namespace {

std::map<unsigned long long, WindowTimer*>& RunningTimers() {
    static std::map<unsigned long long, WindowTimer*> timers;
    return timers;
}

LRESULT CALLBACK TimerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        WindowTimer::Dispatch(wParam);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// One hidden message-only window owns every timer.
HWND TimerWindow() {
    static HWND window = [] {
        WNDCLASSEXW cls = {};
        cls.cbSize = sizeof cls;
        cls.lpfnWndProc = TimerProc;
        cls.hInstance = ModuleInstance();
        cls.lpszClassName = L"PulvikTimers";
        RegisterClassExW(&cls);
        return CreateWindowExW(0, cls.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               ModuleInstance(), nullptr);
    }();
    return window;
}

unsigned long long NextId() {
    // Ids start at 1 and are never handed out twice, so a late message for a destroyed timer
    // cannot reach a newer one.
    static unsigned long long next = 0;
    return ++next;
}

}  // namespace

WindowTimer::WindowTimer(std::function<void()> tick) : tick_(std::move(tick)), id_(NextId()) {}

WindowTimer::~WindowTimer() {
    Stop();
}

void WindowTimer::Start(unsigned intervalMs) {
    // SetTimer on a running id replaces it, so the interval starts afresh.
    SetTimer(TimerWindow(), static_cast<UINT_PTR>(id_), intervalMs, nullptr);
    RunningTimers()[id_] = this;
    running_ = true;
}

void WindowTimer::Stop() {
    // Stopping twice, or before any Start, does nothing; the destructor calls Stop without
    // checking.
    if (!running_) return;
    KillTimer(TimerWindow(), static_cast<UINT_PTR>(id_));
    RunningTimers().erase(id_);
    running_ = false;
}

void WindowTimer::PostDueTicks() {
    for (const auto& [id, timer] : RunningTimers())
        PostMessageW(TimerWindow(), WM_TIMER, static_cast<WPARAM>(id), 0);
}

void WindowTimer::Dispatch(unsigned long long id) {
    auto it = RunningTimers().find(id);
    if (it != RunningTimers().end() && it->second->tick_) it->second->tick_();
}

}  // namespace pulvik
