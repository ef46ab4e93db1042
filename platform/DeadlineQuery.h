// Runs a query that may hang (asking a dead network mount for its size)
// on a worker thread and waits for it only until a deadline. A key whose
// query is still running is not asked again until that query returns; its
// late answer is dropped. Nothing waits for a hung query: not other keys,
// not the destructor, not the program's exit.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <thread>

namespace pulvik {

template <typename Answer>
class DeadlineQuery {
  public:
    using Query = std::function<Answer(const std::string& key)>;

    DeadlineQuery(Query query, std::chrono::milliseconds deadline)
        : query_(std::move(query)), deadline_(deadline), shared_(std::make_shared<Shared>()) {}

    // The query's answer, or nothing when it did not come within the
    // deadline or the key's previous query still runs.
    std::optional<Answer> Ask(const std::string& key) {
        auto call = std::make_shared<Call>();
        {
            std::lock_guard<std::mutex> lock(shared_->mutex);
            if (!shared_->busyKeys.insert(key).second) {
                return std::nullopt;
            }
        }
        if (!StartWorker(key, call)) {
            return std::nullopt;
        }
        std::unique_lock<std::mutex> lock(shared_->mutex);
        shared_->answered.wait_for(lock, deadline_, [&] { return call->done; });
        // A worker finishing after this point writes into a call no one
        // reads any more: that is how a late answer is dropped.
        return call->done ? call->answer : std::nullopt;
    }

    // True while the key's query runs, answered in time or not.
    bool Busy(const std::string& key) const {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        return shared_->busyKeys.count(key) != 0;
    }

  private:
    // Owned jointly with the workers, which may outlive this object.
    struct Shared {
        mutable std::mutex mutex;
        std::condition_variable answered;
        std::set<std::string> busyKeys;
    };
    struct Call {
        bool done = false;
        std::optional<Answer> answer;
    };

    bool StartWorker(const std::string& key, const std::shared_ptr<Call>& call) {
        try {
            std::thread(Work, query_, key, shared_, call).detach();
            return true;
        } catch (const std::system_error&) {
            std::lock_guard<std::mutex> lock(shared_->mutex);
            shared_->busyKeys.erase(key);
            return false;
        }
    }

    static void Work(Query query, std::string key, std::shared_ptr<Shared> shared,
                     std::shared_ptr<Call> call) {
        std::optional<Answer> answer;
        try {
            answer = query(key);
        } catch (...) {
            // A failed query answers nothing, like a late one.
        }
        std::lock_guard<std::mutex> lock(shared->mutex);
        call->done = true;
        call->answer = std::move(answer);
        shared->busyKeys.erase(key);
        shared->answered.notify_all();
    }

    Query query_;
    std::chrono::milliseconds deadline_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace pulvik
