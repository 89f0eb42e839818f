/*
 * Draws the engine's pictures with OpenGL ES 3: shadow maps first, then the lit scene into
 * multisampled framebuffers, then a flat 2D overlay. Meshes and textures go to the device when
 * they are first drawn, and their GL objects are freed at the start of a later frame, once their
 * owners are gone. A shadow pass runs from its begin call through the casters to its end call;
 * BeginScene then takes the lighting that the draws after it share. GL state persists between
 * calls, so each pass sets what it depends on and leaves much of it set.
 */
#include "engine/render/gl_device.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstring>

#include "engine/core/exceptions.h"
#include "engine/core/log.h"
#include "engine/render/texture_handles.h"

namespace {

// Every surface of the world: vertex colour × material colour × texture, lit by the sun and the sky, shaded by the
// shadow map, faded into the fog. Faces are flat, so the light is worked out per vertex; only the shadow and the fog
// are looked up per pixel. Each material's needs pick a variant, so an untextured, unlit or fogless surface pays for
// none of that.
const char* LitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel, uViewProjection, uShadowMatrix;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform vec3 uToSun, uSunColor, uSkyAmbient, uGroundAmbient;
uniform float uShadowOffset;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
out vec3 vAmbient;
out vec3 vSun;
out vec4 vShadow;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vColor = aColor * uColor;
    vUv = aUv;
    vWorld = world.xyz;
#ifdef LIT
    vec3 normal = normalize(uNormalMatrix * aNormal);
    vAmbient = mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5);
    float facing = dot(normal, uToSun);
    vSun = uSunColor * max(facing, 0.0);
    // Looking up the shadow a little off the surface keeps a surface from shadowing itself.
    vShadow = uShadowMatrix * vec4(world.xyz + normal * uShadowOffset, 1.0);
    // Faces turned from the sun are in their own shade already; the map must not darken them twice.
    if (facing <= 0.0) vShadow = vec4(-1.0);
#endif
    gl_Position = uViewProjection * world;
})";

const char* LitFragment = R"(
precision highp float;
precision highp sampler2DShadow;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uCameraPosition, uFogColor;
uniform float uShadowStrength, uFogStart, uFogEnd;
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
in vec3 vAmbient;
in vec3 vSun;
in vec4 vShadow;
out vec4 oColor;

void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
#ifdef LIT
    float sun = 1.0;
#ifdef SHADOWS
    // One filtered look compares the four nearest texels: the edge of a shadow is a ramp, not a staircase. A look
    // past the map's side lands on its outermost texels, which no caster covers, and a face turned from the sun looks
    // nearer than anything: both find the sun, with no test here.
    sun = mix(1.0 - uShadowStrength, 1.0, texture(uShadowMap, vShadow.xyz));
#endif
    color.rgb *= vAmbient + vSun * sun;
#endif
#ifdef FOG
    float fog = clamp((distance(vWorld, uCameraPosition) - uFogStart) / (uFogEnd - uFogStart), 0.0, 1.0);
    color.rgb = mix(color.rgb, uFogColor, fog * fog * (3.0 - 2.0 * fog));
#endif
    oColor = color;
})";

// Reads the position alone, at the same location as the lit shader, so one vertex array per mesh
// serves both passes.
const char* ShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel, uViewProjection;
void main() { gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0); })";

// Nothing to compute: depth is written without the shader's help, and the shadow framebuffers have
// no colour attachment.
const char* ShadowFragment = R"(#version 300 es
void main() {})";

// Locations 1 and 2 are uv and colour here, unlike in the lit shader. They match the overlay's own
// vertex array, not BindVertexLayout.
const char* FlatVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uTransform * vec4(aPosition, 1.0);
})";

// The grey weights add up to 1, so white stays white, while pure red becomes a grey of 0.299. The
// vertex colour is multiplied in afterwards and so keeps its tint on a grey texture.
const char* FlatFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
uniform bool uGreyscale;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    if (uGreyscale) texel.rgb = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)));
    oColor = texel * vColor;
})";

// The caller owns the shader returned. On failure the shader is deleted before the throw, and the
// driver's log, cut to what fits the buffer, goes into the message.
GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw Exception(fmt::format("A shader does not compile: {}", log));
    }
    return shader;
}

// The uniforms set this way are vec3, so alpha is dropped.
void SetColor(GLint location, Color color) {
    glUniform3f(location, color.r, color.g, color.b);
}

// Records the layout of Vertex in the bound vertex array, reading from the buffer bound to
// GL_ARRAY_BUFFER at this moment; both must be bound before the call. The numbers are the
// locations in LitVertex and have to change together with them. The packed normal must be declared
// with 4 components although the shader takes 3; being normalized, a stored 511 arrives as 1.0.
// Half-float colours arrive as they are, not squeezed into 0..1.
void BindVertexLayout() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, sizeof(Vertex), (void*)offsetof(Vertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_HALF_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, color));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, uv));
}

// Used for colour and depth alike: a framebuffer whose attachments differ in sample count is
// incomplete.
constexpr int Samples = 4;

/// Counts the devices made, so that textures can tell a handle of this one from a handle of one that is gone.
std::uint32_t deviceGenerations = 0;

