// Runs a query that may hang (asking a dead network mount for its size) on
// a worker thread that lives as long as its owner, so the caller never
// waits for it. The caller asks for a key and later reads how the key
// stands: its newest answer, "pending" while a first query runs under the
// deadline, or failed once a query has run past the deadline. A query stuck
// past its deadline keeps its thread; a fresh worker serves the queries
// after it. Only the newest key asked for is answered: a late answer for a
// key asked before is dropped. Nothing waits for a hung query: not other
// keys, not the destructor, not the program's exit.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace pulvik {

template <typename Answer>
class BackgroundQuery {
  public:
    using Query = std::function<Answer(const std::string& key)>;
    using Clock = std::chrono::steady_clock;

    // How a key stands.
    struct Standing {
        bool pending = false;          // its first query runs, under the deadline
        std::optional<Answer> answer;  // nothing: failed, or still pending
    };

    // now tells the time the deadline is measured on; tests pass a clock
    // of their own.
    BackgroundQuery(Query query, std::chrono::milliseconds deadline,
                    std::function<Clock::time_point()> now = Clock::now)
        : shared_(std::make_shared<Shared>(std::move(query), deadline, std::move(now))) {}

    ~BackgroundQuery() {
        std::unique_lock<std::mutex> lock(shared_->mutex);
        shared_->stopping = true;
        shared_->wake.notify_all();
        // The listener may reach into the owner: let a call under way end.
        shared_->wake.wait(lock, [this] { return !shared_->inListener; });
        // An idle worker ends at once; one stuck in a query whenever it
        // returns. Neither is waited for.
        if (shared_->worker.joinable()) shared_->worker.detach();
    }

    BackgroundQuery(const BackgroundQuery&) = delete;
    BackgroundQuery& operator=(const BackgroundQuery&) = delete;

    // Called on a worker's thread when an answer (or a failure) for the
    // newest key has arrived, so the owner can read it with Now.
    // Replacing it waits for a call of the old one under way, so an owner
    // that clears it may go away afterwards.
    void SetListener(std::function<void()> listener) {
        std::unique_lock<std::mutex> lock(shared_->mutex);
        shared_->wake.wait(lock, [this] { return !shared_->inListener; });
        shared_->listener = std::move(listener);
    }

    // Asks for the key, unless a query for it still runs. Never blocks.
    void Request(const std::string& key) {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        Shared& s = *shared_;
        s.newestKey = key;
        if (s.inFlight.count(key) != 0) return;  // asked again once it returns
        if (s.workerKey && Overdue(s, *s.workerKey)) {
            // The worker hangs: leave it its query and serve this one anew.
            ++s.generation;
            s.workerKey.reset();
            s.worker.detach();
        }
        s.queue.assign(1, key);  // only the newest key counts
        if (!s.worker.joinable()) {
            try {
                s.worker = std::thread(Work, shared_, s.generation);
            } catch (const std::system_error&) {
                s.queue.clear();  // no thread to be had: the key stands as it was
                return;
            }
        }
        s.wake.notify_all();
    }

    // How the key stands now. Never blocks.
    Standing Now(const std::string& key) const {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        const Shared& s = *shared_;
        Standing standing;
        if (s.inFlight.count(key) != 0 && Overdue(s, key)) return standing;  // failed
        auto known = s.answers.find(key);
        if (known != s.answers.end()) {
            standing.answer = known->second;
        } else {
            standing.pending = true;
        }
        return standing;
    }

  private:
    // Owned jointly with the workers, which may outlive this object.
    struct Shared {
        Shared(Query q, std::chrono::milliseconds d, std::function<Clock::time_point()> n)
            : query(std::move(q)), deadline(d), now(std::move(n)) {}
        const Query query;
        const std::chrono::milliseconds deadline;
        const std::function<Clock::time_point()> now;
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::string> queue;
        std::map<std::string, Clock::time_point> inFlight;  // queries running, since when
        std::optional<std::string> workerKey;               // what the current worker runs
        std::string newestKey;
        std::map<std::string, std::optional<Answer>> answers;
        std::function<void()> listener;
        bool inListener = false;
        std::thread worker;
        unsigned generation = 0;  // which worker is the current one
        bool stopping = false;
    };

    static bool Overdue(const Shared& s, const std::string& key) {
        auto since = s.inFlight.find(key);
        return since != s.inFlight.end() && s.now() - since->second > s.deadline;
    }

    static void Work(std::shared_ptr<Shared> shared, unsigned generation) {
        Shared& s = *shared;
        std::unique_lock<std::mutex> lock(s.mutex);
        for (;;) {
            s.wake.wait(lock, [&] { return s.stopping || !s.queue.empty(); });
            if (s.stopping) return;
            const std::string key = s.queue.front();
            s.queue.pop_front();
            s.inFlight[key] = s.now();
            s.workerKey = key;
            lock.unlock();
            std::optional<Answer> answer;
            try {
                answer = s.query(key);
            } catch (...) {
                // A failed query answers nothing, like a late one.
            }
            lock.lock();
            s.inFlight.erase(key);
            const bool current = generation == s.generation;
            if (current) s.workerKey.reset();
            // A late answer for a key no longer asked for is dropped.
            if (key == s.newestKey && !s.stopping) {
                s.answers[key] = answer;
                if (s.listener) {
                    std::function<void()> listener = s.listener;
                    s.inListener = true;
                    lock.unlock();
                    listener();
                    lock.lock();
                    s.inListener = false;
                    s.wake.notify_all();
                }
            }
            if (!current) return;  // a fresh worker serves the rest
        }
    }

    std::shared_ptr<Shared> shared_;
};

}  // namespace pulvik
