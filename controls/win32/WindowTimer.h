// A repeating timer on the user-interface thread. Its ticks arrive as
// WM_TIMER messages, which the system never queues twice: a tick that comes
// due while a handler runs waits, and missed ticks are lost.
#pragma once

#include <functional>

namespace pulvik {

class WindowTimer {
  public:
    explicit WindowTimer(std::function<void()> tick);
    WindowTimer(const WindowTimer&) = delete;
    WindowTimer& operator=(const WindowTimer&) = delete;
    ~WindowTimer();

    // Starts the interval afresh, also when already running.
    void Start(unsigned intervalMs);
    void Stop();
    bool Running() const { return running_; }

    // Runs the tick of a timer by its id; an id of a stopped timer is
    // ignored, as its last message may still be on its way.
    static void Dispatch(unsigned long long id);
    // For tests: posts the tick of every running timer, as the system does
    // once an interval is up.
    static void PostDueTicks();

  private:
    std::function<void()> tick_;
    unsigned long long id_;
    bool running_ = false;
};

}  // namespace pulvik
