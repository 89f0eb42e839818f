#pragma once

#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class SceneObject;

namespace kit {

enum class HairStyle { Short, Long, Bun, Cap, Bald, Beanie };

/// How someone looks: skin, hair or hat, and clothes.
struct PersonLook {
    Color skin;
    Color hair;
    HairStyle hairStyle = HairStyle::Short;
    /// The cap's or beanie's colour.
    Color hat;
    Color shirt;
    Color trousers;
    Color shoes;
    /// A skirt over the legs instead of trousers' seat.
    bool skirt = false;
    /// Taller or shorter than most, about 1.
    float height = 1;

    /// A look drawn from the kit's palettes: the same seed always gives the same person.
    static PersonLook FromSeed(std::uint64_t seed);
};

/// The parts of a built person that the animator turns. The figure pivots about the middle of the body, so that it
/// tumbles as a whole; the limbs hang from their joints, so that they swing from the hip or the shoulder.
struct PersonModel {
    Ref<SceneObject> root;
    Ref<SceneObject> figure;
    Ref<SceneObject> head;
    Ref<SceneObject> leftArm, rightArm, leftLeg, rightLeg;
};

/// Builds someone standing on their root's origin and facing +z, 1.8 m tall or so, in the toy proportions of the
/// game: a big head, short limbs.
PersonModel BuildPerson(SceneObject& parent, std::string name, const PersonLook& look, Vec3 position = {});

/// Where the joints are, from the feet.
namespace PersonJoints {
inline constexpr float Hip = 0.8f;
inline constexpr float Shoulder = 1.3f;
inline constexpr float Neck = 1.4f;
/// The figure's pivot: about the middle of the body.
inline constexpr float Middle = 0.95f;
}  // namespace PersonJoints

}  // namespace kit
