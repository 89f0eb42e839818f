/*
 * Runs jobs one at a time, in order, on a thread that the first `Run` starts. One mutex guards the
 * queue, the flags and the stored error.
 */
#include "engine/core/worker_thread.h"

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void WorkerThread::Run(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        if (!_thread.joinable()) _thread = std::thread([this] { Loop(); });
    }
    _wake.notify_one();
}

void WorkerThread::Wait() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [&] { return _jobs.empty() && !_running; });
    // Only the first error since the last throw is kept, and it is thrown once.
    if (_error) std::rethrow_exception(std::exchange(_error, nullptr));
}

bool WorkerThread::Busy() const {
    std::lock_guard lock(_mutex);
    return !_jobs.empty() || _running;
}

void WorkerThread::Loop() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [&] { return !_jobs.empty() || _stopping; });
        // Stopping takes effect only on an empty queue, so the destructor waits for the queued
        // jobs.
        if (_jobs.empty()) return;
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        _running = true;
        // Unlocked, so that jobs can be queued meanwhile, even by the job itself.
        lock.unlock();
        try {
            job();
        } catch (...) {
            lock.lock();
            if (!_error) _error = std::current_exception();
            lock.unlock();
        }
        lock.lock();
        _running = false;
        if (_jobs.empty()) _idle.notify_all();
    }
}
