#include "platform/backends/sdl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <span>

#include "platform/Log.h"

namespace engine {

namespace {

// Vertex layout of every mesh, 44 bytes (on a software renderer the window's copy of a mesh is
// ordinary memory): position and picture coordinate as floats, the normal as signed 16-bit
// fractions, the colour as bytes, the joints as byte indices and their weights as 16-bit fractions.
struct GpuVertex {
    float position[3];
    std::int16_t normal[4];
    float uv[2];
    std::uint8_t color[4];
    std::uint8_t joints[4];
    std::uint16_t weights[4];
};
static_assert(sizeof(GpuVertex) == 44);
// A rigid mesh keeps only the first 32 bytes of each vertex: it has no joints.
constexpr std::size_t kRigidVertexSize = offsetof(GpuVertex, joints);
static_assert(kRigidVertexSize == 32);

std::int16_t SignedFraction(float v) {
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}
std::uint16_t Fraction16(float v) {
    return static_cast<std::uint16_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f));
}
std::uint8_t Fraction8(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Built with and without the joints: a shader does the work of both sides of a branch on a
// software rasterizer, and blending four joints' matrices took a seventh of its frame.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform vec4 uUvScaleOffset;
#ifdef SKINNED
uniform mat4 uJoints[64];
#endif
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
#ifdef SKINNED
    mat4 skin = aWeights.x * uJoints[int(aJoints.x)] + aWeights.y * uJoints[int(aJoints.y)] +
                aWeights.z * uJoints[int(aJoints.z)] + aWeights.w * uJoints[int(aJoints.w)];
    vec4 world = uModel * (skin * vec4(aPos, 1.0));
    vNormal = mat3(uModel) * mat3(skin) * aNormal;
#else
    vec4 world = uModel * vec4(aPos, 1.0);
    vNormal = mat3(uModel) * aNormal;
#endif
    vWorld = world.xyz;
    vec2 uv = aUv * uUvScaleOffset.xy + uUvScaleOffset.zw;
    vUv = vec2(uv.x, 1.0 - uv.y);  // pictures are stored from the top row down
    vColor = vec4(pow(max(aColor.rgb, vec3(0.0)), vec3(2.2)), aColor.a);
    gl_Position = uViewProjection * world;
}
)";

// Colours arrive in linear space (converted once per draw and per vertex) and pictures are
// decoded to linear by the sampler; light is added up in linear space and the result written
// back as sRGB. Built in variants: with the cut-out test, and without it for opaque surfaces,
// whose hidden parts the depth test then skips before they are shaded; and with or without each
// picture, since reading a picture is the dearest part of a fragment on a software rasterizer,
// even a plain white one.
constexpr const char* kMeshFragment = R"(
uniform vec4 uBaseColor;
uniform vec3 uEmissive;
uniform sampler2D uTex;
uniform sampler2D uEmissiveTex;
uniform int uLit;
uniform int uAlphaMode;
uniform float uCutoff;
uniform vec3 uEye;
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
vec3 toSrgb(vec3 c) { return pow(clamp(c, 0.0, 1.0), vec3(1.0 / 2.2)); }
void main() {
#ifdef BASE_TEXTURE
    vec4 base = uBaseColor * vColor * texture(uTex, vUv);
#else
    vec4 base = uBaseColor * vColor;
#endif
#ifdef CUT_OUT
    if (uAlphaMode == 1 && base.a < uCutoff)
        discard;
#endif
    vec3 c = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing)
            n = -n;
        // Sky above, warm floor light below, a warm key from the upper left wrapped softly
        // round the shape, and a cool rim where the surface turns away from the eye.
        vec3 ambient = mix(vec3(0.26, 0.22, 0.20), vec3(0.36, 0.40, 0.46), n.y * 0.5 + 0.5);
        vec3 keyDirection = normalize(vec3(-0.55, 0.75, -0.40));
        float key = max((dot(n, keyDirection) + 0.25) / 1.25, 0.0);
        vec3 view = normalize(uEye - vWorld);
        float rim = pow(1.0 - max(dot(n, view), 0.0), 3.0);
        // A white surface facing up comes out a warm near-white, never blown out.
        c = base.rgb * (ambient + vec3(0.70, 0.62, 0.52) * key) + vec3(0.16, 0.19, 0.24) * rim;
    }
#ifdef EMISSIVE_TEXTURE
    c += uEmissive * texture(uEmissiveTex, vUv).rgb;
#else
    c += uEmissive;
#endif
    fragColor = vec4(toSrgb(c), uAlphaMode == 2 ? base.a : 1.0);
}
)";

constexpr const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uMvp * vec4(aPos, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";
// Screen furniture keeps its colours as authored: its sampler reads pictures undecoded where the
// driver allows it, else the picture goes back to sRGB here before the tint.
constexpr const char* kQuadFragment = R"(#version 330 core
uniform sampler2D uTex;
uniform int uReencode;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTex, vUv);
    if (uReencode == 1)
        t.rgb = pow(clamp(t.rgb, 0.0, 1.0), vec3(1.0 / 2.2));
    fragColor = vColor * t;
}
)";

