/*
 * Tests BackgroundQuery<int>: Request hands a key to a worker thread, and Now reports a stored
 * answer or pending, with a listener told of each answer. Drives is shared by the fixture, the
 * listener and the query function. It counts calls and heard answers under one mutex and keeps a
 * clock that only Advance moves. Tests wait on its condition variable instead of sleeping, then
 * read Now.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "platform/BackgroundQuery.h"

namespace pulvik {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// With the fixture's clock the deadline is crossed only by Advance, so tests step 1 ms past it
// instead of sleeping.
constexpr auto kDeadline = 250ms;

// Keys whose names start with "hold" hang until the test lets them go;
// others answer at once. Answers count the calls, so a late answer can be
// told from a fresh one. Shared with the workers, which may outlive the
// test's query object.
struct Drives {
    std::mutex mutex;
    std::condition_variable changed;
    std::set<std::string> released;
    std::set<std::thread::id> threads;
    int calls = 0;
    int answersSeen = 0;
    Clock::time_point now = Clock::time_point{} + 1h;

    int Answer(const std::string& key) {
        std::unique_lock<std::mutex> lock(mutex);
        // Numbered before any wait, so a held key answers with the number of its own call: "hold"
        // asked first answers 1 even if "/home", call 2, returns earlier.
        const int call = ++calls;
        threads.insert(std::this_thread::get_id());
        // Notifies before a held key blocks, so WaitFor on calls sees that the call began.
        changed.notify_all();
        if (key.rfind("hold", 0) == 0) {
            // The cap keeps a faulty query object from hanging the suite.
            changed.wait_for(lock, 10s, [&] { return released.count(key) != 0; });
        }
        return call;
    }
    void Release(const std::string& key) {
        std::lock_guard<std::mutex> lock(mutex);
        released.insert(key);
        changed.notify_all();
    }
    void Heard() {
        std::lock_guard<std::mutex> lock(mutex);
        ++answersSeen;
        changed.notify_all();
    }
    // Waits (at most ten seconds, so a fault fails instead of hanging) until
    // the condition holds.
    template <typename Condition>
    bool WaitFor(Condition condition) {
        std::unique_lock<std::mutex> lock(mutex);
        // The condition runs with the mutex held, so it may read the counters directly; a timeout
        // returns false and the ASSERT_TRUE fails.
        return changed.wait_for(lock, 10s, [&] { return condition(); });
    }
    void Advance(std::chrono::milliseconds by) {
        std::lock_guard<std::mutex> lock(mutex);
        now += by;
    }
    Clock::time_point Now() {
        std::lock_guard<std::mutex> lock(mutex);
        return now;
    }
};

class BackgroundQueryTest : public ::testing::Test {
  protected:
    BackgroundQueryTest() {
        // The listener holds its own shared_ptr, so Drives outlives the fixture for workers still
        // running.
        query_.SetListener([drives = drives_] { drives->Heard(); });
    }
    ~BackgroundQueryTest() override {
        // Runs before query_ is destroyed, so each held key the tests use is freed and its worker
        // returns; releasing a key never asked only adds it to released.
        for (const char* key : {"hold", "hold-a", "hold-b"}) drives_->Release(key);
    }

    // Declared before query_ so it is built first; otherwise query_'s lambdas would copy an empty
    // pointer.
    std::shared_ptr<Drives> drives_ = std::make_shared<Drives>();
    BackgroundQuery<int> query_{
        [drives = drives_](const std::string& key) { return drives->Answer(key); }, kDeadline,
        [drives = drives_] { return drives->Now(); }};
};

TEST_F(BackgroundQueryTest, AnswersArriveLaterOnOneLastingWorker) {
    EXPECT_TRUE(query_.Now("/").pending);
    for (int round = 1; round <= 3; ++round) {
        query_.Request("/");
        ASSERT_TRUE(drives_->WaitFor([&] { return drives_->answersSeen == round; }));
        EXPECT_EQ(query_.Now("/").answer, round);
        EXPECT_FALSE(query_.Now("/").pending);
    }
    EXPECT_EQ(drives_->threads.size(), 1u);
}

TEST_F(BackgroundQueryTest, AQueryPastItsDeadlineCountsAsFailedUntilItAnswers) {
    query_.Request("hold");
    ASSERT_TRUE(drives_->WaitFor([&] { return drives_->calls == 1; }));
    EXPECT_TRUE(query_.Now("hold").pending);
    // The clock now stands 251 ms past the request, beyond the 250 ms deadline, while the call
    // still hangs.
    drives_->Advance(kDeadline + 1ms);
    EXPECT_FALSE(query_.Now("hold").pending);
    EXPECT_EQ(query_.Now("hold").answer, std::nullopt);

    // Not asked again while it hangs.
    query_.Request("hold");
    EXPECT_EQ(drives_->calls, 1);

    drives_->Release("hold");
    ASSERT_TRUE(drives_->WaitFor([&] { return drives_->answersSeen == 1; }));
    EXPECT_EQ(query_.Now("hold").answer, 1);
}

TEST_F(BackgroundQueryTest, AFreshWorkerServesOthersWhileOneHangs) {
    query_.Request("hold");
    ASSERT_TRUE(drives_->WaitFor([&] { return drives_->calls == 1; }));
    drives_->Advance(kDeadline + 1ms);
    query_.Request("/home");
    ASSERT_TRUE(drives_->WaitFor([&] { return drives_->answersSeen == 1; }));
    // 2 because "/home" is the second call; a second thread id shows a new worker took it.
    EXPECT_EQ(query_.Now("/home").answer, 2);
    EXPECT_EQ(drives_->threads.size(), 2u);
}

TEST_F(BackgroundQueryTest, ALateAnswerForADriveNoLongerAskedForIsDropped) {
    query_.Request("hold-a");
    ASSERT_TRUE(drives_->WaitFor([&] { return drives_->calls == 1; }));
    query_.Request("/");  // the user picked another drive meanwhile
    drives_->Release("hold-a");
    ASSERT_TRUE(drives_->WaitFor([&] { return drives_->answersSeen == 1; }));
    // "hold-a" stays pending because its late answer is never stored.
    EXPECT_EQ(query_.Now("/").answer, 2);
    EXPECT_TRUE(query_.Now("hold-a").pending);  // never stored
}

TEST(BackgroundQuery, NeitherItsEndNorAThrowingQueryWaitsOrFails) {
    auto drives = std::make_shared<Drives>();
    {
        BackgroundQuery<int> query(
            [drives](const std::string& key) {
                if (key == "bad") throw std::runtime_error("no");
                return drives->Answer(key);
            },
            kDeadline);
        query.SetListener([drives] { drives->Heard(); });
        query.Request("bad");
        ASSERT_TRUE(drives->WaitFor([&] { return drives->answersSeen == 1; }));
        EXPECT_FALSE(query.Now("bad").pending);
        EXPECT_EQ(query.Now("bad").answer, std::nullopt);
        query.Request("hold");
        // calls reaches 1 here because "bad" threw before Answer was called.
        ASSERT_TRUE(drives->WaitFor([&] { return drives->calls == 1; }));
    }  // destroyed while "hold" hangs: returns at once
    // Frees the worker the destroyed query left hanging; the lambda's shared_ptr keeps drives
    // alive for it.
    drives->Release("hold");
}

}  // namespace
}  // namespace pulvik
