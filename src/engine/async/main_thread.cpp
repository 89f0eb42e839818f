/*
 * Hands actions from other threads to the frame loop through one mutex-guarded list, which
 * RunPosted empties in posting order.
 */
#include "engine/async/main_thread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/async/main_thread_queue.h"
#include "engine/core/log.h"

namespace {

// The thread that starts the program is the one that runs the frames.
const std::thread::id mainThread = std::this_thread::get_id();

std::mutex lock;
std::vector<std::function<void()>> posted;

}  // namespace

namespace MainThread {

bool IsCurrent() {
    return std::this_thread::get_id() == mainThread;
}

void Post(std::function<void()> action) {
    std::lock_guard guard(lock);
    posted.push_back(std::move(action));
}

void RunPosted() {
    std::vector<std::function<void()>> taken;
    {
        std::lock_guard guard(lock);
        // Swapping keeps the lock short and frees it before the actions run; an action that calls
        // Post would otherwise lock the same mutex twice.
        taken.swap(posted);
    }
    for (auto& action : taken) Log::Guarded(action);
}

void DropPosted() {
    std::lock_guard guard(lock);
    posted.clear();
}

}  // namespace MainThread
