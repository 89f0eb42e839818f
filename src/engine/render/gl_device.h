#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/draw_2d.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/render_queue.h"

/// What lights and tints a camera's picture.
struct SceneLighting {
    Mat4 viewProjection{1};
    Vec3 cameraPosition{0};
    /// Towards the sun.
    Vec3 toSun = Axis::Up;
    Color sunColor = Colors::White;
    Color skyAmbient = Colors::White;
    Color groundAmbient = Colors::White;
    float shadowStrength = 0;
    bool shadows = false;
    Mat4 shadowMatrix{1};
    bool fog = false;
    Color fogColor;
    float fogStart = 0, fogEnd = 1;
};

/// The OpenGL ES 3 side of `Graphics`: shaders, GPU copies of meshes and textures, framebuffers, and the calls that
/// draw. Only the renderer sees it; it needs the context current for its whole life.
class GlDevice {
public:
    /// Throws when the context is missing or older than OpenGL ES 3.0.
    GlDevice();
    GlDevice(const GlDevice&) = delete;
    ~GlDevice();

    RenderStats& Stats() { return _stats; }
    /// Frees what `FreeWhatIsGone` frees, and samples long unused.
    void BeginFrame();
    /// Frees the GPU copies of meshes and textures that are gone.
    void FreeWhatIsGone();
    /// Meshes it holds copies of.
    int MeshCount() const { return int(_meshes.size()); }

    // Where drawing goes
    void BindWindow(int width, int height);
    /// A multisampled picture of that size, resolved by `FinishOffscreen`.
    void BindOffscreen(int width, int height);
    void FinishOffscreen();
    /// The plain picture that `FinishOffscreen` resolves into, to draw over it or instead of the samples.
    void BindResolvedOffscreen(int width, int height);
    /// Copies the last offscreen picture onto the window.
    void ShowOffscreen(int width, int height);
    /// The last offscreen picture, rows from the top.
    Image ReadOffscreen();
    /// Drawing goes to a multisampled surface for the part `drawn` of the target only, from its bottom left corner;
    /// answers the surface's size.
    std::pair<int, int> BindTarget(const Texture& target, PixelRect drawn);
    /// Resolves that part into its place in the target.
    void FinishTarget(const Texture& target, PixelRect drawn);
    void SetViewport(PixelRect viewport, bool scissor);
    void Clear(const Color* color, bool depth);

    // The sun's shadow map
    static constexpr int ShadowMapSize = 1152;
    /// Draws into the next map of the still scenery's depth, kept from frame to frame, cleared first if asked.
    void BeginSceneryShadows(const Mat4& lightViewProjection, bool clear);
    /// The next still scenery map becomes the one in use, and the old one the next.
    void SwapSceneryShadows();
    /// Draws into the shadow map, which starts as the still scenery's map in use.
    void BeginShadows(const Mat4& lightViewProjection);
    void DrawShadowCaster(const RenderItem& item);
    void EndShadows();

    // The world
    void BeginScene(const SceneLighting& lighting);
    /// `flip` when the picture is mirrored an odd number of times, so that fronts stay fronts.
    void Draw(const RenderItem& item, bool flip);
    /// Whether the device has its own copy of that mesh, so that the mesh's arrays may be let go.
    bool Holds(const Mesh& mesh) const;

    // Flat things over the world
    void DrawOverlay(const DrawList2D& list, int screenWidth, int screenHeight);

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> owner;
        std::uint32_t vao = 0, vertexBuffer = 0, indexBuffer = 0;
        std::int32_t indexCount = 0;
        bool used = false;
    };
    struct Program {
        std::uint32_t id = 0;
        std::unordered_map<std::string, std::int32_t> uniforms;
        /// The picture whose scene-wide uniforms it holds.
        int scene = 0;
        std::int32_t operator[](const char* name) const;
    };
    struct Framebuffers {
        std::uint32_t multisampled = 0, colour = 0, depth = 0, resolved = 0;
        int width = 0, height = 0;
        /// The frame it was last drawn into.
        int lastBound = 0;
    };
    /// When no camera has drawn into a render target for this many frames, the samples they draw into are let go.
    static constexpr int IdleTargetFrames = 120;

    Program Link(const char* vertex, const char* fragment, const std::vector<const char*>& uniforms,
                 const std::string& prefix = {});
    const Program& LitVariant(const Material& material);
    const GpuMesh& Upload(const RenderItem& item);
    void BindTexture(const Texture* texture, int unit);
    void SetMaterialState(const Material& material, bool flip);
    Framebuffers MakeFramebuffers(int width, int height, std::uint32_t colourTexture);
    void StartShadowPass(std::uint32_t framebuffer, const Mat4& lightViewProjection);
    void MakeOffscreen(int width, int height);
    void MakeMultisampled(Framebuffers& framebuffers);
    void FreeMultisampled(Framebuffers& framebuffers);
    void FreeFramebuffers(Framebuffers& framebuffers);
    /// The item's part of the mesh; answers the triangles drawn.
    int DrawMesh(const GpuMesh& mesh, const RenderItem& item);

    RenderStats _stats;
    /// By texture, light, shadows and fog; compiled when first needed.
    std::array<Program, 16> _litVariants;
    Program _shadow, _flat;
    int _scene = 0;
    std::uint32_t _whiteTexture = 0;
    std::uint32_t _shadowMap = 0, _shadowFramebuffer = 0;
    /// The still scenery's maps: the one in use and the next, drawn over a few frames while the other serves.
    std::array<std::uint32_t, 2> _sceneryShadowMaps{}, _sceneryShadowFramebuffers{};
    int _sceneryInUse = 0;
    std::unordered_map<const Mesh*, GpuMesh> _meshes;
    GpuMesh _stream;
    std::uint32_t _overlayVao = 0, _overlayVertices = 0, _overlayIndices = 0;
    /// Only the resolved side, on the target's texture.
    std::unordered_map<std::uint32_t, Framebuffers> _targets;
    Framebuffers _scratch;
    std::uint32_t _scratchTexture = 0;
    Framebuffers _offscreen;
    std::uint32_t _offscreenTexture = 0;
    std::vector<std::uint32_t> _releasedTextures;
    SceneLighting _lighting;
    int _frames = 0;
    std::uint32_t _generation = 0;
};
