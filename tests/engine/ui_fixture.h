#pragma once

#include "engine/core/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"

/// A reference-sized screen, so that canvas units are pixels and the canvas's middle is pixel (540, 960).
class UiTest : public EngineTest {
protected:
    void SetUp() override { Screen::Resize(1080, 1920); }
    void TearDown() override {
        Screen::Resize(540, 960);
        EngineTest::TearDown();
    }

    static UiSystem& Ui() { return UiSystem::Current(); }

    static SceneObject& MakeCanvas(std::string name = "Canvas", CanvasSpace space = CanvasSpace::Overlay,
                                   int sortOrder = 0) {
        SceneObject& object = Scenes::NewObject(std::move(name));
        object.Add<RectTransform>();
        Canvas& canvas = object.Add<Canvas>();
        canvas.space = space;
        canvas.sortOrder = sortOrder;
        return object;
    }

    /// A child anchored at the middle of its parent, `offset` from it.
    static SceneObject& Element(SceneObject& parent, std::string name, Vec2 size, Vec2 offset = {0, 0}) {
        SceneObject& child = parent.AddChild(std::move(name));
        child.Add<RectTransform>().Anchor({0.5f, 0.5f}, size, offset);
        return child;
    }

    /// An element that takes touches.
    static SceneObject& Box(SceneObject& parent, std::string name, Vec2 size, Vec2 offset = {0, 0}) {
        SceneObject& child = Element(parent, std::move(name), size, offset);
        child.Add<UiImage>();
        return child;
    }

    /// Pixel of a canvas point given from the canvas's middle.
    static Vec2 At(Vec2 canvasPoint) { return Vec2(540, 960) + canvasPoint; }

    static std::vector<std::string> Names(const std::vector<UiHit>& hits) {
        std::vector<std::string> names;
        for (const UiHit& hit : hits) names.push_back(hit.object->Name());
        return names;
    }
};