constexpr GLenum kTextureSrgbDecode = 0x8A48;  // from the sRGB-decode extension
constexpr GLint kSkipDecode = 0x8A4A;

float ToLinear(float c) {
    return c > 0 ? std::pow(c, 2.2f) : 0.0f;
}

// On a software rasterizer the window keeps a surface's picture at most this many pixels on a
// side, halving bigger ones before they go in: its copy there is ordinary memory, and the rooms
// show such a surface far smaller than its picture (the puppy's 1024-pixel fur covers some 300
// pixels of the screen), so that only the halved copies are read anyway.
constexpr int kLargestSoftwareSurfacePicture = 512;

// `rgba` (width x height) halved on each side longer than one pixel, every new pixel the mean of
// the ones it replaces in linear light, as the driver makes a surface's smaller copies.
std::vector<std::uint8_t> Halved(std::span<const std::uint8_t> rgba, int width, int height) {
    static const auto toLinear = [] {
        std::array<float, 256> table{};
        for (int i = 0; i < 256; ++i) {
            const float c = static_cast<float>(i) / 255.0f;
            table[static_cast<std::size_t>(i)] =
                c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        }
        return table;
    }();
    auto toSrgb = [](float linear) {
        const float c = linear <= 0.0031308f ? linear * 12.92f
                                             : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
        return Fraction8(c);
    };
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    auto at = [&](int x, int y, int channel) {
        return rgba[(static_cast<std::size_t>(std::min(y, height - 1)) *
                         static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(std::min(x, width - 1))) *
                        4 +
                    static_cast<std::size_t>(channel)];
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int x0 = x * 2, y0 = y * 2;
            std::uint8_t* p = &out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                    static_cast<std::size_t>(x)) *
                                   4];
            for (int c = 0; c < 4; ++c) {
                const std::uint8_t four[4] = {at(x0, y0, c), at(x0 + 1, y0, c), at(x0, y0 + 1, c),
                                              at(x0 + 1, y0 + 1, c)};
                if (c == 3) {
                    p[c] =
                        static_cast<std::uint8_t>((four[0] + four[1] + four[2] + four[3] + 2) / 4);
                } else {
                    float sum = 0;
                    for (const std::uint8_t v : four)
                        sum += toLinear[v];
                    p[c] = toSrgb(sum * 0.25f);
                }
            }
        }
    return out;
}

// The triangles a software rasterizer is given at a time (see HandOverBatch): fewer hold less
// memory, but each batch draws every screen tile it touches once more.
constexpr std::size_t kTrianglesPerBatch = 4000;

// Whether the back faces of an item drawn two-sided cannot show, so that they may be skipped
// before they cost anything: an opaque closed shape that keeps its shape and handedness, seen
// by a perspective camera from outside its box with room for the near plane (which would
// otherwise cut the shape open).
bool BackFacesHidden(const DrawItem& item, const CameraView& view) {
    const DrawMaterial& m = item.material;
    if (!item.mesh->closedSurface || m.alpha != SurfaceAlpha::Opaque || !m.depthWrite ||
        !item.skinPalette.empty() || item.transient || view.orthographic)
        return false;
    if (glm::determinant(glm::mat3(item.localToWorld)) <= 0)
        return false;
    const Mat4& p = view.projection;
    const float nearPlane = p[3][2] / (p[2][2] - 1.0f);
    if (!(nearPlane > 0) || p[0][0] == 0 || p[1][1] == 0)
        return false;
    // The farthest a corner of the near plane lies from the eye.
    const float margin =
        nearPlane * std::sqrt(1.0f + 1.0f / (p[0][0] * p[0][0]) + 1.0f / (p[1][1] * p[1][1]));
    Vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local((corner & 1) ? item.mesh->boundsMax.x : item.mesh->boundsMin.x,
                         (corner & 2) ? item.mesh->boundsMax.y : item.mesh->boundsMin.y,
                         (corner & 4) ? item.mesh->boundsMax.z : item.mesh->boundsMin.z);
        const Vec3 world(item.localToWorld * Vec4(local, 1.0f));
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    const Vec3 eye = view.position;
    return glm::any(glm::lessThan(eye, low - margin)) ||
           glm::any(glm::greaterThan(eye, high + margin));
}

unsigned Compile(const gl::Functions& gl, GLenum kind, const char* source, std::string& error) {
    const unsigned s = gl.CreateShader(kind);
    gl.ShaderSource(s, 1, &source, nullptr);
    gl.CompileShader(s);
    int ok = 0;
    gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        gl.DeleteShader(s);
        return 0;
    }
    return s;
}