/// Forgets a handle that an earlier device made: it is not ours to use or to free.
void Adopt(const Texture& texture, std::uint32_t generation) {
    // With the handle back at 0, BindTexture and BindTarget make a new GL texture. The old number
    // is not deleted, since in this context it may by now name something else.
    if (texture.DeviceGeneration() == generation) return;
    texture.DeviceHandle() = 0;
    texture.DeviceVersion() = 0;
    texture.DeviceGeneration() = generation;
}

}  // namespace

// GL ignores uniform calls with location -1. That lets LitVariant set the whole list of uniforms
// on a variant whose defines left some of them out.
std::int32_t GlDevice::Program::operator[](const char* name) const {
    auto found = uniforms.find(name);
    return found == uniforms.end() ? -1 : found->second;
}

// Needs a current context on the calling thread. The shadow and flat programs are linked at once;
// the lit variants wait for the first material that needs them.
GlDevice::GlDevice() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // glGetString gives null when no context is current, which makes it the test for one.
    if (!version) throw Exception("No OpenGL ES context is current");
    int major = 0;
    // A version string such as "OpenGL ES 3.2" yields 3. One that does not begin with "OpenGL ES",
    // as on a desktop context, matches nothing and is refused as well.
    if (std::sscanf(version, "OpenGL ES %d", &major) != 1 || major < 3)
        throw Exception(fmt::format("OpenGL ES 3.0 or later is needed; this context is \"{}\"", version));

    _shadow = Link(ShadowVertex, ShadowFragment, {"uModel", "uViewProjection"});
    _flat = Link(FlatVertex, FlatFragment, {"uTransform", "uTexture", "uGreyscale"});

    glGenTextures(1, &_whiteTexture);
    glBindTexture(GL_TEXTURE_2D, _whiteTexture);
    // Multiplying by white changes nothing, so an overlay item without a texture shows its plain
    // vertex colours through the same shader.
    std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps, and with the single level made here the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Three maps of the same size and format: the one the scene samples, and two for still scenery
    // that take turns. They must stay alike, because BeginShadows copies depth from one to
    // another, and GL refuses a depth copy between different formats.
    for (auto [map, framebuffer] : {std::pair{&_shadowMap, &_shadowFramebuffer},
                                    {&_sceneryShadowMaps[0], &_sceneryShadowFramebuffers[0]},
                                    {&_sceneryShadowMaps[1], &_sceneryShadowFramebuffers[1]}}) {
        glGenTextures(1, map);
        glBindTexture(GL_TEXTURE_2D, *map);
        // Sixteen bits of depth are millimetres across the map's depth, far finer than the offset that keeps
        // surfaces from shadowing themselves, at half the memory of 24 (which takes 32).
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, ShadowMapSize, ShadowMapSize);
        // Compare mode is what a sampler2DShadow needs: the lookup returns the outcome of a
        // comparison instead of a depth. With GL_LEQUAL it is 1, sunlit, where the point is no
        // farther from the light than the stored depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, *framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, *map, 0);
        // Only depth is attached, so drawing and reading colour are switched off.
        GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw Exception("The shadow map cannot be drawn into on this device");
        // Starts the maps at the far depth, so one that is copied or sampled before a caster was
        // drawn into it shows no shadow. The depth mask comes first because glClear obeys it.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    // The stream's buffers get their data later, in Upload. The vertex array remembers the buffer
    // names and the layout, not the contents, so refilling the same buffers needs no new setup.
    glGenVertexArrays(1, &_stream.vao);
    glGenBuffers(1, &_stream.vertexBuffer);
    glGenBuffers(1, &_stream.indexBuffer);
    glBindVertexArray(_stream.vao);
    glBindBuffer(GL_ARRAY_BUFFER, _stream.vertexBuffer);
    // The index buffer binding is part of the bound vertex array, which is why the array has to be
    // bound first. The vertex buffer reaches it through the attribute pointers instead.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _stream.indexBuffer);
    BindVertexLayout();

    glGenVertexArrays(1, &_overlayVao);
    glGenBuffers(1, &_overlayVertices);
    glGenBuffers(1, &_overlayIndices);
    glBindVertexArray(_overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, _overlayVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _overlayIndices);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), (void*)offsetof(Vertex2D, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), (void*)offsetof(Vertex2D, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), (void*)offsetof(Vertex2D, color));
    // Leaves no vertex array bound, so that a later index buffer binding cannot land in the
    // overlay's.
    glBindVertexArray(0);

    // Counted up before use, so the first device is generation 1, while 0 is what the destructor
    // sets when the device goes.
    _generation = ++deviceGenerations;
    TextureHandles::SetGeneration(_generation);
    // A texture that dies only queues its handle; the GL call waits for FreeWhatIsGone. The lambda
    // holds this, so the destructor has to take it back.
    TextureHandles::SetReleaser([this](std::uint32_t handle) { _releasedTextures.push_back(handle); });
    Log::Info("Drawing with {} on {}", version, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

// The context must still be current here. The releaser goes first, so that a texture dying later
// does not call into a destroyed device.
GlDevice::~GlDevice() {
    TextureHandles::SetReleaser({});
    TextureHandles::SetGeneration(0);
    // Run for its cleaning up: it deletes the textures still queued for release and the meshes
    // whose owners are gone. What is left in the maps is freed below.
    BeginFrame();
    for (auto& [mesh, gpu] : _meshes) {
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteBuffers(1, &gpu.indexBuffer);
    }
    for (auto& [handle, framebuffers] : _targets) FreeFramebuffers(framebuffers);
    FreeFramebuffers(_offscreen);
    glDeleteTextures(1, &_offscreenTexture);
    FreeFramebuffers(_scratch);
    glDeleteTextures(1, &_scratchTexture);
    glDeleteVertexArrays(1, &_stream.vao);
    glDeleteBuffers(1, &_stream.vertexBuffer);
    glDeleteBuffers(1, &_stream.indexBuffer);
    glDeleteVertexArrays(1, &_overlayVao);
    glDeleteBuffers(1, &_overlayVertices);
    glDeleteBuffers(1, &_overlayIndices);
    glDeleteFramebuffers(1, &_shadowFramebuffer);
    glDeleteTextures(1, &_shadowMap);
    glDeleteFramebuffers(2, _sceneryShadowFramebuffers.data());
    glDeleteTextures(2, _sceneryShadowMaps.data());
    glDeleteTextures(1, &_whiteTexture);
    // Variants that were never needed still have id 0, which GL ignores when deleting.
    for (Program& variant : _litVariants) glDeleteProgram(variant.id);
    for (Program* program : {&_shadow, &_flat}) glDeleteProgram(program->id);
}

// The prefix goes in front of both sources. A GLSL version line must come before everything else,
// so a source that carries its own takes an empty prefix, and the lit sources, which have none,
// get it from LitVariant.
GlDevice::Program GlDevice::Link(const char* vertex, const char* fragment, const std::vector<const char*>& uniforms,
                                 const std::string& prefix) {
    Program program;
    program.id = glCreateProgram();
    std::string vertexText = prefix + vertex, fragmentText = prefix + fragment;
    GLuint shaders[2] = {Compile(GL_VERTEX_SHADER, vertexText.c_str()),
                         Compile(GL_FRAGMENT_SHADER, fragmentText.c_str())};
    for (GLuint shader : shaders) glAttachShader(program.id, shader);
    glLinkProgram(program.id);
    // An attached shader is only marked for deletion here and goes when its program does, so no
    // one has to keep the two ids.
    for (GLuint shader : shaders) glDeleteShader(shader);
    GLint ok = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program.id, sizeof log, nullptr, log);
        throw Exception(fmt::format("A shader program does not link: {}", log));
    }
    // Locations are looked up once, after linking, because they do not exist before. A name
    // missing from this list reads as -1 in operator[], and setting it then has no effect.
    for (const char* name : uniforms) program.uniforms[name] = glGetUniformLocation(program.id, name);
    return program;
}

