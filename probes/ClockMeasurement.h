// The processor clock measured on a thread of its own, so the window's
// thread never waits for it: one measurement at a time, each figure handed
// to a callback on the measuring thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/Platform.h"

namespace pulvik {

class ClockMeasurement {
  public:
    // done gets each figure in MHz, on the measuring thread.
    ClockMeasurement(Platform& platform, std::function<void(double mhz)> done);
    // Stops a measurement under way within one step of its half second,
    // handing out no figure, and waits for the thread to end.
    ~ClockMeasurement();
    ClockMeasurement(const ClockMeasurement&) = delete;
    ClockMeasurement& operator=(const ClockMeasurement&) = delete;

    // Starts a measurement; false (and nothing new) while one runs.
    bool Start();
    // Ends a measurement under way within one step, handing out no figure;
    // no measurement starts after it. Returns at once.
    void Stop();
    bool Running() const;

  private:
    void Run();

    Platform& platform_;
    std::function<void(double)> done_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool running_ = false;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace pulvik
