#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/DeadlineQuery.h"

namespace pulvik {
namespace {

using namespace std::chrono_literals;

// Short, yet long enough for a worker thread to start on a busy machine.
constexpr auto kDeadline = 100ms;

// A query that hangs on the key "stuck" until the test releases it, and
// answers other keys at once. Answers count the calls, so a late answer
// can be told from a fresh one. Shared with the workers, which may outlive
// the test's DeadlineQuery.
struct HangingQuery {
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    int calls = 0;
    int stuckReturns = 0;

    int Answer(const std::string& key) {
        std::unique_lock<std::mutex> lock(mutex);
        const int call = ++calls;
        if (key == "stuck") {
            // The cap keeps a faulty DeadlineQuery from hanging the suite:
            // it then gets an answer, and the test fails instead.
            changed.wait_for(lock, 10s, [this] { return released; });
            ++stuckReturns;
            changed.notify_all();
        }
        return call;
    }

    void Release() {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    }

    int Calls() {
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }
};

class DeadlineQueryTest : public ::testing::Test {
  protected:
    ~DeadlineQueryTest() override {
        hanging_->Release();
        WaitUntilIdle("stuck");
    }

    void WaitUntilIdle(const std::string& key) {
        while (query_.Busy(key)) {
            std::this_thread::yield();
        }
    }

    std::shared_ptr<HangingQuery> hanging_ = std::make_shared<HangingQuery>();
    DeadlineQuery<int> query_{
        [hanging = hanging_](const std::string& key) { return hanging->Answer(key); }, kDeadline};
};

TEST_F(DeadlineQueryTest, AnswersInTime) {
    EXPECT_EQ(query_.Ask("/"), 1);
    EXPECT_EQ(query_.Ask("/"), 2);
}

TEST_F(DeadlineQueryTest, GivesUpOnAHangingQueryAndDoesNotAskItAgain) {
    EXPECT_EQ(query_.Ask("stuck"), std::nullopt);
    EXPECT_TRUE(query_.Busy("stuck"));
    EXPECT_EQ(query_.Ask("stuck"), std::nullopt);
    EXPECT_EQ(hanging_->Calls(), 1);
}

TEST_F(DeadlineQueryTest, OtherKeysAnswerWhileOneHangs) {
    EXPECT_EQ(query_.Ask("stuck"), std::nullopt);
    EXPECT_EQ(query_.Ask("/home"), 2);
}

TEST_F(DeadlineQueryTest, DropsTheLateAnswerAndAsksAgainOnceItReturned) {
    EXPECT_EQ(query_.Ask("stuck"), std::nullopt);
    hanging_->Release();
    WaitUntilIdle("stuck");
    // The first call's answer (1) never shows; a second call answers.
    EXPECT_EQ(query_.Ask("stuck"), 2);
}

TEST(DeadlineQuery, DestructionDoesNotWaitForAHangingQuery) {
    auto hanging = std::make_shared<HangingQuery>();
    {
        DeadlineQuery<int> query([hanging](const std::string& key) { return hanging->Answer(key); },
                                 kDeadline);
        EXPECT_EQ(query.Ask("stuck"), std::nullopt);
    }
    {
        std::lock_guard<std::mutex> lock(hanging->mutex);
        EXPECT_EQ(hanging->stuckReturns, 0);
    }
    hanging->Release();
    // The orphaned worker finishes on its own; let it, before the test
    // program ends.
    std::unique_lock<std::mutex> lock(hanging->mutex);
    hanging->changed.wait_for(lock, 10s, [&] { return hanging->stuckReturns == 1; });
}

TEST(DeadlineQuery, AThrowingQueryCountsAsNoAnswer) {
    DeadlineQuery<int> query([](const std::string&) -> int { throw std::runtime_error("x"); },
                             kDeadline);
    EXPECT_EQ(query.Ask("/"), std::nullopt);
}

}  // namespace
}  // namespace pulvik