// Call once a frame, before drawing: the statistics start over and the frame number that ages the
// scratch framebuffer moves on.
void GlDevice::BeginFrame() {
    _stats = {};
    FreeWhatIsGone();
    // Pictures drawn once, or rarely, do not keep four samples a pixel waiting for the next time.
    if (_scratch.multisampled && _frames - _scratch.lastBound > IdleTargetFrames) {
        // FreeFramebuffers also sets the size to 0, so the next BindTarget finds the scratch too
        // small and makes it again.
        FreeFramebuffers(_scratch);
        glDeleteTextures(1, &_scratchTexture);
        _scratchTexture = 0;
    }
    ++_frames;
}

// Handles are deleted between frames, not while a picture that may use them is being drawn. The
// exchange empties the queue before the loop, so a handle is not deleted twice.
void GlDevice::FreeWhatIsGone() {
    for (std::uint32_t handle : std::exchange(_releasedTextures, {})) {
        // A render target has a framebuffer around its texture. It goes along with it, or the map
        // would offer a stale framebuffer to a later texture that is given the same number.
        if (auto target = _targets.find(handle); target != _targets.end()) {
            FreeFramebuffers(target->second);
            _targets.erase(target);
        }
        glDeleteTextures(1, &handle);
    }
    // Meshes nobody holds any more give their buffers back at once: a street's scenery goes in one frame and the next
    // street's arrives in the few after it, and the two need not be on the device together.
    std::erase_if(_meshes, [](auto& entry) {
        const GpuMesh& gpu = entry.second;
        if (!gpu.owner.expired()) return false;
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteBuffers(1, &gpu.indexBuffer);
        return true;
    });
}

// Makes a pair: multisampled renderbuffers to draw into, and a plain framebuffer around the
// caller's texture to resolve into. Before sampling or reading the picture, the first has to be
// blitted into the second. The texture still belongs to the caller, so freeing the pair does not
// delete it.
GlDevice::Framebuffers GlDevice::MakeFramebuffers(int width, int height, std::uint32_t colourTexture) {
    Framebuffers framebuffers{.width = width, .height = height};
    MakeMultisampled(framebuffers);
    glGenFramebuffers(1, &framebuffers.resolved);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers.resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colourTexture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Exception(fmt::format("Cannot resolve a {} x {} picture on this device", width, height));
    return framebuffers;
}

