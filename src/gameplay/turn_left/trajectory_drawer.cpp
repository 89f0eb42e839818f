/*
 * Samples the route into line points, sets the arrow at the end, and later fades both together.
 * Rebuild can run again after the route or length changes, while FadeOut works once per object.
 */
#include "gameplay/turn_left/trajectory_drawer.h"

#include "engine/path/path.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

void TrajectoryDrawer::OnCreate() {
    Rebuild();
}

void TrajectoryDrawer::Rebuild() {
    if (!route) return;
    const VertexPath& vertices = route->Vertices();
    const Vec3 up{0, Height, 0};
    if (line) {
        line->worldSpace = true;
        // Points are appended below, so the old ones have to go first or a second Rebuild would
        // double the line.
        line->points.clear();
        // A length of 10 gives 500 points, from distance 0 to 9.98; the arrow itself stands at 10.
        const int steps = int(_length / IterationStep);
        for (int i = 0; i < steps; i++) line->AddPoint(vertices.PointAtDistance(float(i) * IterationStep) + up);
    }
    if (arrow) {
        arrow->SetPosition(vertices.PointAtDistance(_length) + up);
        arrow->SetRotation(vertices.RotationAtDistance(_length));
    }
}

void TrajectoryDrawer::FadeOut() {
    if (_fadeOut) return;
    _fadeOut = true;
    if (line) {
        LineRenderer* ribbon = line.Get();
        Tweens::Value(ribbon, 1, 0, _fadeOutDuration, [ribbon](float alpha) {
            ribbon->gradient = Gradient(Colors::White.WithAlpha(alpha));
        }).SetDelay(_fadeOutDelay);
    }
    if (arrowPicture) {
        SpriteRenderer* picture = arrowPicture.Get();
        Tweens::Fade(
            picture, [picture] { return picture->color.a; }, [picture](float a) { picture->color.a = a; }, 0,
            _fadeOutDuration)
            .SetDelay(_fadeOutDelay);
    }
}
