/*
 * Stores the settings and makes the native timer, which SetEnabled then arms or stops; Tick runs
 * OnTimer.
 */
#include "controls/Timer.h"

#include "controls/Application.h"

namespace pulvik {

TTimer::TTimer() = default;
TTimer::~TTimer() = default;

void TTimer::Create(const std::string& name, int interval, bool enabled) {
    name_ = name;
    interval_ = interval;
    NativeCreate();
    // Runs after NativeCreate, whose timer it starts or stops.
    SetEnabled(enabled);
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled)
        NativeStart();
    else
        NativeStop();
}

void TTimer::Tick() {
    FireEvent(OnTimer);
}

}  // namespace pulvik