unsigned Link(const gl::Functions& gl, const char* vertex, const char* fragment,
              std::string& error) {
    const unsigned vs = Compile(gl, GL_VERTEX_SHADER, vertex, error);
    const unsigned fs = vs ? Compile(gl, GL_FRAGMENT_SHADER, fragment, error) : 0;
    if (!vs || !fs) {
        if (vs)
            gl.DeleteShader(vs);
        return 0;
    }
    const unsigned p = gl.CreateProgram();
    gl.AttachShader(p, vs);
    gl.AttachShader(p, fs);
    gl.LinkProgram(p);
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    int linked = 0;
    gl.GetProgramiv(p, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        gl.GetProgramInfoLog(p, sizeof log, nullptr, log);
        error = std::string("program: ") + log;
        gl.DeleteProgram(p);
        return 0;
    }
    return p;
}

void VertexLayout(const gl::Functions& gl, bool skinned) {
    struct Attribute {
        int size;
        GLenum type;
        GLboolean normalized;
        std::size_t offset;
    };
    const Attribute attributes[] = {
        {3, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, position)},
        {3, GL_SHORT, GL_TRUE, offsetof(GpuVertex, normal)},
        {2, GL_FLOAT, GL_FALSE, offsetof(GpuVertex, uv)},
        {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(GpuVertex, color)},
        {4, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(GpuVertex, joints)},
        {4, GL_UNSIGNED_SHORT, GL_TRUE, offsetof(GpuVertex, weights)},
    };
    const auto stride = static_cast<GLsizei>(skinned ? sizeof(GpuVertex) : kRigidVertexSize);
    for (unsigned i = 0; i < std::size(attributes); ++i) {
        const Attribute& a = attributes[i];
        if (a.offset >= static_cast<std::size_t>(stride)) {
            gl.DisableVertexAttribArray(i);
            continue;
        }
        gl.EnableVertexAttribArray(i);
        gl.VertexAttribPointer(i, a.size, a.type, a.normalized, stride,
                               reinterpret_cast<void*>(a.offset));
    }
}

}  // namespace

GlRenderer::GlRenderer(const gl::Functions& functions) : gl(functions) {}

// The context that made the objects must still be current here, because Forget calls OpenGL for
// whatever remains.
GlRenderer::~GlRenderer() {
    Forget();
}

void GlRenderer::Forget() {
    if (batchDrawing_)
        gl.DeleteSync(batchDrawing_);
    batchDrawing_ = nullptr;
    for (auto& [_, m] : meshes_) {
        gl.DeleteBuffers(1, &m.vbo);
        gl.DeleteBuffers(1, &m.ebo);
        gl.DeleteVertexArrays(1, &m.vao);
    }
    meshes_.clear();
    for (auto& [_, t] : textures_)
        gl.DeleteTextures(1, &t.id);
    textures_.clear();
    unsigned buffers[] = {quadVbo_, streamVbo_, streamEbo_};
    for (unsigned b : buffers)
        if (b)
            gl.DeleteBuffers(1, &b);
    unsigned arrays[] = {quadVao_, streamVao_};
    for (unsigned a : arrays)
        if (a)
            gl.DeleteVertexArrays(1, &a);
    if (white_)
        gl.DeleteTextures(1, &white_);
    unsigned samplers[] = {repeatSampler_, clampSampler_};
    for (unsigned s : samplers)
        if (s)
            gl.DeleteSamplers(1, &s);
    for (MeshProgram& p : meshPrograms_)
        if (p.id)
            gl.DeleteProgram(p.id);
    meshPrograms_ = {};
    if (quadProgram_)
        gl.DeleteProgram(quadProgram_);
    white_ = quadVbo_ = quadVao_ = streamVao_ = streamVbo_ = streamEbo_ = 0;
    quadProgram_ = repeatSampler_ = clampSampler_ = 0;
}

