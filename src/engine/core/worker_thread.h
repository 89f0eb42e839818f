#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

/// A thread of its own that runs jobs one after another in the order they were given: for work that only waits on
/// the device, such as syncing files to the disk, which would otherwise hold up the frame. The thread starts with
/// the first job. What a job shares with its giver is the giver's to guard; `Wait` orders everything a finished job
/// wrote before whatever the giver does next.
class WorkerThread {
public:
    WorkerThread() = default;
    WorkerThread(const WorkerThread&) = delete;
    /// Runs what was given, then ends the thread.
    ~WorkerThread();

    void Run(std::function<void()> job);
    /// Returns once every job given so far has run. A job's exception is rethrown here, after the others have run.
    void Wait();
    /// Whether a job given is still to finish.
    bool Busy() const;

private:
    void Loop();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;
    bool _running = false;
    bool _stopping = false;
    std::exception_ptr _error;
    std::thread _thread;
};
