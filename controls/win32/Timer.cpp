/*
 * Backs a control timer with a WindowTimer whose tick calls the control's Tick. NativeCreate must
 * run before NativeStart or NativeStop, which use the object it makes.
 */
#include "controls/Timer.h"

#include "controls/win32/WindowTimer.h"

namespace pulvik {

struct NativeTimer {
    explicit NativeTimer(std::function<void()> tick) : timer(std::move(tick)) {}
    WindowTimer timer;
};

void DeleteNative(NativeTimer* native) {
    delete native;
}

void TTimer::NativeCreate() {
    native_.reset(new NativeTimer([this] { Tick(); }));
}

void TTimer::NativeStart() {
    native_->timer.Start(static_cast<unsigned>(interval_));  // restarts the interval
}

void TTimer::NativeStop() {
    native_->timer.Stop();
}

}  // namespace pulvik