bool GlRenderer::Init(const Options& options, std::string& error) {
    softwareRasterizer_ = options.softwareRasterizer;
    // The other variants are made when first drawn: each costs the driver memory.
    if (!LinkMeshVariant(0, error))
        return false;
    gl.UseProgram(0);
    quadProgram_ = Link(gl, kQuadVertex, kQuadFragment, error);
    if (!quadProgram_)
        return false;
    gl.GenVertexArrays(1, &quadVao_);
    gl.BindVertexArray(quadVao_);
    gl.GenBuffers(1, &quadVbo_);
    gl.BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<void*>(3 * sizeof(float)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                           reinterpret_cast<void*>(5 * sizeof(float)));
    gl.GenVertexArrays(1, &streamVao_);
    gl.GenBuffers(1, &streamVbo_);
    gl.GenBuffers(1, &streamEbo_);
    gl.BindVertexArray(streamVao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamEbo_);
    VertexLayout(gl, true);
    gl.BindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    gl.GenTextures(1, &white_);
    gl.BindTexture(GL_TEXTURE_2D, white_);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.GenSamplers(1, &repeatSampler_);
    gl.GenSamplers(1, &clampSampler_);
    for (unsigned s : {repeatSampler_, clampSampler_}) {
        gl.SamplerParameteri(s, GL_TEXTURE_MIN_FILTER,
                             s == repeatSampler_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        gl.SamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        const GLint wrap = s == repeatSampler_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        gl.SamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
        gl.SamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
    }
    // Screen furniture reads its pictures as stored when the driver can skip the decoding.
    while (gl.GetError() != GL_NO_ERROR) {
    }
    gl.SamplerParameteri(clampSampler_, kTextureSrgbDecode, kSkipDecode);
    skipDecode_ = gl.GetError() == GL_NO_ERROR;
    int maxSamples = 0;
    gl.GetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples_ = options.multisample ? std::min(maxSamples, 4) : 0;
    return true;
}

bool GlRenderer::LinkMeshVariant(int variant, std::string& error) {
    const std::string vertex = std::string("#version 330 core\n") +
                               (variant & kSkinnedVariant ? "#define SKINNED\n" : "") + kMeshVertex;
    std::string fragment = "#version 330 core\n";
    if (variant & kCutOutVariant)
        fragment += "#define CUT_OUT\n";
    if (variant & kBaseTextureVariant)
        fragment += "#define BASE_TEXTURE\n";
    if (variant & kEmissiveTextureVariant)
        fragment += "#define EMISSIVE_TEXTURE\n";
    fragment += kMeshFragment;
    MeshProgram& p = meshPrograms_[static_cast<std::size_t>(variant)];
    p.id = Link(gl, vertex.c_str(), fragment.c_str(), error);
    if (!p.id)
        return false;
    auto at = [&](const char* name) { return gl.GetUniformLocation(p.id, name); };
    p.viewProjection = at("uViewProjection");
    p.model = at("uModel");
    p.uvScaleOffset = at("uUvScaleOffset");
    p.baseColor = at("uBaseColor");
    p.emissive = at("uEmissive");
    p.eye = at("uEye");
    p.lit = at("uLit");
    p.alphaMode = at("uAlphaMode");
    p.cutoff = at("uCutoff");
    p.joints = at("uJoints");
    gl.UseProgram(p.id);
    gl.Uniform1i(at("uTex"), 0);
    gl.Uniform1i(at("uEmissiveTex"), 1);
    return true;
}

const GlRenderer::MeshProgram& GlRenderer::MeshVariant(int variant) {
    MeshProgram& p = meshPrograms_[static_cast<std::size_t>(variant)];
    if (!p.id && !p.failed) {
        std::string error;
        if (!LinkMeshVariant(variant, error)) {
            Log::Error("Mesh shader variant " + std::to_string(variant) + ": " + error);
            p.failed = true;  // drawn with the plain shader, which Init made
        }
    }
    return p.id ? p : meshPrograms_[0];
}

GLenum GlRenderer::FillMesh(unsigned vao, unsigned vbo, unsigned ebo, const Mesh& mesh,
                            bool stream) {
    std::vector<GpuVertex> data(mesh.vertices.size());
    const bool skinned = mesh.skinned() && mesh.joints.size() == mesh.vertices.size();
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        GpuVertex& v = data[i];
        const Vec3 p = mesh.vertices[i];
        const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0);
        const Vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vec2(0, 0);
        const Vec4 c = i < mesh.colors.size() ? mesh.colors[i] : Vec4(1);
        const Vec4 w = skinned ? mesh.weights[i] : Vec4(1, 0, 0, 0);
        for (int k = 0; k < 3; ++k) {
            v.position[k] = p[k];
            v.normal[k] = SignedFraction(n[k]);
        }
        v.normal[3] = 0;
        v.uv[0] = uv.x;
        v.uv[1] = uv.y;
        for (int k = 0; k < 4; ++k) {
            v.color[k] = Fraction8(c[k]);
            v.joints[k] = skinned ? mesh.joints[i][static_cast<std::size_t>(k)] : 0;
            v.weights[k] = Fraction16(w[k]);
        }
    }
    const GLenum usage = stream ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    gl.BindVertexArray(vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    if (stream) {  // drawn once with the stream's layout, as it comes
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(GpuVertex)),
                      data.data(), usage);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                      static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                      mesh.indices.data(), usage);
        return GL_UNSIGNED_INT;
    }
    // A kept copy is made as small as it can be: rigid vertices without joints, and indices of
    // 16 bits where they reach every vertex.
    if (skinned) {
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(GpuVertex)),
                      data.data(), usage);
    } else {
        std::vector<std::uint8_t> rigid(data.size() * kRigidVertexSize);
        for (std::size_t i = 0; i < data.size(); ++i)
            std::memcpy(&rigid[i * kRigidVertexSize], &data[i], kRigidVertexSize);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(rigid.size()), rigid.data(), usage);
    }
    VertexLayout(gl, skinned);
    if (mesh.vertices.size() > std::numeric_limits<std::uint16_t>::max() + std::size_t{1}) {
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                      static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                      mesh.indices.data(), usage);
        return GL_UNSIGNED_INT;
    }
    std::vector<std::uint16_t> shortIndices(mesh.indices.size());
    for (std::size_t i = 0; i < mesh.indices.size(); ++i)
        shortIndices[i] = static_cast<std::uint16_t>(mesh.indices[i]);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                  static_cast<GLsizeiptr>(shortIndices.size() * sizeof(std::uint16_t)),
                  shortIndices.data(), usage);
    return GL_UNSIGNED_SHORT;
}

