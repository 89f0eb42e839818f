/*
 * Draws the road line from the created path and shortens it as the car drives.
 * `GenerateSegmentedfRoad` fills the line renderer's points. While `permitRoadModifying` is set,
 * `OnFrame` finds the car through the unit filter and lets `TrimBehind` drop the points it has
 * passed.
 */
#include "gameplay/level/generate_line.h"

#include "engine/path/path.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "framework/units/unit_filter.h"
#include "gameplay/car/death_ability.h"
#include "gameplay/car/path_follower_ability.h"

void GenerateLine::OnCreate() {
    _mainCarFilter = Velmora::UnitFilter::UnitFilter<>::NewFilter<Velmora::UnitsExtensions::GameUnit>()
                         .With<Gameplay::Player::PathFollowerAbility>()
                         .Build(&_disposable);
}

void GenerateLine::OnDestroy() {
    _disposable.Dispose();
}

void GenerateLine::GenerateSegmentedfRoad(Ref<SceneObject> point, bool firstHalf) {
    if (!point || !pathCreated || !LR) return;
    const VertexPath& path = pathCreated->Vertices();
    const Vec3 lift(0, Lift, 0);
    std::vector<Vec3> positions;
    if (firstHalf) {
        // Has to come first: it sets the index and the point at which the first half ends.
        GetSeparationIndex(*point);
        for (int i = 0; i < seperationIndex && i < path.VertexCount(); i++) positions.push_back(path.Vertex(i) + lift);
        positions.push_back(SeperationPoint + lift);
    } else {
        // Otherwise the line takes the whole path, and the separation values stay as they were.
        for (const Vec3& vertex : path.Vertices()) positions.push_back(vertex + lift);
    }
    LR->points = std::move(positions);
}

void GenerateLine::GetSeparationIndex(const SceneObject& point) {
    if (!pathCreated) return;
    const VertexPath& path = pathCreated->Vertices();
    SeperationPoint = path.ClosestPoint(point.Position());
    for (int i = 1; i < path.VertexCount(); i++) {
        // Picks the first edge longer than the distance from its start to the separation point.
        // With vertices at 0, 10 and 20 and the point at 13, the first edge fails (10 against 13)
        // and the second passes (10 against 3). The index is 2, so vertices 0 and 1 are drawn
        // before the point.
        if (glm::distance(path.Vertex(i - 1), path.Vertex(i)) > glm::distance(path.Vertex(i - 1), SeperationPoint)) {
            seperationIndex = i;
            return;
        }
    }
}

void GenerateLine::RemovePoint() {
    if (!myPoints.empty()) myPoints.erase(myPoints.begin());
}

void GenerateLine::TrimBehind(Vec3 carPosition) {
    if (!LR) return;
    myPoints = LR->points;
    // Nothing to measure the car against with fewer than two points.
    if (myPoints.size() < 2) return;
    Distance0 = glm::distance(carPosition, myPoints[0]);
    Distance1 = glm::distance(carPosition, myPoints[1]);
    // With the car at 12 and points at 0, 10 and 20, the distances 12 and 2 drop the first point;
    // then 2 and 8 end the loop. Two points are kept at least, so index 1 stays valid.
    while (Distance1 < Distance0 && myPoints.size() > 2) {
        RemovePoint();
        Distance0 = glm::distance(carPosition, myPoints[0]);
        Distance1 = glm::distance(carPosition, myPoints[1]);
    }
    // The line now starts at the car, raised by the same `Lift` as the path's points.
    myPoints[0] = carPosition + Vec3(0, Lift, 0);
    LR->points = myPoints;
}

void GenerateLine::OnFrame() {
    if (!permitRoadModifying || !_mainCarFilter) return;
    Velmora::UnitsExtensions::GameUnit* car = _mainCarFilter->First();
    if (!car) return;
    // A dead car leaves the line as it is.
    if (auto* death = car->GetAbility<DeathAbility>(); death && death->IsDeath) return;
    TrimBehind(car->Owner().Position());
}
