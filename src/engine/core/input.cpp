/*
 * Queues finger and back events under a lock, then replays them in order at the start of a frame
 * onto the one state that the readers return. Only the queue is locked, so `BeginFrame`, `Reset`
 * and the readers belong on one thread.
 */
#include "engine/core/input.h"

#include <mutex>
#include <vector>

namespace {

struct Report {
    enum Kind { Press, Move, Release, Back } kind;
    Vec2 position;
};

struct Finger {
    bool pressed = false, pressedThisFrame = false, releasedThisFrame = false, backThisFrame = false;
    Vec2 position{0}, moveDelta{0};
};

std::mutex lock;
std::vector<Report> reports;
Finger finger;

void Queue(Report report) {
    std::lock_guard guard(lock);
    reports.push_back(report);
}

}  // namespace

namespace Input {

void ReportPress(Vec2 position) {
    Queue({Report::Press, position});
}

void ReportMove(Vec2 position) {
    Queue({Report::Move, position});
}

void ReportRelease() {
    Queue({Report::Release, {}});
}

void ReportBack() {
    Queue({Report::Back, {}});
}

void BeginFrame() {
    std::vector<Report> taken;
    {
        std::lock_guard guard(lock);
        // Swapping keeps the lock short, and events reported during the replay wait for the next
        // frame.
        taken.swap(reports);
    }
    finger.pressedThisFrame = finger.releasedThisFrame = finger.backThisFrame = false;
    finger.moveDelta = Vec2(0);
    for (const Report& report : taken) {
        switch (report.kind) {
            case Report::Press:
                // A press while the finger is already down only moves the position; it adds
                // nothing to `moveDelta`.
                if (!finger.pressed) finger.pressed = finger.pressedThisFrame = true;
                finger.position = report.position;
                break;
            case Report::Move:
                // Moves add up over the frame: from x 10 to 14 to 20 gives 4 + 6 = 10.
                if (finger.pressed) finger.moveDelta += report.position - finger.position;
                finger.position = report.position;
                break;
            case Report::Release:
                if (finger.pressed) finger.releasedThisFrame = true;
                finger.pressed = false;
                break;
            case Report::Back: finger.backThisFrame = true; break;
        }
    }
}

bool IsPressed() {
    return finger.pressed;
}

Vec2 Position() {
    return finger.position;
}

bool PressedThisFrame() {
    return finger.pressedThisFrame;
}

bool ReleasedThisFrame() {
    return finger.releasedThisFrame;
}

bool BackThisFrame() {
    return finger.backThisFrame;
}

Vec2 MoveDelta() {
    return finger.moveDelta;
}

void Reset() {
    {
        std::lock_guard guard(lock);
        reports.clear();
    }
    // The release goes through the queue so that the next frame sees `ReleasedThisFrame`. `Queue`
    // takes the same non-recursive lock, so the block above has to end first.
    if (finger.pressed) Queue({Report::Release, {}});
}

}  // namespace Input