const GlRenderer::GpuMesh& GlRenderer::Upload(const MeshPtr& mesh) {
    GpuMesh& m = meshes_[mesh.get()];
    if (m.vao && m.source.lock() == mesh) {
        m.lastUsed = frameNumber_;
        return m;
    }
    if (!m.vao) {  // a mesh at an address not seen before (or one that was freed)
        gl.GenVertexArrays(1, &m.vao);
        gl.GenBuffers(1, &m.vbo);
        gl.GenBuffers(1, &m.ebo);
    }
    m.indexType = FillMesh(m.vao, m.vbo, m.ebo, *mesh, false);
    m.count = static_cast<int>(mesh->indices.size());
    m.source = mesh;
    m.lastUsed = frameNumber_;
    return m;
}

unsigned GlRenderer::Bind(const TexturePtr& texture, bool repeat, unsigned unit) {
    unsigned id = white_;
    if (texture && texture->width() > 0 && texture->height() > 0) {
        GpuTexture& t = textures_[texture.get()];
        if (t.source.lock() != texture) {  // a new picture at a reused address
            if (t.id)
                gl.DeleteTextures(1, &t.id);
            t = GpuTexture{};
            t.source = texture;
        }
        if (!t.id) {
            gl.GenTextures(1, &t.id);
            t.revision = texture->revision() + 1;
        }
        gl.ActiveTexture(GL_TEXTURE0 + unit);
        gl.BindTexture(GL_TEXTURE_2D, t.id);
        if (t.revision != texture->revision() && !texture->pixelsReleased()) {
            // A picture still held as its file is decoded by this first look at its pixels; one
            // that does not decode has none, and keeps whatever the window had of it.
            std::span<const std::uint8_t> pixels = texture->pixels();
            int width = texture->width(), height = texture->height();
            if (pixels.size() ==
                static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
                std::vector<std::uint8_t> halved;
                while (repeat && softwareRasterizer_ &&
                       std::max(width, height) > kLargestSoftwareSurfacePicture) {
                    halved = Halved(pixels, width, height);
                    pixels = halved;
                    width = std::max(1, width / 2);
                    height = std::max(1, height / 2);
                }
                gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
                gl.TexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, width, height, 0, GL_RGBA,
                              GL_UNSIGNED_BYTE, pixels.data());
                t.mipmapped = false;
                t.uploaded = true;
            }
            t.revision = texture->revision();
            if (texture->pixelsOnlyForUpload())
                texture->ReleasePixels();
        }
        // Only surfaces read the smaller copies (screen furniture is drawn about its own size):
        // they are made, from the copy already in the window, the first time a surface needs them.
        if (t.uploaded && repeat && !t.mipmapped) {
            gl.GenerateMipmap(GL_TEXTURE_2D);
            t.mipmapped = true;
        }
        t.lastUsed = frameNumber_;
        if (t.uploaded)
            id = t.id;
    }
    gl.ActiveTexture(GL_TEXTURE0 + unit);
    gl.BindTexture(GL_TEXTURE_2D, id);
    gl.BindSampler(unit, repeat ? repeatSampler_ : clampSampler_);
    gl.ActiveTexture(GL_TEXTURE0);
    return id;
}

TexturePtr GlRenderer::TextTexture(const std::string& font, int pixelSize,
                                   const std::string& text) {
    const std::string key = font + '\x1f' + std::to_string(pixelSize) + '\x1f' + text;
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frameNumber_;
        return it->second.texture;
    }
    if (!frame_ || !frame_->rasterizeText || text.empty() || pixelSize <= 0)
        return nullptr;
    TexturePtr texture = frame_->rasterizeText(font, pixelSize, text);
    if (texture)
        texts_[key] = {texture, frameNumber_};
    return texture;
}

