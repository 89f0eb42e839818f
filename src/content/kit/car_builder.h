#pragma once

#include <string>
#include <vector>

#include "content/kit/palette.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class SceneObject;

namespace kit {

/// What sits on a car's roof.
enum class RoofProp { None, TaxiSign, Rails, Siren };

/// A car described by its side view, in metres: the lower body from tail to nose, the cabin on it, the wheels under
/// it, and its paint. Cars face +z and stand on y = 0, centred on the middle of their length.
struct CarShape {
    /// Names the silhouette, so that its meshes are made once per paint.
    std::string name;
    float length = 4.0f;
    float width = 1.9f;

    // The lower body: its underside, the line under the windows, and the heights of its front and back faces, which
    // slope up to the belt line over the bonnet's and the boot's run.
    float sillHeight = 0.3f;
    float beltHeight = 0.95f;
    float noseHeight = 0.72f;
    float tailHeight = 0.86f;
    float bonnetRun = 0.7f;
    float bootRun = 0.35f;

    // The cabin: where its foot begins and ends along z, where its roof begins and ends, how high the roof is and
    // how much narrower than the body it sits.
    float cabinRear = -1.3f;
    float cabinFront = 0.8f;
    float roofRear = -1.0f;
    float roofFront = 0.15f;
    float roofHeight = 1.55f;
    float cabinInset = 0.12f;

    float bevel = 0.12f;

    float wheelRadius = 0.38f;
    float wheelWidth = 0.3f;
    float frontAxle = 1.3f;
    float rearAxle = -1.3f;
    /// From the middle to each wheel's centre.
    float track = 0.84f;

    Color paint = palette::CabYellow;
    Color trim = palette::Trim;
    Color glass = palette::Glass;
    RoofProp roof = RoofProp::None;
    /// A chequered band along both sides, as a cab wears.
    bool checkerStripe = false;
    /// The wheels stand clear of the body, as a single-seater's do, with no arches over them.
    bool openWheels = false;
};

/// The pieces of a built car that gameplay moves or switches. The root holds the body first: it sways, and carries
/// the wheels, the lights and the points where passengers step out.
struct CarModel {
    Ref<SceneObject> root;
    Ref<SceneObject> body;
    /// Front left, front right, back left, back right; each turns about its own x axis.
    std::vector<Ref<SceneObject>> wheels;
    /// The brake lights and the headlights, switched off.
    Ref<SceneObject> leftLight, rightLight, frontLeftLight, frontRightLight;
    Ref<SceneObject> outLeft, outRight;
};

/// Builds a car of that shape under `parent`. Its meshes are made once for each shape and paint.
CarModel BuildCar(SceneObject& parent, std::string name, const CarShape& shape, Vec3 position = {});

}  // namespace kit
