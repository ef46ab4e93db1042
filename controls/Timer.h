// A timer on the user-interface thread. Ticks never pile up: a tick that
// comes due while a handler runs waits, and missed ticks are lost.
#pragma once

#include <string>

#include "controls/NativePtr.h"
#include "controls/Types.h"

namespace pulvik {

struct NativeTimer;
void DeleteNative(NativeTimer* native);

class TTimer {
  public:
    TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;
    ~TTimer();

    // Armed at once when enabled.
    void Create(const std::string& name, int interval = 1000, bool enabled = true);
    const std::string& Name() const { return name_; }
    int Interval() const { return interval_; }
    bool Enabled() const { return enabled_; }
    // Enabling starts the interval afresh; disabling stops the ticks.
    void SetEnabled(bool enabled);
    TNotifyEvent OnTimer;
    // Runs OnTimer as a tick would.
    void Tick();

  private:
    // Native hooks: make the timer, start the interval afresh, stop it.
    void NativeCreate();
    void NativeStart();
    void NativeStop();

    std::string name_;
    int interval_ = 1000;
    bool enabled_ = false;
    NativePtr<NativeTimer> native_;
};

}  // namespace pulvik