void GlRenderer::DrawQuads(const std::vector<QuadVertex>& vertices, const TexturePtr& texture,
                           const Mat4& transform) {
    if (vertices.empty())
        return;
    gl.UseProgram(quadProgram_);
    gl.UniformMatrix4fv(gl.GetUniformLocation(quadProgram_, "uMvp"), 1, GL_FALSE,
                        glm::value_ptr(transform));
    gl.Uniform1i(gl.GetUniformLocation(quadProgram_, "uTex"), 0);
    gl.Uniform1i(gl.GetUniformLocation(quadProgram_, "uReencode"), skipDecode_ ? 0 : 1);
    Bind(texture, false);
    gl.BindVertexArray(quadVao_);
    gl.BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)),
                  vertices.data(), GL_STREAM_DRAW);
    gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void GlRenderer::AddScreenQuad(std::vector<QuadVertex>& out, Rect r, Rect uv, Color c,
                               float rotationDegrees) const {
    Vec2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    if (rotationDegrees != 0) {
        // Counter-clockwise as seen, about the rectangle's centre; rows run down the screen.
        const float a = glm::radians(rotationDegrees);
        const float cs = std::cos(a), sn = std::sin(a);
        const Vec2 centre = r.center();
        for (Vec2& p : corners) {
            const Vec2 d = p - centre;
            p = centre + Vec2(d.x * cs + d.y * sn, -d.x * sn + d.y * cs);
        }
    }
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    const QuadVertex q[4] = {{corners[0].x, corners[0].y, 0, u0, v0, c.r, c.g, c.b, c.a},
                             {corners[1].x, corners[1].y, 0, u1, v0, c.r, c.g, c.b, c.a},
                             {corners[2].x, corners[2].y, 0, u1, v1, c.r, c.g, c.b, c.a},
                             {corners[3].x, corners[3].y, 0, u0, v1, c.r, c.g, c.b, c.a}};
    out.insert(out.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
}

void GlRenderer::DrawItem(const engine::DrawItem& item, const CameraView& view,
                          const Mat4& viewProjection) {
    const Vec3 eye = view.position;
    if (!item.mesh || item.mesh->indices.empty())
        return;
    const DrawMaterial& m = item.material;
    // The pictures are bound first: one that cannot be drawn (not decoded) is left out.
    const bool emissiveTexture = m.emissiveTexture && Bind(m.emissiveTexture, true, 1) != white_;
    const bool baseTexture = m.baseTexture && Bind(m.baseTexture, true) != white_;
    const bool skinned = item.mesh->skinned() && !item.skinPalette.empty();
    int variant = (m.alpha == SurfaceAlpha::Mask ? kCutOutVariant : 0) |
                  (baseTexture ? kBaseTextureVariant : 0) |
                  (emissiveTexture ? kEmissiveTextureVariant : 0);
    if (skinned) {
        // A character's parts cover little of the screen: they share the variant that can draw
        // them all (a missing picture reads white), as each variant costs the driver memory.
        variant |= kSkinnedVariant | kCutOutVariant | kBaseTextureVariant;
        if (!baseTexture)
            Bind(nullptr, true);
    }
    const MeshProgram& p = MeshVariant(variant);
    gl.UseProgram(p.id);
    gl.UniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl.UniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(item.localToWorld));
    gl.Uniform4f(p.uvScaleOffset, m.uvScale.x, m.uvScale.y, m.uvOffset.x, m.uvOffset.y);
    gl.Uniform4f(p.baseColor, ToLinear(m.baseColor.r), ToLinear(m.baseColor.g),
                 ToLinear(m.baseColor.b), m.baseColor.a);
    gl.Uniform3f(p.emissive, ToLinear(m.emissive.x), ToLinear(m.emissive.y),
                 ToLinear(m.emissive.z));
    gl.Uniform3f(p.eye, eye.x, eye.y, eye.z);
    gl.Uniform1i(p.lit, m.lit ? 1 : 0);
    gl.Uniform1i(p.alphaMode, static_cast<int>(m.alpha));
    gl.Uniform1f(p.cutoff, m.alphaCutoff);
    if (skinned) {
        const auto count = static_cast<GLsizei>(std::min(item.skinPalette.size(), kMaxSkinJoints));
        gl.UniformMatrix4fv(p.joints, count, GL_FALSE, glm::value_ptr(item.skinPalette.front()));
    }
    if (m.doubleSided && !BackFacesHidden(item, view)) {
        gl.Disable(GL_CULL_FACE);
    } else {
        gl.Enable(GL_CULL_FACE);
        gl.CullFace(GL_BACK);
    }
    gl.DepthMask(m.depthWrite ? GL_TRUE : GL_FALSE);
    if (m.alpha == SurfaceAlpha::Blend)
        gl.Enable(GL_BLEND);
    else
        gl.Disable(GL_BLEND);
    if (item.transient) {
        FillMesh(streamVao_, streamVbo_, streamEbo_, *item.mesh, true);
        gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.mesh->indices.size()),
                        GL_UNSIGNED_INT, nullptr);
    } else {
        const GpuMesh& g = Upload(item.mesh);
        gl.BindVertexArray(g.vao);
        gl.DrawElements(GL_TRIANGLES, g.count, g.indexType, nullptr);
    }
    gl.DepthMask(GL_TRUE);
}

// A software rasterizer that sorts a frame into screen tiles before it draws holds every triangle
// it was given until then (the care room's 57 000 held 28 MiB). Handed over in batches, one is
// drawn while the next is sorted, and a batch waits for the one before it, so that no more than
// two are held however far the drawing falls behind.
void GlRenderer::HandOverBatch() {
    if (batchDrawing_) {
        constexpr GLuint64 kSecond = 1'000'000'000;
        gl.ClientWaitSync(batchDrawing_, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond);
        gl.DeleteSync(batchDrawing_);
    }
    batchDrawing_ = gl.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    gl.Flush();
}

