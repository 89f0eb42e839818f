#pragma once

#include <utility>

#include "engine/path/vertex_path.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/traffic/car_spawner.h"
#include "gameplay/traffic/enemy_car_control.h"

namespace turn_left_test {

/// Looks at the crossing's traffic as a careful player does: every traffic car on the road goes on at its lane's
/// speed, whether it is braking now or not, and a car is sent only when none of them will be where it is while it
/// crosses.
class CrossingWatch {
public:
    /// The nearest any traffic car comes to a car sent now along `route` from `from` up to `through`, accelerating
    /// at `acceleration` to `maxSpeed`, over the next `horizon` seconds, and when. With `cruisingOnly`, only the
    /// traffic cars going at their lane's full speed now count; with `eye`, only those in its picture, as a player
    /// knows of no other.
    static std::pair<float, float> Closest(const VertexPath& route, float through, float acceleration, float maxSpeed,
                                           bool cruisingOnly = false, float horizon = 3, float from = 0,
                                           const Camera* eye = nullptr) {
        std::pair<float, float> closest{1e9f, 0};
        // Traffic coming the other way alongside the lane the car turns into passes it by.
        const Vec3 leaving = route.DirectionAtDistance(through);
        for (const Ref<EnemyCarControl>& car : Scenes::FindComponents<EnemyCarControl>()) {
            if (!car->Running || !car->Owner().ActiveInHierarchy() || !car->carSpawner) continue;
            if (glm::dot(car->Owner().Forward(), leaving) < -0.7f) continue;
            if (cruisingOnly && car->SpeedModifier() < 0.99f) continue;
            if (eye && !InSight(*eye, car->Owner().Position())) continue;
            const Vec3 velocity = car->Owner().Forward() * car->carSpawner->speed;
            for (float t = 0; t <= horizon; t += 0.05f) {
                const float top = maxSpeed / acceleration;
                const float distance =
                    t < top ? 0.5f * acceleration * t * t : 0.5f * acceleration * top * top + maxSpeed * (t - top);
                if (from + distance > through) break;
                const float apart =
                    glm::distance(route.PointAtDistance(from + distance), car->Owner().Position() + velocity * t);
                if (apart < closest.first) closest = {apart, t};
            }
        }
        return closest;
    }

    static bool InSight(const Camera& eye, Vec3 point) {
        const Vec3 seen = eye.WorldToViewport(point);
        const bool ahead = glm::dot(point - eye.Owner().Position(), eye.Owner().Forward()) > 0;
        return ahead && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    }
};

}  // namespace turn_left_test