// Takes the size from the struct, which must be filled in first. Renderbuffers will do because
// these samples are never read by a shader, only resolved. The new multisampled framebuffer stays
// bound.
void GlDevice::MakeMultisampled(Framebuffers& framebuffers) {
    const int width = framebuffers.width, height = framebuffers.height;
    glGenFramebuffers(1, &framebuffers.multisampled);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers.multisampled);
    glGenRenderbuffers(1, &framebuffers.colour);
    glBindRenderbuffer(GL_RENDERBUFFER, framebuffers.colour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, framebuffers.colour);
    glGenRenderbuffers(1, &framebuffers.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, framebuffers.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, framebuffers.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Exception(fmt::format("Cannot draw into a {} x {} picture on this device", width, height));
}

// Deleting 0 does nothing in GL, so this also works on a target's entry, which has no samples of
// its own. The ids are zeroed because other code takes a non-zero one as live.
void GlDevice::FreeMultisampled(Framebuffers& framebuffers) {
    glDeleteFramebuffers(1, &framebuffers.multisampled);
    glDeleteRenderbuffers(1, &framebuffers.colour);
    glDeleteRenderbuffers(1, &framebuffers.depth);
    framebuffers.multisampled = framebuffers.colour = framebuffers.depth = 0;
}

void GlDevice::FreeFramebuffers(Framebuffers& framebuffers) {
    FreeMultisampled(framebuffers);
    glDeleteFramebuffers(1, &framebuffers.resolved);
    framebuffers = {};
}