void GlRenderer::DrawView(const CameraView& view, bool clearColor) {
    gl.Viewport(view.viewportX, view.viewportY, view.viewportWidth, view.viewportHeight);
    gl.Enable(GL_SCISSOR_TEST);
    gl.Scissor(view.viewportX, view.viewportY, view.viewportWidth, view.viewportHeight);
    if (clearColor) {
        const Color c = view.clearColor;
        gl.ClearColor(c.r, c.g, c.b, 1.0f);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        gl.Clear(GL_DEPTH_BUFFER_BIT);
    }
    gl.Disable(GL_SCISSOR_TEST);
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LEQUAL);
    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const Mat4 viewProjection = view.projection * view.view;
    std::size_t sinceBatch = 0;
    for (const engine::DrawItem& item : view.items) {
        DrawItem(item, view, viewProjection);
        sinceBatch += item.mesh ? item.mesh->triangleCount() : 0;
        if (softwareRasterizer_ && sinceBatch >= kTrianglesPerBatch) {
            HandOverBatch();
            sinceBatch = 0;
        }
    }
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    gl.DepthMask(GL_FALSE);
    // Canvases of this camera: in the scene with depth, or laid over its picture.
    for (const CanvasDraw& canvas : view.canvases) {
        if (canvas.inWorld) {
            DrawUiList(canvas.list, viewProjection * canvas.canvasToWorld, canvas.list.screenHeight,
                       false);
        } else {
            gl.Disable(GL_DEPTH_TEST);
            gl.Viewport(0, 0, view.targetWidth, view.targetHeight);
            DrawUiList(canvas.list,
                       glm::ortho(0.0f, static_cast<float>(view.targetWidth),
                                  static_cast<float>(view.targetHeight), 0.0f),
                       view.targetHeight, true);
            gl.Enable(GL_DEPTH_TEST);
        }
    }
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_DEPTH_TEST);
}

void GlRenderer::DrawUiList(const UiDrawList& list, const Mat4& transform, int targetHeight,
                            bool scissor) {
    for (const UiDrawCommand& c : list.commands) {
        const bool clip = scissor && c.clipped;
        if (clip) {
            gl.Enable(GL_SCISSOR_TEST);
            gl.Scissor(static_cast<int>(c.clipRect.x),
                       static_cast<int>(static_cast<float>(targetHeight) - c.clipRect.yMax()),
                       static_cast<int>(c.clipRect.width), static_cast<int>(c.clipRect.height));
        }
        std::vector<QuadVertex> quad;
        switch (c.kind) {
            case UiDrawCommand::Kind::Rectangle:
                AddScreenQuad(quad, c.rect, {0, 0, 1, 1}, c.color, c.rotation);
                DrawQuads(quad, nullptr, transform);
                break;
            case UiDrawCommand::Kind::Picture: {
                // The picture's part is given from its bottom; rows are stored from the top.
                const Rect uv{c.uvRect.x, 1.0f - c.uvRect.y - c.uvRect.height, c.uvRect.width,
                              c.uvRect.height};
                AddScreenQuad(quad, c.rect, uv, c.color, c.rotation);
                DrawQuads(quad, c.texture, transform);
                break;
            }
            case UiDrawCommand::Kind::Text: {
                const TexturePtr t = TextTexture(c.font, c.fontSize, c.text);
                if (!t)
                    break;
                // A text wider than its element (a longer language, say) is drawn smaller to
                // fit it rather than running over the panel it sits on.
                float w = static_cast<float>(t->width());
                float h = static_cast<float>(t->height());
                if (c.rect.width > 0 && w > c.rect.width) {
                    h *= c.rect.width / w;
                    w = c.rect.width;
                }
                const int a = static_cast<int>(c.alignment);
                const float x = a % 3 == 0   ? c.rect.x
                                : a % 3 == 1 ? c.rect.x + (c.rect.width - w) * 0.5f
                                             : c.rect.xMax() - w;
                const float y = a / 3 == 0   ? c.rect.y
                                : a / 3 == 1 ? c.rect.y + (c.rect.height - h) * 0.5f
                                             : c.rect.yMax() - h;
                AddScreenQuad(quad, {x, y, w, h}, {0, 0, 1, 1}, c.color, c.rotation);
                DrawQuads(quad, t, transform);
                break;
            }
        }
        if (clip)
            gl.Disable(GL_SCISSOR_TEST);
    }
}

