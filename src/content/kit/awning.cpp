/*
 * Lays identical slices of sloping cloth and hanging valance side by side along x, changing the
 * paint from one to the next.
 */
#include "content/kit/awning.h"

#include <algorithm>

#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/render/mesh_kit.h"

using MeshKit::Pose;

namespace kit {

void AddAwning(Mesh& mesh, float x, float wide, float top, Color color) {
    const Shapes::Outline side = {{0.05f, top}, {0.05f, top - 0.14f}, {-1.4f, top - 0.72f}, {-1.4f, top - 0.56f}};
    const Shapes::Outline valance = {
        {-1.36f, top - 0.6f}, {-1.44f, top - 0.6f}, {-1.44f, top - 0.95f}, {-1.36f, top - 0.95f}};
    // Setting the lowest bit makes the count odd, so both outer stripes wear `color`. A width of
    // 3.2 gives 6, then 7 stripes of about 0.46.
    int stripes = std::max(3, int(wide / 0.5f)) | 1;
    float stripe = wide / float(stripes);
    for (int i = 0; i < stripes; i++) {
        Color paint = i % 2 ? palette::SignWhite : color;
        Mat4 at = Pose({x - wide / 2 + stripe * (float(i) + 0.5f), 0, 0});
        MeshKit::Append(mesh, {Shapes::Prism(side, stripe, paint), at});
        MeshKit::Append(mesh, {Shapes::Prism(valance, stripe, paint), at});
    }
}

}  // namespace kit
