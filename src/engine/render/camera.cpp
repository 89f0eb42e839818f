/*
 * Turns a camera's settings and its object's pose into matrices, pixel rectangles and rays, and
 * lists the camera with the graphics module. The conversions build on one another: the pixel
 * viewport gives the aspect, the aspect gives the projection, and projection times view takes
 * points to the screen or, inverted, pixels back into the world. Nothing is cached, so a changed
 * field counts from the next call.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/render/graphics.h"

Ref<Camera> Camera::Main() {
    if (!Engine::Exists()) return nullptr;
    Graphics& graphics = Engine::Module<Graphics>();
    for (Camera* camera : graphics.Cameras())
        if (camera->Owner().Tag() == "MainCamera") return camera;
    for (Camera* camera : graphics.DrawOrder())
        if (!camera->target) return camera;
    return nullptr;
}

PixelRect Camera::PixelViewport() const {
    int width = target ? target->Width() : Screen::Width();
    int height = target ? target->Height() : Screen::Height();
    // Edges are rounded and the size is their difference, so neighbours meet without gap or
    // overlap: on 101 pixels, a left half gets x 0 and width 51, a right half x 51 and width 50.
    auto at = [](float fraction, int size) { return int(std::lround(fraction * float(size))); };
    int x = at(viewport.x, width), y = at(viewport.y, height);
    return {x, y, at(viewport.x + viewport.width, width) - x, at(viewport.y + viewport.height, height) - y};
}

float Camera::Aspect() const {
    PixelRect pixels = PixelViewport();
    return pixels.width > 0 && pixels.height > 0 ? float(pixels.width) / float(pixels.height) : 1.f;
}

Mat4 Camera::ViewMatrix() const {
    // The camera's own pose without its scale: a scaled camera object must not stretch the picture.
    Mat4 pose = glm::translate(Mat4(1), Owner().Position()) * glm::mat4_cast(Owner().Rotation());
    return glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix(float aspect, float far) const {
    Mat4 matrix = projection == Projection::Perspective
                      ? glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, far)
                      : glm::orthoLH_NO(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                                        orthographicSize, nearClip, far);
    // Multiplied from the left, so it negates clip x after projecting and leaves depth and w
    // alone. It also reverses the winding of triangles on the screen.
    if (mirrored) matrix = glm::scale(Mat4(1), Vec3(-1, 1, 1)) * matrix;
    return matrix;
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    Vec4 clip = ViewProjection() * Vec4(world, 1);
    float depth = (ViewMatrix() * Vec4(world, 1)).z;
    // A point in the plane of a perspective camera has w 0 and cannot be divided; the middle of
    // the viewport stands in.
    if (clip.w == 0) return {0.5f, 0.5f, depth};
    Vec3 ndc = Vec3(clip) / clip.w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, depth};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    Vec3 point = WorldToViewport(world);
    PixelRect pixels = PixelViewport();
    return {float(pixels.x) + point.x * float(pixels.width), float(pixels.y) + point.y * float(pixels.height), point.z};
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    PixelRect pixels = PixelViewport();
    Vec2 ndc{pixels.width ? (pixel.x - float(pixels.x)) / float(pixels.width) * 2 - 1 : 0,
             pixels.height ? (pixel.y - float(pixels.y)) / float(pixels.height) * 2 - 1 : 0};
    Mat4 inverse = glm::inverse(ViewProjection());
    // Clip depth -1 is the near plane, so the ray starts there and not at the camera's position.
    Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
    Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    Vec3 from = Vec3(nearPoint) / nearPoint.w;
    Vec3 to = Vec3(farPoint) / farPoint.w;
    return {from, Normalized(to - from)};
}

void Camera::OnEnable() {
    Graphics::Current()._cameras.push_back(this);
}

void Camera::OnDisable() {
    if (Graphics* graphics = Graphics::Existing()) std::erase(graphics->_cameras, this);
}

Camera::~Camera() {
    if (Graphics* graphics = Graphics::Existing()) std::erase(graphics->_cameras, this);
}