void GlRenderer::DrawGui(const GuiDrawList& list, int width, int height) {
    const Mat4 ortho =
        glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f);
    for (const GuiDrawCommand& c : list.commands()) {
        std::vector<QuadVertex> quad;
        if (c.kind == GuiCommandKind::Picture) {
            if (c.texture) {
                AddScreenQuad(quad, c.rect, {0, 0, 1, 1}, c.color, 0);
                DrawQuads(quad, c.texture, ortho);
            }
            continue;
        }
        const int pixelSize = std::max(1, static_cast<int>(c.pixelSize + 0.5f));
        for (const GuiTextLine& line : c.lines) {
            const TexturePtr t = TextTexture(c.font, pixelSize, line.text);
            if (!t)
                continue;
            quad.clear();
            AddScreenQuad(quad,
                          {line.rect.x, line.rect.y, static_cast<float>(t->width()),
                           static_cast<float>(t->height())},
                          {0, 0, 1, 1}, c.color, 0);
            DrawQuads(quad, t, ortho);
        }
    }
}

void GlRenderer::Render(const FramePacket& frame, int width, int height) {
    ++frameNumber_;
    ReleaseCopies();
    frame_ = &frame;
    gl.Viewport(0, 0, width, height);
    gl.ClearColor(0.19f, 0.3f, 0.47f, 1.0f);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    bool first = true;
    for (const CameraView& view : frame.cameras) {
        DrawView(view, first);
        first = false;
    }
    gl.Viewport(0, 0, width, height);
    gl.Disable(GL_DEPTH_TEST);
    gl.Enable(GL_BLEND);
    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (frame.overlay)
        DrawUiList(*frame.overlay,
                   glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f),
                   height, true);
    if (frame.gui)
        DrawGui(*frame.gui, width, height);
    frame_ = nullptr;
}

void GlRenderer::ReleaseCopies() {
    // What nobody holds any more goes before a frame uploads anything, so a room's copies are
    // gone before the next room's arrive; pictures of texts, textures and meshes nobody drew for
    // a while go every two seconds.
    const bool unusedToo = frameNumber_ % 120 == 0;
    if (unusedToo)
        std::erase_if(texts_,
                      [&](const auto& e) { return frameNumber_ - e.second.lastUsed > 240; });
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A picture that gave up its pixels has only this copy left while it lives.
        const TexturePtr source = it->second.source.lock();
        if (!source ||
            (unusedToo && frameNumber_ - it->second.lastUsed > 600 && !source->pixelsReleased())) {
            gl.DeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired() ||
            (unusedToo && frameNumber_ - it->second.lastUsed > 600)) {
            gl.DeleteBuffers(1, &it->second.vbo);
            gl.DeleteBuffers(1, &it->second.ebo);
            gl.DeleteVertexArrays(1, &it->second.vao);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlRenderer::RenderToTexture(const CameraView& view, Texture& target) {
    const int w = target.width();
    const int h = target.height();
    if (w <= 0 || h <= 0)
        return;
    // Drawn multisampled where the driver can, then resolved into a plain picture to read.
    auto makeTarget = [&](int samples, unsigned& fbo, unsigned(&buffers)[2]) {
        gl.GenFramebuffers(1, &fbo);
        gl.BindFramebuffer(GL_FRAMEBUFFER, fbo);
        gl.GenRenderbuffers(2, buffers);
        const GLenum formats[2] = {GL_RGBA8, GL_DEPTH_COMPONENT24};
        const GLenum attachments[2] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
        for (int i = 0; i < 2; ++i) {
            gl.BindRenderbuffer(GL_RENDERBUFFER, buffers[i]);
            if (samples > 1)
                gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, formats[i], w, h);
            else
                gl.RenderbufferStorage(GL_RENDERBUFFER, formats[i], w, h);
            gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, attachments[i], GL_RENDERBUFFER, buffers[i]);
        }
        return gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    };
    auto dropTarget = [&](unsigned& fbo, unsigned(&buffers)[2]) {
        gl.DeleteRenderbuffers(2, buffers);
        gl.DeleteFramebuffers(1, &fbo);
        fbo = 0;
    };
    unsigned resolved = 0, resolvedBuffers[2] = {};
    unsigned drawn = 0, drawnBuffers[2] = {};
    const bool multisampled = samples_ > 1 && makeTarget(samples_, drawn, drawnBuffers);
    if (!multisampled && drawn)
        dropTarget(drawn, drawnBuffers);
    if (makeTarget(0, resolved, resolvedBuffers)) {
        gl.BindFramebuffer(GL_FRAMEBUFFER, multisampled ? drawn : resolved);
        DrawView(view, true);
        if (multisampled) {
            gl.BindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
            gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
            gl.BlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        gl.BindFramebuffer(GL_FRAMEBUFFER, resolved);
        auto pixels = ReadPixels(w, h);
        for (std::size_t i = 3; i < pixels.size(); i += 4)
            pixels[i] = 255;
        target.Assign(w, h, std::move(pixels));
    } else {
        Log::Error("Off-screen picture: the frame buffer is not complete");
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (drawn)
        dropTarget(drawn, drawnBuffers);
    dropTarget(resolved, resolvedBuffers);
}

std::vector<std::uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows start at the bottom.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
    return pixels;
}

}  // namespace engine
