/*
 * Runs tasks one by one on a single thread and passes them and their results through two queues
 * under one mutex. The polling thread keeps the handlers to itself: starting a task files its
 * handler under a new id, the worker puts the result on the finished list under that id, and
 * polling brings the two together.
 */
#include "platform/native/net/PageWorker.h"

#include <algorithm>

namespace bw::platform::native {

PageWorker::~PageWorker() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

PageWorker::Id PageWorker::startErased(Task task, Done done) {
    const Id id = ++m_lastId;
    m_handlers.emplace(id, std::move(done));
    {
        const std::lock_guard lock(m_mutex);
        m_queue.emplace_back(id, std::move(task));
    }
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_one();
    return id;
}

void PageWorker::cancel(Id id) {
    if (m_handlers.erase(id) == 0) {
        return;
    }
    // Declared outside the lock, so that the task and what it captured are destroyed after the
    // mutex is released.
    Task dropped;
    {
        const std::lock_guard lock(m_mutex);
        const auto found = std::find_if(m_queue.begin(), m_queue.end(),
                                        [id](const auto& entry) { return entry.first == id; });
        if (found != m_queue.end()) {
            dropped = std::move(found->second);
            m_queue.erase(found);
        }
    }
    // A task already running ends on its own; poll() throws its result away.
}

void PageWorker::poll() {
    std::vector<std::pair<Id, std::shared_ptr<void>>> finished;
    {
        const std::lock_guard lock(m_mutex);
        // Swapped out whole, so that handlers run without the mutex, which starting or cancelling
        // a task locks.
        finished.swap(m_finished);
    }
    for (auto& [id, result] : finished) {
        const auto found = m_handlers.find(id);
        if (found == m_handlers.end()) {
            continue;
        }
        // Taken out of the map before the call, as the handler may change the map itself.
        const Done done = std::move(found->second);
        m_handlers.erase(found);
        done(std::move(result));
    }
}

void PageWorker::run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping) {
            return;
        }
        auto [id, task] = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        std::shared_ptr<void> result;
        try {
            result = task();
        } catch (...) {
            // Out of memory in the middle of a page: the page is not shown, the game goes on.
            result.reset();
        }
        // Frees what the task captured while the mutex is still free.
        task = nullptr;
        lock.lock();
        m_finished.emplace_back(id, std::move(result));
    }
}

}  // namespace bw::platform::native
