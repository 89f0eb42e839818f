/*
 * Sets up small 3D stages and the screen elements that show them. BuildModelStage makes a spot for
 * models and a switched-off camera aimed at it, and ModelView ties a model and that camera to a
 * UiModel on a screen. Shine is independent of both and uses flat images only.
 */
#include "content/screens/home/model_stage.h"

#include "content/screens/home/stage_anchor.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_model.h"
#include "flow/home/car_turntable.h"

namespace HomeScreens {

ModelStage BuildModelStage(SceneObject& scene, std::string name, Vec3 where, Vec3 eye, float fieldOfView) {
    // Built with the screens, whose root it joins until it moves out into the world.
    SceneObject* top = &scene;
    while (top->Parent()) top = top->Parent().Get();
    SceneObject& stage = top->AddChild(std::move(name));
    // StageAnchor reads this place in OnCreate, so it has to be set before that runs.
    stage.Add<StageAnchor>().where = where;
    stage.SetLayer(CarTurntable::ModelLayer);
    SceneObject& spot = stage.AddChild("Spot");
    spot.SetLayer(CarTurntable::ModelLayer);
    SceneObject& lens = stage.AddChild("Camera", eye);
    // The camera is a child of the stage, so its offset and aim travel along when the anchor moves
    // the stage.
    lens.LookAt(stage.Position());
    auto& camera = lens.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.layerMask = MaskOf(CarTurntable::ModelLayer);
    camera.fog = false;
    camera.shadows = false;
    // It draws only through the screens' model elements.
    camera.SetEnabled(false);
    return {&spot, &camera};
}

UiModel& ModelView(SceneObject& parent, std::string name, widgets::Anchor anchor, Vec2 size, Vec2 offset,
                   SceneObject& model, const ModelStage& stage) {
    SceneObject& element = parent.AddChild(std::move(name));
    widgets::Place(element, anchor, size, offset);
    auto& view = element.Add<UiModel>();
    view.model = &model;
    view.camera = stage.camera;
    return view;
}

SceneObject& Shine(SceneObject& parent, std::string name, Vec2 size, Color color, float angle) {
    SceneObject& shine = parent.AddChild(std::move(name));
    widgets::Place(shine, widgets::Anchor::Centre, size);
    shine.SetLocalEulerAngles({0, 0, angle});
    for (float turn : {0.f, 90.f}) {
        SceneObject& ray = shine.AddChild("Ray");
        // For a size of 200 by 200 each ray is 200 by 44 with a corner radius of 22, half its
        // height, which rounds its ends fully.
        widgets::Place(ray, widgets::Anchor::Centre, {size.x, size.y * 0.22f});
        ray.SetLocalEulerAngles({0, 0, turn});
        auto& image = ray.Add<UiImage>();
        image.color = color;
        image.cornerRadius = size.y * 0.11f;
        image.raycastTarget = false;
    }
    return shine;
}

}  // namespace HomeScreens
