#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace bw::platform::native {

/// One thread that does the web views' slow work (laying pages out, decoding pictures) so that
/// the window never waits for it. Tasks run one at a time in the order given; each result comes
/// back to the thread that polls, which is the only one to see it. A task touches nothing but
/// what it was given.
class PageWorker {
public:
    /// Names one task; never 0.
    using Id = std::uint64_t;

    PageWorker() = default;
    PageWorker(const PageWorker&) = delete;
    PageWorker& operator=(const PageWorker&) = delete;
    /// Drops the tasks not begun and waits for the one running, whose result is dropped too.
    ~PageWorker();

    /// Runs `task` on the worker thread; `done` hears its result (null if it threw) from a later
    /// poll(), on the polling thread.
    template <class Result>
    Id start(std::function<std::shared_ptr<Result>()> task,
             std::function<void(std::shared_ptr<Result>)> done) {
        return startErased([task = std::move(task)]() -> std::shared_ptr<void> { return task(); },
                           [done = std::move(done)](std::shared_ptr<void> result) {
                               done(std::static_pointer_cast<Result>(std::move(result)));
                           });
    }

    /// Drops the task `id`: its handler is never called, and a result still to come is thrown
    /// away. Unknown ids do nothing.
    void cancel(Id id);

    /// Calls the handlers of the tasks that ended, in the order they ended. Handlers may start
    /// and cancel tasks.
    void poll();

    /// How many tasks are waiting, running or done but not yet polled.
    [[nodiscard]] std::size_t pending() const { return m_handlers.size(); }

private:
    using Task = std::function<std::shared_ptr<void>()>;
    using Done = std::function<void(std::shared_ptr<void>)>;

    Id startErased(Task task, Done done);
    void run();

    // Only the polling thread reads or writes the handlers.
    std::map<Id, Done> m_handlers;
    Id m_lastId = 0;

    // Shared with the worker thread, under the mutex.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::pair<Id, Task>> m_queue;
    std::vector<std::pair<Id, std::shared_ptr<void>>> m_finished;
    bool m_stopping = false;

    // Started with the first task, so that a network that lays nothing out runs no thread.
    std::thread m_thread;
};

}  // namespace bw::platform::native
