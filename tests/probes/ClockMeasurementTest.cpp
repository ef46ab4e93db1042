#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "probes/ClockMeasurement.h"
#include "support/FakePlatform.h"

namespace pulvik {
namespace {

using namespace std::chrono_literals;

// A fake whose sleeps wait for the test: sleep number k returns once the
// test has allowed k sleeps, so a test can act while a measurement is under
// way. The figures it gives are those of the fake clock.
class HeldPlatform : public FakePlatform {
  public:
    void Sleep(unsigned ms) override {
        std::unique_lock<std::mutex> lock(mutex);
        const int number = ++sleeps;
        changed.notify_all();
        changed.wait_for(lock, 10s, [&] { return allowed >= number; });
        FakePlatform::Sleep(ms);
    }
    void Allow(int count) {
        std::lock_guard<std::mutex> lock(mutex);
        allowed = count;
        changed.notify_all();
    }
    // Waits (ten seconds at most, so a fault fails instead of hanging).
    template <typename Condition>
    bool WaitFor(Condition condition) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, 10s, condition);
    }
    void Heard(double mhz) {
        std::lock_guard<std::mutex> lock(mutex);
        figures.push_back(mhz);
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    int allowed = 1000;
    int sleeps = 0;
    std::vector<double> figures;
};

TEST(ClockMeasurementTest, MeasuresOnItsOwnThreadOneAtATime) {
    HeldPlatform platform;
    platform.counterReadings = {1000, 1000 + 1496253500};
    std::thread::id measuredOn;
    ClockMeasurement measurement(platform, [&](double mhz) {
        measuredOn = std::this_thread::get_id();
        platform.Heard(mhz);
    });
    platform.Allow(0);
    EXPECT_TRUE(measurement.Start());
    ASSERT_TRUE(platform.WaitFor([&] { return platform.sleeps == 1; }));
    EXPECT_TRUE(measurement.Running());
    EXPECT_FALSE(measurement.Start());  // one at a time
    platform.Allow(1000);
    ASSERT_TRUE(platform.WaitFor([&] { return platform.figures.size() == 1; }));
    EXPECT_DOUBLE_EQ(platform.figures[0], 2992.507);
    EXPECT_NE(measuredOn, std::this_thread::get_id());
    // The same figure and priorities as a measurement on the caller's thread.
    EXPECT_EQ(platform.processPriority, 10);
    EXPECT_EQ(platform.threadPriority, 5);
}

// The window closes while the half second runs: the end comes within a
// step, and no figure reaches a window that is gone.
TEST(ClockMeasurementTest, EndingDuringAMeasurementHandsOutNoFigure) {
    HeldPlatform platform;
    bool handedOut = false;
    auto measurement =
        std::make_unique<ClockMeasurement>(platform, [&](double) { handedOut = true; });
    platform.Allow(1);  // the settling sleep, then hold the first step
    measurement->Start();
    ASSERT_TRUE(platform.WaitFor([&] { return platform.sleeps == 2; }));
    measurement->Stop();   // as the closing window's end does first
    platform.Allow(1000);  // the step under way ends
    measurement.reset();   // and the thread with it
    EXPECT_FALSE(handedOut);
    EXPECT_EQ(platform.sleeps, 2);
    EXPECT_EQ(platform.threadPriority, 5);
}

}  // namespace
}  // namespace pulvik