// Framebuffer 0 is the window's own.
void GlDevice::BindWindow(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

// Keeps the picture while the size stays the same. Another size throws texture and framebuffers
// away together, since storage made with glTexStorage2D cannot be resized, and the new picture
// starts undefined.
void GlDevice::MakeOffscreen(int width, int height) {
    if (_offscreen.width != width || _offscreen.height != height) {
        FreeFramebuffers(_offscreen);
        glDeleteTextures(1, &_offscreenTexture);
        glGenTextures(1, &_offscreenTexture);
        glBindTexture(GL_TEXTURE_2D, _offscreenTexture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        _offscreen = MakeFramebuffers(width, height, _offscreenTexture);
    }
}

void GlDevice::BindOffscreen(int width, int height) {
    MakeOffscreen(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _offscreen.multisampled);
    glViewport(0, 0, width, height);
}

// Binds the picture without samples, for drawing that needs no smoothing. FinishOffscreen
// overwrites all of that picture, so whatever should lie over the scene has to be drawn here after
// it.
void GlDevice::BindResolvedOffscreen(int width, int height) {
    MakeOffscreen(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _offscreen.resolved);
    glViewport(0, 0, width, height);
}

// Averages the samples into the texture. Source and destination rectangles are identical, as GL ES
// demands when resolving.
void GlDevice::FinishOffscreen() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _offscreen.multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _offscreen.resolved);
    glBlitFramebuffer(0, 0, _offscreen.width, _offscreen.height, 0, 0, _offscreen.width, _offscreen.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Copies the resolved picture, so FinishOffscreen has to come first for the latest samples to
// show. With no samples left to resolve, the two sizes may differ and the picture is stretched,
// taking the nearest pixel.
void GlDevice::ShowOffscreen(int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _offscreen.resolved);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _offscreen.width, _offscreen.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads the resolved picture and makes the CPU wait until the device has finished drawing it.
Image GlDevice::ReadOffscreen() {
    Image image(_offscreen.width, _offscreen.height);
    glBindFramebuffer(GL_FRAMEBUFFER, _offscreen.resolved);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL reads from the bottom row up; images start at the top.
    std::size_t row = std::size_t(image.width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from both ends towards the middle, in place. With 5 rows, 0 trades with 4 and 1
    // with 3, while row 2 stays where it is.
    for (int y = 0; y < image.height / 2; y++) {
        std::uint8_t* top = &image.rgba[std::size_t(y) * row];
        std::uint8_t* bottom = &image.rgba[std::size_t(image.height - 1 - y) * row];
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    // The picture is opaque, whatever alpha the blending left behind.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

// Makes the target's texture and framebuffer on first use, then binds the shared scratch
// framebuffer instead of the target. The camera draws at the scratch's corner, and FinishTarget
// moves the result to its place. Returned is the scratch's size, which may exceed the part drawn;
// the viewport is left for the caller to set.
std::pair<int, int> GlDevice::BindTarget(const Texture& target, PixelRect drawn) {
    Adopt(target, _generation);
    std::uint32_t& handle = target.DeviceHandle();
    if (!handle) {
        glGenTextures(1, &handle);
        glBindTexture(GL_TEXTURE_2D, handle);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, target.Width(), target.Height());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Only the resolving side is made; the multisampled ids stay 0, because the samples come
        // from the scratch.
        Framebuffers framebuffers{.width = target.Width(), .height = target.Height()};
        glGenFramebuffers(1, &framebuffers.resolved);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers.resolved);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw Exception(
                fmt::format("Cannot draw into a {} x {} picture on this device", target.Width(), target.Height()));
        _targets[handle] = framebuffers;
        target.DeviceVersion() = target.Version();
    }
    // A camera draws its part of a picture into samples of that part's size only, so a large picture drawn a piece
    // at a time never holds four samples for each of its pixels.
    const int width = std::max(1, drawn.width), height = std::max(1, drawn.height);
    if (_scratch.width < width || _scratch.height < height) {
        // Each side grows on its own and does not shrink here: after 800 x 200, a request for 400
        // x 600 makes 800 x 600. Cameras of different shapes then settle on one scratch instead of
        // remaking it in turns.
        const int grownWidth = std::max(width, _scratch.width), grownHeight = std::max(height, _scratch.height);
        FreeFramebuffers(_scratch);
        glDeleteTextures(1, &_scratchTexture);
        glGenTextures(1, &_scratchTexture);
        glBindTexture(GL_TEXTURE_2D, _scratchTexture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, grownWidth, grownHeight);
        _scratch = MakeFramebuffers(grownWidth, grownHeight, _scratchTexture);
    }
    // Marks the scratch as used in this frame, which BeginFrame compares with the frame count.
    _scratch.lastBound = _frames;
    glBindFramebuffer(GL_FRAMEBUFFER, _scratch.multisampled);
    return {_scratch.width, _scratch.height};
}

void GlDevice::FinishTarget(const Texture& target, PixelRect drawn) {
    // Throws for a target that BindTarget has not prepared.
    const Framebuffers& framebuffers = _targets.at(target.DeviceHandle());
    const int width = std::min(drawn.width, _scratch.width), height = std::min(drawn.height, _scratch.height);
    if (width <= 0 || height <= 0) return;
    // A blit obeys the scissor rectangle, and one left over from the camera would cut the copy.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _scratch.multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _scratch.resolved);
    // Two copies are needed: GL ES resolves samples only between identical rectangles, so the
    // first stays at the corner of the scratch and the second, now without samples, moves the
    // picture to the camera's place in the target.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _scratch.resolved);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers.resolved);
    glBlitFramebuffer(0, 0, width, height, drawn.x, drawn.y, drawn.x + width, drawn.y + height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void GlDevice::SetViewport(PixelRect viewport, bool scissor) {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // The viewport alone does not limit a clear. With the scissor on, a camera that fills part of
    // the picture also clears just that part.
    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

// A null colour keeps the colours already there; with depth false as well nothing happens. The
// scissor rectangle still applies.
void GlDevice::Clear(const Color* color, bool depth) {
    GLbitfield mask = 0;
    if (color) {
        glClearColor(color->r, color->g, color->b, 1);
        // glClear obeys the write masks, and materials and the overlay turn depth writes off.
        // Without setting them again here, the clear would silently leave old depth behind.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask) glClear(mask);
}

// Shared by the scenery maps and the final one. It does not clear, so the caller must already have
// put cleared or copied depth into the whole map, its border included.
void GlDevice::StartShadowPass(std::uint32_t framebuffer, const Mat4& lightViewProjection) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    // The outermost texels keep the far depth they were cleared to: a look past the map's side, which the side
    // clamps to, finds no caster there.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, ShadowMapSize - 2, ShadowMapSize - 2);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // Casters are drawn from both sides: closed or not, mirrored or not, they throw the same shadow.
    glDisable(GL_CULL_FACE);
    // Pushes the casters' depth a little away from the light, more so on steep faces, so that a
    // lit surface does not lose the comparison with its own stored depth.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4.f);
    glUseProgram(_shadow.id);
    glUniformMatrix4fv(_shadow["uViewProjection"], 1, GL_FALSE, &lightViewProjection[0][0]);
}

// Draws into the scenery map not in use, so BeginShadows can go on copying from the finished one
// meanwhile. Without clear, the casters add to what the map holds, which lets it be filled over
// several calls.
void GlDevice::BeginSceneryShadows(const Mat4& lightViewProjection, bool clear) {
    const std::uint32_t framebuffer = _sceneryShadowFramebuffers[1 - _sceneryInUse];
    if (clear) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        // The border must be cleared too, hence no scissor until StartShadowPass sets it.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    StartShadowPass(framebuffer, lightViewProjection);
}

void GlDevice::SwapSceneryShadows() {
    // Flips between 0 and 1. Call it once the map being drawn is complete, since the next
    // BeginShadows copies from it.
    _sceneryInUse = 1 - _sceneryInUse;
}

// The copy replaces the whole map, so last time's moving casters vanish without a clear. The
// matrix has to be the one the scenery was drawn with, or the two sets of depth would not line up
// in the one map.
void GlDevice::BeginShadows(const Mat4& lightViewProjection) {
    // Copying the still scenery's depth costs a fraction of drawing it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _sceneryShadowFramebuffers[_sceneryInUse]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _shadowFramebuffer);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, ShadowMapSize, ShadowMapSize, 0, 0, ShadowMapSize, ShadowMapSize, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    StartShadowPass(_shadowFramebuffer, lightViewProjection);
}

// Call between a begin and EndShadows, with the shadow program still in use. DrawMesh counts the
// same triangles in the general totals too, so the shadow figures are a part of those and not an
// addition.
void GlDevice::DrawShadowCaster(const RenderItem& item) {
    const GpuMesh& mesh = Upload(item);
    glUniformMatrix4fv(_shadow["uModel"], 1, GL_FALSE, &item.model[0][0]);
    const int triangles = DrawMesh(mesh, item);
    _stats.shadowDrawCalls++;
    _stats.shadowTriangles += triangles;
}

// Takes back the scissor and the offset, which would otherwise cut and shift the scene. The
// framebuffer, viewport and culling stay as the shadow pass left them, for the next pass to set.
void GlDevice::EndShadows() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0, 0);
}

void GlDevice::BeginScene(const SceneLighting& lighting) {
    _lighting = lighting;
    // A new number makes the uniforms of the lit variants out of date; LitVariant refreshes one
    // when it is next used. Changing _lighting without this step would leave old values in the
    // programs.
    _scene++;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The shadow map stays on unit 1 for the whole scene while material textures change on unit 0.
    // Unit 0 is made active again because later binds act on the active unit.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    glActiveTexture(GL_TEXTURE0);
}

const GlDevice::Program& GlDevice::LitVariant(const Material& material) {
    bool lit = material.lit, shadows = lit && material.receiveShadows && _lighting.shadows;
    // One bit per feature makes the index: textured and lit with fog but no shadows is 1 + 2 + 8 =
    // 11. Shadows imply lit, so bit 4 does not occur without bit 2.
    int key = (material.texture ? 1 : 0) | (lit ? 2 : 0) | (shadows ? 4 : 0) | (material.fog && _lighting.fog ? 8 : 0);
    Program& program = _litVariants[key];
    // Linked when first needed, so that frame pays for the compiling. Id 0 marks a variant not
    // made yet.
    if (!program.id) {
        std::string prefix = "#version 300 es\n";
        for (auto [bit, name] : {std::pair{1, "TEXTURED"}, {2, "LIT"}, {4, "SHADOWS"}, {8, "FOG"}})
            if (key & bit) prefix += fmt::format("#define {}\n", name);
        program = Link(LitVertex, LitFragment,
                       {"uModel", "uViewProjection", "uShadowMatrix", "uNormalMatrix", "uShadowOffset", "uTexture",
                        "uShadowMap", "uColor", "uToSun", "uSunColor", "uSkyAmbient", "uGroundAmbient",
                        "uCameraPosition", "uFogColor", "uShadowStrength", "uFogStart", "uFogEnd"},
                       prefix);
    }
    // Has to come before the uniforms below and those in Draw: glUniform calls go to the program
    // in use.
    glUseProgram(program.id);
    if (program.scene != _scene) {
        // What is the same for the whole picture goes to each variant once, when it is first used in it.
        program.scene = _scene;
        const SceneLighting& scene = _lighting;
        glUniformMatrix4fv(program["uViewProjection"], 1, GL_FALSE, &scene.viewProjection[0][0]);
        glUniformMatrix4fv(program["uShadowMatrix"], 1, GL_FALSE, &scene.shadowMatrix[0][0]);
        glUniform3fv(program["uToSun"], 1, &scene.toSun[0]);
        SetColor(program["uSunColor"], scene.sunColor);
        SetColor(program["uSkyAmbient"], scene.skyAmbient);
        SetColor(program["uGroundAmbient"], scene.groundAmbient);
        glUniform3fv(program["uCameraPosition"], 1, &scene.cameraPosition[0]);
        SetColor(program["uFogColor"], scene.fogColor);
        glUniform1f(program["uFogStart"], scene.fogStart);
        // The shader divides by end minus start. With both at 40 the end becomes 40.01, a sharp
        // edge of fog instead of a division by zero.
        glUniform1f(program["uFogEnd"], std::max(scene.fogEnd, scene.fogStart + 0.01f));
        glUniform1f(program["uShadowStrength"], scene.shadowStrength);
        // The texel of the shadow map in world units, from its matrix: the offset that hides acne.
        float texelWorld = 1.f / (glm::length(Vec3(scene.shadowMatrix[0])) * ShadowMapSize);
        glUniform1f(program["uShadowOffset"], texelWorld * 1.5f);
        // These match the units that BeginScene and Draw bind to.
        glUniform1i(program["uTexture"], 0);
        glUniform1i(program["uShadowMap"], 1);
    }
    return program;
}

// Sets culling, blending, depth writes and offset afresh for each item, so the order in which
// materials come does not matter. Flip is for pictures whose winding is reversed, as a mirrored
// camera's is.
void GlDevice::SetMaterialState(const Material& material, bool flip) {
    if (material.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    // Space is left-handed, so a front seen by the camera runs clockwise on the screen; a mirror reverses that.
    glFrontFace(flip ? GL_CCW : GL_CW);
    switch (material.blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case BlendMode::Transparent:
            glEnable(GL_BLEND);
            // Colour blends by straight alpha, but alpha has its own factors so that it adds up as
            // coverage: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where the colour factors would
            // give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // See-through surfaces are still tested against depth but do not write it, or a nearer
            // one drawn first would hide those behind it.
            glDepthMask(GL_FALSE);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Light is added in proportion to alpha and nothing behind is dimmed, so the order of
            // additive items among themselves makes no difference.
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
    if (material.depthBias) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Negative values pull the surface towards the camera, so one lying flat on another wins
        // the depth test. A bias of 2 gives -2 units on top of the slope's share.
        glPolygonOffset(-1.f, -float(material.depthBias));
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

void GlDevice::Draw(const RenderItem& item, bool flip) {
    const Material& material = *item.material;
    const GpuMesh& mesh = Upload(item);
    SetMaterialState(material, flip);
    const Program& program = LitVariant(material);
    glUniformMatrix4fv(program["uModel"], 1, GL_FALSE, &item.model[0][0]);
    // The inverse transpose keeps normals upright under uneven scale: stretching x by 2 halves a
    // normal's x, as the flatter slope needs. The shader restores the length. A model scaled to 0
    // along an axis has no inverse.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix3fv(program["uNormalMatrix"], 1, GL_FALSE, &normalMatrix[0][0]);
    glUniform4f(program["uColor"], material.color.r, material.color.g, material.color.b, material.color.a);
    // Without a texture the variant has no lookup, so whatever is still bound to unit 0 does no
    // harm.
    if (material.texture) BindTexture(material.texture.get(), 0);
    DrawMesh(mesh, item);
}

// An index count of 0 means the whole mesh, and a transient item is drawn whole whatever its range
// says. The range is cut to the mesh: with 300 indices, first 270 and count 60 draws 30 indices,
// 10 triangles. Returns the number of triangles drawn.
int GlDevice::DrawMesh(const GpuMesh& mesh, const RenderItem& item) {
    std::int32_t first = 0, count = mesh.indexCount;
    if (item.indexCount && !item.transient) {
        first = std::int32_t(std::min<std::uint32_t>(item.firstIndex, std::uint32_t(mesh.indexCount)));
        count = std::int32_t(std::min<std::uint32_t>(item.indexCount, std::uint32_t(mesh.indexCount - first)));
    }
    if (count <= 0) return 0;
    glBindVertexArray(mesh.vao);
    // The start is a byte offset into the bound index buffer, not a pointer: index 6 is byte 24.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, (void*)(std::uintptr_t(first) * sizeof(std::uint32_t)));
    _stats.drawCalls++;
    _stats.triangles += count / 3;
    return count / 3;
}

// Tells whether drawing this mesh needs no upload. Comparing the locked owner rules out an entry
// left by a dead mesh that had the same address.
bool GlDevice::Holds(const Mesh& mesh) const {
    auto found = _meshes.find(&mesh);
    return found != _meshes.end() && found->second.vao && found->second.owner.lock().get() == &mesh;
}

// Returns the buffers to draw from, filling them if needed. A lasting mesh goes up once and is
// found by address afterwards, so later changes to its vertices do not reach the device. Transient
// meshes share one set of buffers and replace its contents, so each must be drawn before the next
// is uploaded.
const GlDevice::GpuMesh& GlDevice::Upload(const RenderItem& item) {
    const Mesh& mesh = *item.mesh;
    if (item.transient) {
        glBindVertexArray(_stream.vao);
        // The vertex buffer is bound by hand because a vertex array does not restore
        // GL_ARRAY_BUFFER; the index buffer came back with the array.
        glBindBuffer(GL_ARRAY_BUFFER, _stream.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)),
                     mesh.indices.data(), GL_STREAM_DRAW);
        _stream.indexCount = std::int32_t(mesh.indices.size());
        return _stream;
    }
    // A mesh not seen before gets an empty entry, whose vao of 0 leads to the upload below.
    GpuMesh& gpu = _meshes[&mesh];
    // A mesh at the address of one that died is another mesh.
    if (gpu.vao && gpu.owner.lock() != item.mesh) {
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteBuffers(1, &gpu.indexBuffer);
        gpu = {};
    }
    if (!gpu.vao) {
        // A weak reference: the device does not keep the mesh alive, and FreeWhatIsGone notices
        // when it has expired.
        gpu.owner = item.mesh;
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        BindVertexLayout();
        gpu.indexCount = std::int32_t(mesh.indices.size());
    }
    return gpu;
}

// Binds the texture to the unit and first brings the device's copy up to date if its version lags
// behind. Null binds white.
void GlDevice::BindTexture(const Texture* texture, int unit) {
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    if (!texture) {
        glBindTexture(GL_TEXTURE_2D, _whiteTexture);
        return;
    }
    Adopt(*texture, _generation);
    std::uint32_t& handle = texture->DeviceHandle();
    if (texture->IsRenderTarget()) {
        // Not drawn into yet: it shows as nothing rather than as garbage, and is noted as wanted.
        if (!handle) texture->MarkWanted();
        glBindTexture(GL_TEXTURE_2D, handle ? handle : _whiteTexture);
        return;
    }
    // Whether the texture was on the device before this call. Storage that is new needs the whole
    // picture, so the update by regions is out of the question for it.
    const bool made = handle != 0;
    if (!made) glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    if (texture->DeviceVersion() == texture->Version()) return;
    if (made && texture->OnDeviceOnly()) {
        // Only what was written since goes up: the rest of the pixels are on the device already, and only there.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (const Texture::Region& region : texture->PendingRegions())
            glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.pixels.width, region.pixels.height,
                            region.pixels.IsCoverage() ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, region.pixels.rgba.data());
        if (texture->HasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
        texture->MarkUploaded();
        return;
    }
    const Image& image = texture->Pixels();
    // GL expects rows to start at multiples of 4 bytes by default. Coverage has one byte a texel,
    // so a row 5 wide would be read as 8 and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Given null, GL reserves the storage and leaves its contents undefined.
    const void* pixels = image.IsEmpty() ? nullptr : image.rgba.data();
    // One byte a texel for coverage, read back as white of that alpha, so that it draws as the same picture in RGBA
    // would.
    const GLint layout = image.IsCoverage() ? GL_R8 : GL_RGBA8;
    const GLenum format = image.IsCoverage() ? GL_RED : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, layout, image.width, image.height, 0, format, GL_UNSIGNED_BYTE, pixels);
    if (texture->HasMipmaps() && !image.IsEmpty()) {
        // The smaller levels are made here, not by the driver: a software one makes them by drawing, which in the
        // middle of a picture stalls the frame for tens of milliseconds.
        const Image* above = &image;
        Image level;
        // Goes on until both sides are 1: a mipmap filter needs the full chain, or the texture
        // counts as incomplete.
        for (int index = 1; above->width > 1 || above->height > 1; index++) {
            level = above->HalfSize();
            glTexImage2D(GL_TEXTURE_2D, index, layout, level.width, level.height, 0, format, GL_UNSIGNED_BYTE,
                         level.rgba.data());
            above = &level;
        }
    }
    if (image.IsCoverage()) {
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        // A stored 255 in the red channel is sampled as (1, 1, 1, 1) and a 0 as (1, 1, 1, 0), so
        // the vertex colour gives the tint and the texel its opacity.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else {
        // Swizzles stay with the handle, so a texture that held coverage before must have them put
        // back for RGBA.
        for (auto [channel, from] : {std::pair{GL_TEXTURE_SWIZZLE_R, GL_RED},
                                     {GL_TEXTURE_SWIZZLE_G, GL_GREEN},
                                     {GL_TEXTURE_SWIZZLE_B, GL_BLUE},
                                     {GL_TEXTURE_SWIZZLE_A, GL_ALPHA}})
            glTexParameteri(GL_TEXTURE_2D, channel, from);
    }
    bool linear = texture->Filter() == TextureFilter::Linear;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    texture->HasMipmaps() ? (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                                          : (linear ? GL_LINEAR : GL_NEAREST));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    texture->MarkUploaded();
}

// Draws into whatever framebuffer is bound. The vertices and indices go up once for the whole
// list, and the items then pick their runs from them in order.
void GlDevice::DrawOverlay(const DrawList2D& list, int screenWidth, int screenHeight) {
    if (list.items.empty()) return;
    // The complete state the overlay needs, kept in one place because it is set again after each
    // custom hook, which may leave other programs, arrays or depth settings behind. The scissor is
    // missing on purpose of order: the items set it themselves.
    auto prepare = [&] {
        glBindVertexArray(_overlayVao);
        glUseProgram(_flat.id);
        glUniform1i(_flat["uTexture"], 0);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glViewport(0, 0, screenWidth, screenHeight);
    };
    // Must run before the uploads, since the index data goes to the buffer of the bound vertex
    // array.
    prepare();
    glBindBuffer(GL_ARRAY_BUFFER, _overlayVertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(Vertex2D)), list.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.indices.size() * sizeof(std::uint32_t)), list.indices.data(),
                 GL_STREAM_DRAW);
    for (const Draw2DItem& item : list.items) {
        if (item.custom) {
            item.custom();
            prepare();
            continue;
        }
        // A run beyond the uploaded indices is left out: first 90 with count 30 does not fit into
        // 100.
        if (item.indexCount == 0 || item.firstIndex + item.indexCount > list.indices.size()) continue;
        // Only the all-zero rectangle means the whole screen. One such as x 10, y 10, width 0,
        // height 5 is what remains of an item clipped to nothing, and is skipped.
        if (item.clip.width > 0 && item.clip.height > 0) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(item.clip.x, item.clip.y, item.clip.width, item.clip.height);
        } else if (item.clip == PixelRect{}) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            continue;  // clipped away entirely
        }
        glUniformMatrix4fv(_flat["uTransform"], 1, GL_FALSE, &item.transform[0][0]);
        glUniform1i(_flat["uGreyscale"], item.greyscale);
        BindTexture(item.texture.get(), 0);
        glBindVertexArray(_overlayVao);
        glDrawElements(GL_TRIANGLES, GLsizei(item.indexCount), GL_UNSIGNED_INT,
                       (void*)(std::uintptr_t(item.firstIndex) * sizeof(std::uint32_t)));
        _stats.drawCalls++;
        _stats.triangles += int(item.indexCount / 3);
    }
    // The last item's clip would otherwise cut later clears and blits.
    glDisable(GL_SCISSOR_TEST);
}
