#include "content/showcase/showcase_director.h"

#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "content/showcase/palette.h"
#include "content/showcase/toy_models.h"
#include "engine/core/frame_time.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace {

/// Canvas units are 1/1920 of the screen's height.
float CanvasScale() {
    return float(Screen::Height()) / 1920.f;
}

/// A rectangle with rounded corners, as a fan around its middle.
void AddRoundedRect(DrawList2D& list, Vec2 min, Vec2 max, float radius, Color color, SharedTexture texture = {}) {
    constexpr int CornerSteps = 6;
    radius = std::min({radius, (max.x - min.x) / 2, (max.y - min.y) / 2});
    auto first = std::uint32_t(list.vertices.size());
    Vec2 size = max - min;
    auto add = [&](Vec2 p) {
        // Pictures keep their top row at the top.
        Vec2 uv{(p.x - min.x) / size.x, 1 - (p.y - min.y) / size.y};
        list.vertices.push_back({Vec3(p, 0), uv, color});
    };
    add((min + max) * 0.5f);
    const Vec2 centres[] = {{max.x - radius, max.y - radius},
                            {min.x + radius, max.y - radius},
                            {min.x + radius, min.y + radius},
                            {max.x - radius, min.y + radius}};
    for (int corner = 0; corner < 4; corner++)
        for (int step = 0; step <= CornerSteps; step++) {
            float angle = (float(corner) + float(step) / CornerSteps) * std::numbers::pi_v<float> / 2;
            add(centres[corner] + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
    auto count = std::uint32_t(list.vertices.size()) - first - 1;
    auto start = std::uint32_t(list.indices.size());
    for (std::uint32_t i = 0; i < count; i++)
        list.indices.insert(list.indices.end(), {first, first + 1 + i, first + 1 + (i + 1) % count});
    Mat4 toClip = glm::ortho(0.f, float(Screen::Width()), 0.f, float(Screen::Height()), -1.f, 1.f);
    list.items.push_back(
        {.texture = std::move(texture), .firstIndex = start, .indexCount = count * 3, .transform = toClip});
}

void AddTriangle(DrawList2D& list, Vec2 a, Vec2 b, Vec2 c, Color color) {
    auto first = std::uint32_t(list.vertices.size());
    for (Vec2 p : {a, b, c}) list.vertices.push_back({Vec3(p, 0), Vec2(0), color});
    auto start = std::uint32_t(list.indices.size());
    list.indices.insert(list.indices.end(), {first, first + 1, first + 2});
    Mat4 toClip = glm::ortho(0.f, float(Screen::Width()), 0.f, float(Screen::Height()), -1.f, 1.f);
    list.items.push_back({.firstIndex = start, .indexCount = 3, .transform = toClip});
}

}  // namespace

bool ShowcaseDirector::IsMirrored() const {
    return camera && camera->mirrored;
}

void ShowcaseDirector::SetMirrored(bool mirrored) {
    if (camera) camera->mirrored = mirrored;
}

PixelRect ShowcaseDirector::ButtonRect() const {
    float s = CanvasScale();
    float width = 560 * s, height = 170 * s;
    return {int(float(Screen::Width()) / 2 - width / 2), int(90 * s), int(width), int(height)};
}

void ShowcaseDirector::OnFrame() {
    float seconds = FrameTime::Delta();
    Drive(seconds);
    Burst(seconds);
    HandleButton();
}

void ShowcaseDirector::Drive(float seconds) {
    if (!cab) return;
    _travelled += Speed * seconds;
    if (_travelled > Loop) _travelled -= Loop;
    Vec3 position = cab->Position();
    position.z = _travelled;
    cab->SetPosition(position);
    float spin = glm::degrees(_travelled / ToyModels::WheelRadius);
    for (const Ref<SceneObject>& wheel : wheels)
        if (wheel) wheel->SetLocalEulerAngles({spin, 0, 0});
    if (camera) {
        camera->Owner().SetPosition(position + cameraOffset);
        camera->Owner().LookAt(position + Vec3(0, 0, lookAhead));
    }
    if (turntable) turntable->Rotate({0, 40 * seconds, 0});
    if (guide) {
        guide->points.clear();
        for (float ahead = 2.6f; ahead <= 44; ahead += 2) guide->AddPoint({position.x, 0.03f, position.z + ahead});
    }
}

void ShowcaseDirector::Burst(float seconds) {
    if (!bills || !cab) return;
    _burstTimer -= seconds;
    if (_burstTimer <= 0) {
        _burstTimer = 3;
        bills->Owner().SetPosition(cab->Position() + Vec3(0, 0.4f, 12));
        bills->Emit(bills->burst);
        _steerTimer = 0.55f;
    }
    // After the burst has risen, every bill flies into the cab.
    if (_steerTimer >= 0 && (_steerTimer -= seconds) < 0) _steerTimer = 0;
    if (_steerTimer != 0) return;
    Vec3 target = cab->Position() + Vec3(0, 1, 0);
    for (Particle& bill : bills->Particles()) {
        bill.position = Lerp(bill.position, target, Clamp01(seconds * 7));
        bill.velocity = Vec3(0);
        if (glm::length(bill.position - target) < 0.4f) bill.age = bill.lifetime;
    }
}

void ShowcaseDirector::HandleButton() {
    PixelRect rect = ButtonRect();
    Vec2 finger = Input::Position();
    bool inside = finger.x >= float(rect.x) && finger.x < float(rect.x + rect.width) && finger.y >= float(rect.y) &&
                  finger.y < float(rect.y + rect.height);
    if (Input::PressedThisFrame() && inside) _buttonHeld = true;
    if (Input::ReleasedThisFrame()) {
        if (_buttonHeld && inside) {
            SetMirrored(!IsMirrored());
            _toggles++;
        }
        _buttonHeld = false;
    }
}

void ShowcaseDirector::OnLateFrame() {
    DrawList2D& list = Graphics::Current().Overlay();
    list.Clear();
    DrawOverlay(list);
}

void ShowcaseDirector::DrawOverlay(DrawList2D& list) const {
    float s = CanvasScale();
    float top = float(Screen::Height());
    // The car picture in a white card, top left.
    Vec2 cardMin{40 * s, top - 430 * s}, cardMax{420 * s, top - 50 * s};
    AddRoundedRect(list, cardMin + Vec2(0, -10 * s), cardMax + Vec2(0, -10 * s), 40 * s,
                   Colors::Black.WithAlpha(0.18f));
    AddRoundedRect(list, cardMin, cardMax, 40 * s, palette::PanelWhite);
    if (picture) AddRoundedRect(list, cardMin + Vec2(18 * s), cardMax - Vec2(18 * s), 26 * s, Colors::White, picture);

    // The mirror button: thick, with a darker lower edge, and it sinks while held.
    PixelRect rect = ButtonRect();
    Vec2 min{float(rect.x), float(rect.y)}, max{float(rect.x + rect.width), float(rect.y + rect.height)};
    float lift = _buttonHeld ? 4 * s : 18 * s;
    Color face = IsMirrored() ? Color::Hex(0xff9f1c) : palette::ButtonGreen;
    AddRoundedRect(list, min, max - Vec2(0, 18 * s), 50 * s, face.Darker(0.3f));
    AddRoundedRect(list, min + Vec2(0, lift), max - Vec2(0, 18 * s - lift), 50 * s, face);
    // Two arrows pointing apart: the picture turns left for right.
    Vec2 centre = (min + max) * 0.5f + Vec2(0, lift / 2 - 9 * s);
    float arm = 120 * s, head = 46 * s, bar = 14 * s;
    for (float side : {-1.f, 1.f}) {
        Vec2 tip = centre + Vec2(side * arm, side * 22 * s);
        Vec2 along{side, 0};
        AddTriangle(list, tip, tip - along * head + Vec2(0, head * 0.6f), tip - along * head - Vec2(0, head * 0.6f),
                    palette::PanelWhite);
        Vec2 from = tip - along * head, to = centre + Vec2(-side * arm * 0.85f, side * 22 * s);
        Vec2 lo = glm::min(from, to) - Vec2(0, bar), hi = glm::max(from, to) + Vec2(0, bar);
        AddRoundedRect(list, lo, hi, bar, palette::PanelWhite);
    }
}
