/*
 * Puts a pair's car on its route when the pair is created.
 */
#include "gameplay/turn_left/car_path_pair.h"

#include "engine/path/path.h"
#include "engine/scene/scene_object.h"
#include "framework/units/game_unit.h"

void CarPathPair::OnCreate() {
    PlaceCar();
}

void CarPathPair::PlaceCar() {
    if (!route || !_car) return;
    const VertexPath& vertices = route->Vertices();
    // The heading needs a second point, so a shorter path leaves the car untouched.
    if (vertices.VertexCount() < 2) return;
    SceneObject& car = _car->Owner();
    car.SetPosition(vertices.Vertex(0));
    car.LookAt(vertices.Vertex(1));
}
