#include "controls/Timer.h"

#include "controls/Application.h"
#include "controls/win32/WindowTimer.h"

namespace pulvik {

struct NativeTimer {
    explicit NativeTimer(std::function<void()> tick) : timer(std::move(tick)) {}
    WindowTimer timer;
};

TTimer::TTimer() = default;
TTimer::~TTimer() = default;

void TTimer::Create(const std::string& name, int interval, bool enabled) {
    name_ = name;
    interval_ = interval;
    native_ = std::make_unique<NativeTimer>([this] { Tick(); });
    SetEnabled(enabled);
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled)
        native_->timer.Start(static_cast<unsigned>(interval_));  // restarts the interval
    else
        native_->timer.Stop();
}

void TTimer::Tick() {
    FireEvent(OnTimer);
}

}  // namespace pulvik
