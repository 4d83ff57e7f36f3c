/*
 * Exercises PageWorker, which runs tasks on a thread of its own and hands their results back
 * through callbacks run by poll. The tests play the part of the polling thread: they start tasks,
 * poll until a condition holds, then look at what was reported. Where a test depends on a task
 * being in the middle of its run, a pair of promises holds it there, so the order of events does
 * not rest on timing.
 */
#include "platform/native/net/PageWorker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace bw::platform::native {
namespace {

using namespace std::chrono_literals;

/// Polls `worker` until `done` holds, for a generous while at most; whether it held.
bool pollUntil(PageWorker& worker, const std::function<bool()>& done) {
    // The steady clock is unaffected by changes to the system time, and the limit turns a lost
    // report into a failed test instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        worker.poll();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

/// A task that waits until the test opens its gate, saying when it began.
struct GatedTask {
    // Set from the task's thread, so a test that waits on it knows the task is running and no
    // longer queued.
    std::promise<void> began;
    std::promise<void> gate;
    // Declared after `gate` because members are initialised in that order and this one takes its
    // future from the promise.
    std::shared_future<void> opened = gate.get_future().share();

    // The returned function keeps a pointer to this object, which must outlive the run. It can run
    // once only: a second set_value on `began` would throw.
    std::function<std::shared_ptr<int>()> task(int value) {
        return [this, value] {
            began.set_value();
            opened.wait();
            return std::make_shared<int>(value);
        };
    }
};

TEST(PageWorkerTest, RunsTasksInOrderOffThePollingThreadAndReportsFromPoll) {
    PageWorker worker;
    std::vector<int> results;
    // Filled on the worker's thread and read here only after all three results have been reported.
    std::vector<std::thread::id> ranOn;
    for (int value = 1; value <= 3; ++value) {
        worker.start<int>(
            [value, &ranOn] {
                ranOn.push_back(std::this_thread::get_id());
                return std::make_shared<int>(value);
            },
            [&results](std::shared_ptr<int> result) { results.push_back(*result); });
    }
    EXPECT_TRUE(results.empty()) << "nothing is reported before a poll";
    ASSERT_TRUE(pollUntil(worker, [&] { return results.size() == 3; }));
    EXPECT_EQ(results, (std::vector<int>{1, 2, 3}));
    for (const auto id : ranOn) {
        // Compares against the thread that calls poll, which is the test's own.
        EXPECT_NE(id, std::this_thread::get_id());
    }
    EXPECT_EQ(worker.pending(), 0u);
}

TEST(PageWorkerTest, PollDoesNotWaitForTheTaskRunning) {
    PageWorker worker;
    GatedTask slow;
    bool reported = false;
    worker.start<int>(slow.task(7), [&reported](std::shared_ptr<int>) { reported = true; });
    // Without this wait the polls below could all happen before the task began, and would show
    // nothing about a running one.
    slow.began.get_future().wait();
    for (int i = 0; i < 10; ++i) {
        worker.poll();
    }
    EXPECT_FALSE(reported);
    slow.gate.set_value();
    EXPECT_TRUE(pollUntil(worker, [&] { return reported; }));
}

TEST(PageWorkerTest, CancelledTasksNeverReportWhetherWaitingOrRunning) {
    PageWorker worker;
    GatedTask running;
    bool ranWaiting = false;
    std::vector<int> reported;
    const auto first = worker.start<int>(
        running.task(1), [&reported](std::shared_ptr<int> r) { reported.push_back(*r); });
    const auto waiting = worker.start<int>(
        [&ranWaiting] {
            ranWaiting = true;
            return std::make_shared<int>(2);
        },
        [&reported](std::shared_ptr<int> r) { reported.push_back(*r); });
    // Left uncancelled as a marker: tasks run in order, so once 3 is reported the two before it
    // have had their turn.
    worker.start<int>([] { return std::make_shared<int>(3); },
                      [&reported](std::shared_ptr<int> r) { reported.push_back(*r); });
    // Fixes the state the cancels meet: the first task is running, the second still queued behind
    // it.
    running.began.get_future().wait();

    worker.cancel(first);
    worker.cancel(waiting);
    // An id that start did not hand out here; the third task must still be reported after it.
    worker.cancel(12345);
    running.gate.set_value();
    ASSERT_TRUE(pollUntil(worker, [&] { return !reported.empty(); }));
    EXPECT_EQ(reported, std::vector<int>{3});
    EXPECT_FALSE(ranWaiting);
}

TEST(PageWorkerTest, ATaskThatThrowsReportsNothingMade) {
    PageWorker worker;
    bool reported = false;
    // Starts non-null, so the null at the end can only have come from the callback.
    std::shared_ptr<int> result = std::make_shared<int>(0);
    worker.start<int>([]() -> std::shared_ptr<int> { throw std::runtime_error("no memory"); },
                      [&](std::shared_ptr<int> made) {
                          reported = true;
                          result = std::move(made);
                      });
    ASSERT_TRUE(pollUntil(worker, [&] { return reported; }));
    EXPECT_EQ(result, nullptr);
}

TEST(PageWorkerTest, DestroyedWhileATaskRunsWaitsForItAndDropsTheRest) {
    // Held by pointer so that the test can destroy it at a chosen moment.
    auto worker = std::make_unique<PageWorker>();
    GatedTask running;
    bool ranWaiting = false;
    bool reported = false;
    worker->start<int>(running.task(1), [&reported](std::shared_ptr<int>) { reported = true; });
    worker->start<int>(
        [&ranWaiting] {
            ranWaiting = true;
            return std::make_shared<int>(2);
        },
        [&reported](std::shared_ptr<int>) { reported = true; });
    running.began.get_future().wait();

    // The reset below blocks until the running task ends, so the gate has to be opened from
    // another thread. The short sleep gives the destructor time to start waiting first.
    std::thread opener([&running] {
        std::this_thread::sleep_for(20ms);
        running.gate.set_value();
    });
    worker.reset();
    opener.join();
    EXPECT_FALSE(ranWaiting);
    // Covers the first task too: it ran to its end, but no poll followed to deliver its result.
    EXPECT_FALSE(reported);
}

}  // namespace
}  // namespace bw::platform::native
