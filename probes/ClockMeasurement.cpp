/*
 * Runs clock measurements on one worker thread, which waits on a condition variable for a start
 * request or a stop. Start and Stop set their flags under the mutex before notifying, so the
 * waiting thread cannot miss them. The mutex is released during a measurement, so Start, Stop and
 * Running never wait out the half second.
 */
#include "probes/ClockMeasurement.h"

#include <optional>

#include "probes/CpuClock.h"

namespace pulvik {

ClockMeasurement::ClockMeasurement(Platform& platform, std::function<void(double)> done)
    : platform_(platform), done_(std::move(done)), thread_([this] { Run(); }) {}

ClockMeasurement::~ClockMeasurement() {
    Stop();
    thread_.join();
}

void ClockMeasurement::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
}

bool ClockMeasurement::Start() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (requested_ || running_) return false;
    requested_ = true;
    wake_.notify_all();
    return true;
}

bool ClockMeasurement::Running() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requested_ || running_;
}

void ClockMeasurement::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || requested_; });
        if (stopping_) return;
        requested_ = false;
        running_ = true;
        lock.unlock();
        std::optional<double> mhz =
            MeasureCPUClockUnlessStopped(platform_, [this] { return stopping_.load(); });
        if (mhz) done_(*mhz);
        lock.lock();
        running_ = false;
    }
}

}  // namespace pulvik
