/*
 * Draws a world with OpenGL: first what each camera sees, then the canvas interface and the GUI on
 * top. Render runs a frame in that order; RenderToTexture sends one camera's picture into a
 * Texture instead. Both go through DrawCamera, where meshes and sprites use the mesh program and
 * GPU copies from Upload, while particles, trails and interface pieces become triangles for
 * DrawQuads. Bind and TextTexture stamp cached pictures with the frame number, and Render drops
 * those left unused. Init must succeed in a current context, with the entry points loaded, before
 * anything is drawn.
 */
#include "platform/backends/sdl/GlRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/backends/sdl/GlFunctions.h"
#include "platform/gui/GuiSystem.h"
#include "platform/image/FontLibrary.h"
#include "platform/image/TextureCache.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/CanvasSystem.h"

namespace engine {

namespace {

// The attribute locations must match the ones Upload sets. Scale and offset act before the flip:
// with scale 2 and offset 0, a v of 0.25 becomes 0.5 and then 1 - 0.5 = 0.5.
constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform vec4 uUvScaleOffset;
out vec3 vNormal;
out vec2 vUv;
void main() {
    gl_Position = uMvp * vec4(aPos, 1.0);
    vNormal = mat3(uModel) * aNormal;
    vec2 uv = aUv * uUvScaleOffset.xy + uUvScaleOffset.zw;
    vUv = vec2(uv.x, 1.0 - uv.y);  // pictures are stored from the top row down
}
)";
// Lit surfaces keep at least half their brightness: one facing away from the fixed light gets the
// factor 0.5, one facing it gets 1.0. Alpha is left out of the lighting, so transparency does not
// change with the angle.
constexpr const char* kMeshFragment = R"(#version 330 core
uniform vec4 uColor;
uniform sampler2D uTex;
uniform int uLit;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec4 c = uColor * texture(uTex, vUv);
    if (uLit == 1) {
        float d = max(dot(normalize(vNormal), normalize(vec3(0.35, 0.8, -0.45))), 0.0);
        c.rgb *= 0.5 + 0.5 * d;
    }
    fragColor = c;
}
)";
// Unlike the mesh shader, this one passes v on unflipped, so callers give v = 0 for the top row of
// a picture. Colour comes with each vertex, which lets one draw call hold particles of different
// colours.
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
constexpr const char* kQuadFragment = R"(#version 330 core
uniform sampler2D uTex;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTex, vUv); }
)";

// Returns 0 on failure, after deleting the shader and putting the driver's message into `error`.
// The log holds at most 1023 characters and starts zeroed, so it is a valid string even if nothing
// is written.
unsigned Compile(GLenum kind, const char* source, std::string& error) {
    const unsigned s = gl::CreateShader(kind);
    gl::ShaderSource(s, 1, &source, nullptr);
    gl::CompileShader(s);
    int ok = 0;
    gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl::GetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        gl::DeleteShader(s);
        return 0;
    }
    return s;
}

unsigned Link(const char* vertex, const char* fragment, std::string& error) {
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertex, error);
    // The fragment shader is not tried after a vertex failure, so `error` keeps the first message.
    const unsigned fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
    if (!vs || !fs)
        return 0;
    const unsigned p = gl::CreateProgram();
    gl::AttachShader(p, vs);
    gl::AttachShader(p, fs);
    gl::LinkProgram(p);
    // Deleting an attached shader only marks it: OpenGL frees it together with the program. That
    // way the program handle is the one thing left to own, on the failure path below as well.
    gl::DeleteShader(vs);
    gl::DeleteShader(fs);
    int linked = 0;
    gl::GetProgramiv(p, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        gl::GetProgramInfoLog(p, sizeof log, nullptr, log);
        error = std::string("program: ") + log;
        gl::DeleteProgram(p);
        return 0;
    }
    return p;
}

// Gives -1 for a name the linked program does not use, and OpenGL ignores uniform calls made with
// location -1.
int Uniform(unsigned program, const char* name) {
    return gl::GetUniformLocation(program, name);
}

}  // namespace

GlRenderer::GlRenderer() = default;

// The context that made the objects must still be current here, because Forget calls OpenGL for
// whatever remains.
GlRenderer::~GlRenderer() {
    Forget();
}

// Deletes the GPU objects and zeroes their handles, so a second call finds nothing to delete. The
// text pictures in `texts_` stay, since they are ordinary Texture objects; Bind uploads them anew
// when they are next drawn. Init has to run again before further drawing.
void GlRenderer::Forget() {
    for (auto& [_, m] : meshes_) {
        gl::DeleteBuffers(1, &m.vbo);
        gl::DeleteBuffers(1, &m.ebo);
        gl::DeleteVertexArrays(1, &m.vao);
    }
    meshes_.clear();
    for (auto& [_, t] : textures_)
        gl::DeleteTextures(1, &t.id);
    textures_.clear();
    if (white_)
        gl::DeleteTextures(1, &white_);
    if (quadVbo_)
        gl::DeleteBuffers(1, &quadVbo_);
    if (quadVao_)
        gl::DeleteVertexArrays(1, &quadVao_);
    if (meshProgram_)
        gl::DeleteProgram(meshProgram_);
    if (quadProgram_)
        gl::DeleteProgram(quadProgram_);
    white_ = quadVbo_ = quadVao_ = meshProgram_ = quadProgram_ = 0;
}

bool GlRenderer::Init(std::string& error) {
    meshProgram_ = Link(kMeshVertex, kMeshFragment, error);
    quadProgram_ = meshProgram_ ? Link(kQuadVertex, kQuadFragment, error) : 0;
    if (!meshProgram_ || !quadProgram_)
        return false;
    gl::GenVertexArrays(1, &quadVao_);
    // The vertex array remembers the attribute layout and the buffer bound while each pointer is
    // set, so the buffer must be bound first. DrawQuads can then refill that buffer without
    // describing it again.
    gl::BindVertexArray(quadVao_);
    gl::GenBuffers(1, &quadVbo_);
    gl::BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    // A QuadVertex is read as three position floats, two for the texture position and four for the
    // colour, at byte offsets 0, 12 and 20. Changing the struct means changing these offsets too.
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(3 * sizeof(float)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(5 * sizeof(float)));
    // One white pixel stands in where there is no picture: multiplying by it leaves the colour as
    // it is, so plain shapes need no shader of their own.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    gl::GenTextures(1, &white_);
    gl::BindTexture(GL_TEXTURE_2D, white_);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

// Returns the GPU copy of a mesh, keyed by the mesh's address. The copy is reused while the index
// count matches the uploaded one; a different count sends vertices and indices again.
const GlRenderer::GpuMesh& GlRenderer::Upload(const Mesh& mesh) {
    auto it = meshes_.find(&mesh);
    if (it != meshes_.end() && it->second.count == static_cast<int>(mesh.indices.size()))
        return it->second;
    // A repeated upload keeps the existing buffer names and only replaces their contents.
    GpuMesh m = it != meshes_.end() ? it->second : GpuMesh{};
    if (!m.vao) {
        gl::GenVertexArrays(1, &m.vao);
        gl::GenBuffers(1, &m.vbo);
        gl::GenBuffers(1, &m.ebo);
    }
    std::vector<float> data;
    data.reserve(mesh.vertices.size() * 8);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 p = mesh.vertices[i];
        // Missing normals point up and missing texture positions are zero, so shorter arrays still
        // give each vertex its full eight floats.
        const Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0);
        const Vec2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vec2(0, 0);
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    // The vertex array comes first because the index buffer binding is stored in it; binding the
    // index buffer earlier would change whichever vertex array was current.
    gl::BindVertexArray(m.vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, m.vbo);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)),
                   data.data(), GL_STATIC_DRAW);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                   mesh.indices.data(), GL_STATIC_DRAW);
    // Eight floats make 32 bytes per vertex: position at 0, normal at 12, texture position at 24.
    const GLsizei stride = 8 * sizeof(float);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(3 * sizeof(float)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(6 * sizeof(float)));
    m.count = static_cast<int>(mesh.indices.size());
    return meshes_[&mesh] = m;
}

// Binds the picture to texture unit 0, uploading it first if it is new or its revision has moved
// on. A null or zero-sized texture gives the white pixel instead. The weak pointer in the cache
// entry does not keep the picture alive.
unsigned GlRenderer::Bind(const TexturePtr& texture) {
    unsigned id = white_;
    if (texture && texture->width() > 0 && texture->height() > 0) {
        GpuTexture& t = textures_[texture.get()];
        if (t.source.lock() != texture) {  // a new picture at a reused address
            if (t.id)
                gl::DeleteTextures(1, &t.id);
            t = GpuTexture{};
            t.source = texture;
        }
        if (!t.id) {
            gl::GenTextures(1, &t.id);
            // A deliberately wrong revision makes the comparison below fail, so a fresh texture
            // gets its pixels and filters through the same path as a changed one.
            t.revision = texture->revision() + 1;
        }
        gl::BindTexture(GL_TEXTURE_2D, t.id);
        if (t.revision != texture->revision()) {
            gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
            gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0,
                           GL_RGBA, GL_UNSIGNED_BYTE, texture->pixels().data());
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            t.revision = texture->revision();
        }
        t.lastUsed = frame_;
        id = t.id;
    }
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, id);
    return id;
}

// Returns a picture of the text, drawn once and then reused until it goes unused for long enough.
// It is rendered in white so that the quad's colour can tint it, and one picture serves every
// colour. Null means there was nothing to draw or no font; failures are not cached, so the next
// call tries again.
TexturePtr GlRenderer::TextTexture(const std::string& font, int pixelSize,
                                   const std::string& text) {
    // The separator keeps the parts from running together: without it, font "a1" at size 2 and
    // font "a" at size 12 would both begin with "a12".
    const std::string key = font + '\x1f' + std::to_string(pixelSize) + '\x1f' + text;
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    Engine* engine = Engine::TryCurrent();
    if (!engine || text.empty() || pixelSize <= 0)
        return nullptr;
    FontPtr f = engine->Service<FontLibrary>().Get(font.empty() ? FontLibrary::kDefaultFont : font,
                                                   pixelSize);
    if (!f)
        return nullptr;
    auto texture = std::make_shared<Texture>();
    if (!f->Render(text, Color::White(), *texture))
        return nullptr;
    texts_[key] = {texture, frame_};
    return texture;
}

// Draws a plain triangle list, three vertices per triangle, replacing the shared buffer's contents
// on each call. Blending, depth and scissor state are whatever the caller has set.
void GlRenderer::DrawQuads(const std::vector<QuadVertex>& vertices, const TexturePtr& texture,
                           const Mat4& transform) {
    if (vertices.empty())
        return;
    // Uniform calls act on the program in use, so it has to be selected before they are made.
    gl::UseProgram(quadProgram_);
    gl::UniformMatrix4fv(Uniform(quadProgram_, "uMvp"), 1, GL_FALSE, glm::value_ptr(transform));
    gl::Uniform1i(Uniform(quadProgram_, "uTex"), 0);
    Bind(texture);
    gl::BindVertexArray(quadVao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(QuadVertex)),
                   vertices.data(), GL_STREAM_DRAW);
    gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

// Builds two triangles that share the diagonal from (x0, y0) to (x1, y1). With the callers'
// projection y grows downwards, so v0 belongs to the top edge. A null texture gives a plain
// coloured rectangle.
void GlRenderer::DrawScreenQuad(Rect r, Rect uv, Color c, const TexturePtr& texture,
                                const Mat4& ortho) {
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    const std::vector<QuadVertex> v = {
        {x0, y0, 0, u0, v0, c.r, c.g, c.b, c.a}, {x1, y0, 0, u1, v0, c.r, c.g, c.b, c.a},
        {x1, y1, 0, u1, v1, c.r, c.g, c.b, c.a}, {x0, y0, 0, u0, v0, c.r, c.g, c.b, c.a},
        {x1, y1, 0, u1, v1, c.r, c.g, c.b, c.a}, {x0, y1, 0, u0, v1, c.r, c.g, c.b, c.a}};
    DrawQuads(v, texture, ortho);
}

// Draws the world into the camera's part of the bound frame buffer. The camera's rect is in
// fractions of the target: x 0.5 and width 0.5 on 1280 pixels give a viewport 640 wide starting at
// 640. The viewport is left changed for the caller to reset.
void GlRenderer::DrawCamera(World& world, const Camera& camera, int width, int height,
                            bool clearColor) {
    const Rect r = camera.rect;
    const int vx = static_cast<int>(r.x * static_cast<float>(width));
    const int vy = static_cast<int>(r.y * static_cast<float>(height));
    const int vw = std::max(1, static_cast<int>(r.width * static_cast<float>(width)));
    const int vh = std::max(1, static_cast<int>(r.height * static_cast<float>(height)));
    gl::Viewport(vx, vy, vw, vh);
    // Clearing ignores the viewport, so the scissor box keeps it inside this camera's area.
    gl::Enable(GL_SCISSOR_TEST);
    gl::Scissor(vx, vy, vw, vh);
    if (clearColor) {
        const Color c = camera.clearColor;
        gl::ClearColor(c.r, c.g, c.b, 1.0f);
        gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Without a colour clear the camera draws over what is already there, yet its depth starts
        // afresh, so earlier cameras cannot hide its items.
        gl::Clear(GL_DEPTH_BUFFER_BIT);
    }
    gl::Disable(GL_SCISSOR_TEST);
    const Mat4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    auto* cache = Engine::TryCurrent() ? &Engine::Current().Service<TextureCache>() : nullptr;
    // The material's own texture wins over its path. With neither, or with a path but no engine to
    // load it, the result is null and Bind uses white.
    auto pictureOf = [&](const MaterialPtr& m) -> TexturePtr {
        if (!m)
            return nullptr;
        if (m->mainTexture)
            return m->mainTexture;
        if (!m->mainTexturePath.empty() && cache)
            return cache->Load(m->mainTexturePath.path);
        return nullptr;
    };

    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawItem& item : CollectDrawItems(world, camera)) {
        switch (item.kind) {
            case DrawItem::Kind::Mesh:
            case DrawItem::Kind::Sprite: {
                if (!item.mesh)
                    break;
                const bool sprite = item.kind == DrawItem::Kind::Sprite;
                TexturePtr picture = pictureOf(item.material);
                // A sprite's own texture comes first, then its path; if it has neither, the
                // material's picture chosen above remains.
                if (sprite)
                    if (const auto* s = dynamic_cast<const SpriteRenderer*>(item.renderer)) {
                        if (s->texture)
                            picture = s->texture;
                        else if (!s->sprite.empty() && cache)
                            picture = cache->Load(s->sprite.path);
                    }
                gl::UseProgram(meshProgram_);
                const Mat4 mvp = viewProjection * item.localToWorld;
                gl::UniformMatrix4fv(Uniform(meshProgram_, "uMvp"), 1, GL_FALSE,
                                     glm::value_ptr(mvp));
                gl::UniformMatrix4fv(Uniform(meshProgram_, "uModel"), 1, GL_FALSE,
                                     glm::value_ptr(item.localToWorld));
                const Vec2 scale = item.material ? item.material->mainTextureScale : Vec2(1, 1);
                const Vec2 offset = item.material ? item.material->mainTextureOffset : Vec2(0, 0);
                gl::Uniform4f(Uniform(meshProgram_, "uUvScaleOffset"), scale.x, scale.y, offset.x,
                              offset.y);
                gl::Uniform4f(Uniform(meshProgram_, "uColor"), item.color.r, item.color.g,
                              item.color.b, item.color.a);
                gl::Uniform1i(Uniform(meshProgram_, "uLit"), sprite ? 0 : 1);
                gl::Uniform1i(Uniform(meshProgram_, "uTex"), 0);
                Bind(picture);
                // Sprites are tested against depth but do not write it, otherwise their
                // transparent parts would hide items drawn after them.
                gl::DepthMask(sprite ? GL_FALSE : GL_TRUE);
                const GpuMesh& m = Upload(*item.mesh);
                gl::BindVertexArray(m.vao);
                gl::DrawElements(GL_TRIANGLES, m.count, GL_UNSIGNED_INT, nullptr);
                // Writing is switched back on because the mask also governs depth clearing: left
                // off, the next camera's clear would have no effect.
                gl::DepthMask(GL_TRUE);
                break;
            }
            case DrawItem::Kind::Particles: {
                if (!item.particles)
                    break;
                const bool local =
                    item.particles->simulationSpace == ParticleSimulationSpace::Local;
                std::vector<QuadVertex> v;
                for (const Particle& p : item.particles->particles()) {
                    // Local particles are moved into world space here, with w = 1 so that
                    // translation counts. All corners are then in world space, which is why the
                    // draw below needs only the view and projection.
                    const Vec3 centre =
                        local ? Vec3(item.localToWorld * Vec4(p.position, 1)) : p.position;
                    const auto c = BillboardCorners(camera, centre, p.size);
                    const Color col{p.color.r * item.color.r, p.color.g * item.color.g,
                                    p.color.b * item.color.b, p.color.a * item.color.a};
                    // Corners 0 and 1 take v = 1, the last stored row, and so show the picture's
                    // bottom edge.
                    const QuadVertex q[4] = {
                        {c[0].x, c[0].y, c[0].z, 0, 1, col.r, col.g, col.b, col.a},
                        {c[1].x, c[1].y, c[1].z, 1, 1, col.r, col.g, col.b, col.a},
                        {c[2].x, c[2].y, c[2].z, 1, 0, col.r, col.g, col.b, col.a},
                        {c[3].x, c[3].y, c[3].z, 0, 0, col.r, col.g, col.b, col.a}};
                    v.insert(v.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
                }
                gl::DepthMask(GL_FALSE);
                DrawQuads(v, pictureOf(item.material), viewProjection);
                gl::DepthMask(GL_TRUE);
                break;
            }
            case DrawItem::Kind::Trail: {
                const auto* trail = dynamic_cast<const TrailRenderer*>(item.renderer);
                // One point makes no segment; n points make n - 1 quads, so 4 points give 18
                // vertices.
                if (!trail || trail->positionCount() < 2)
                    break;
                // A ribbon facing the camera through the trail's points.
                std::vector<QuadVertex> v;
                const auto points = trail->points();
                const Color c = item.color;
                for (std::size_t i = 1; i < points.size(); ++i) {
                    // Width runs from the start width at the newest point to the end width.
                    auto widthAt = [&](const TrailRenderer::Point& p) {
                        // With time 2, age 0.5, start width 1 and end width 0, t is 0.25 and the
                        // width 0.75. A time of zero keeps the start width and avoids dividing by
                        // it.
                        const float t =
                            trail->time > 0 ? std::clamp(p.age / trail->time, 0.0f, 1.0f) : 0.0f;
                        return trail->startWidth + (trail->endWidth - trail->startWidth) * t;
                    };
                    const auto a =
                        BillboardCorners(camera, points[i - 1].position, widthAt(points[i - 1]));
                    const auto b = BillboardCorners(camera, points[i].position, widthAt(points[i]));
                    // Only corners 0 and 3 of each point's billboard are used, which form one edge
                    // across the ribbon. Neighbouring segments compute the same edge at their
                    // shared point, so they join without a gap. The picture runs once along each
                    // segment.
                    const QuadVertex q[4] = {{a[0].x, a[0].y, a[0].z, 0, 1, c.r, c.g, c.b, c.a},
                                             {a[3].x, a[3].y, a[3].z, 0, 0, c.r, c.g, c.b, c.a},
                                             {b[3].x, b[3].y, b[3].z, 1, 0, c.r, c.g, c.b, c.a},
                                             {b[0].x, b[0].y, b[0].z, 1, 1, c.r, c.g, c.b, c.a}};
                    v.insert(v.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
                }
                gl::DepthMask(GL_FALSE);
                DrawQuads(v, pictureOf(item.material), viewProjection);
                gl::DepthMask(GL_TRUE);
                break;
            }
        }
    }
    // The interface drawn next is flat and must not be tested against the scene's depth.
    gl::Disable(GL_DEPTH_TEST);
}

// Draws the canvas commands in list order, so later ones cover earlier ones. Without an engine or
// a canvas service it does nothing.
void GlRenderer::DrawUi(int width, int height) {
    Engine* engine = Engine::TryCurrent();
    auto* canvas = engine ? engine->FindService<CanvasSystem>() : nullptr;
    if (!canvas)
        return;
    // Putting the height at the bottom and 0 at the top places the origin in the top left corner.
    const Mat4 ortho =
        glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f);
    for (const UiDrawCommand& c : canvas->drawList().commands) {
        if (c.clipped) {
            gl::Enable(GL_SCISSOR_TEST);
            // The scissor box counts from the bottom of the target: on a height of 720, a clip
            // area ending at y 200 starts at 720 - 200 = 520.
            gl::Scissor(static_cast<int>(c.clipRect.x),
                        static_cast<int>(static_cast<float>(height) - c.clipRect.yMax()),
                        static_cast<int>(c.clipRect.width), static_cast<int>(c.clipRect.height));
        }
        switch (c.kind) {
            case UiDrawCommand::Kind::Rectangle:
                DrawScreenQuad(c.rect, {0, 0, 1, 1}, c.color, nullptr, ortho);
                break;
            case UiDrawCommand::Kind::Picture: {
                // The picture's part is given from its bottom; rows are stored from the top.
                const Rect uv{c.uvRect.x, 1.0f - c.uvRect.y - c.uvRect.height, c.uvRect.width,
                              c.uvRect.height};
                // A uvRect with y 0 and height 0.25, the bottom quarter, has become y 0.75 here.
                DrawScreenQuad(c.rect, uv, c.color, c.texture, ortho);
                break;
            }
            case UiDrawCommand::Kind::Text: {
                const TexturePtr t = TextTexture(c.font, c.fontSize, c.text);
                if (!t)
                    break;
                const float w = static_cast<float>(t->width());
                const float h = static_cast<float>(t->height());
                // The alignment counts through a 3 by 3 grid row by row: the remainder picks left,
                // centre or right, the quotient top, middle or bottom. Value 5 gives 2 and 1, so
                // right and middle. The text keeps its own size and may reach beyond the rect.
                const int a = static_cast<int>(c.alignment);
                const float x = a % 3 == 0   ? c.rect.x
                                : a % 3 == 1 ? c.rect.x + (c.rect.width - w) * 0.5f
                                             : c.rect.xMax() - w;
                const float y = a / 3 == 0   ? c.rect.y
                                : a / 3 == 1 ? c.rect.y + (c.rect.height - h) * 0.5f
                                             : c.rect.yMax() - h;
                DrawScreenQuad({x, y, w, h}, {0, 0, 1, 1}, c.color, t, ortho);
                break;
            }
        }
        if (c.clipped)
            gl::Disable(GL_SCISSOR_TEST);
    }
}

void GlRenderer::DrawGui(int width, int height) {
    Engine* engine = Engine::TryCurrent();
    auto* gui = engine ? engine->FindService<GuiSystem>() : nullptr;
    if (!gui)
        return;
    const Mat4 ortho =
        glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f);
    for (const GuiDrawCommand& c : gui->drawList().commands()) {
        if (c.kind == GuiCommandKind::Picture) {
            if (c.texture)
                DrawScreenQuad(c.rect, {0, 0, 1, 1}, c.color, c.texture, ortho);
            continue;
        }
        // Rounds to the nearest whole size, 13.5 to 14, and keeps it at 1 or more because
        // TextTexture refuses 0.
        const int pixelSize = std::max(1, static_cast<int>(c.pixelSize + 0.5f));
        for (const GuiTextLine& line : c.lines) {
            const TexturePtr t = TextTexture(c.font, pixelSize, line.text);
            if (t)
                DrawScreenQuad({line.rect.x, line.rect.y, static_cast<float>(t->width()),
                                static_cast<float>(t->height())},
                               {0, 0, 1, 1}, c.color, t, ortho);
        }
    }
}

void GlRenderer::Render(World& world, int width, int height) {
    ++frame_;
    gl::Viewport(0, 0, width, height);
    // Clearing the whole target first gives a background to areas no camera covers, and to a world
    // without cameras.
    gl::ClearColor(0.19f, 0.3f, 0.47f, 1.0f);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    bool first = true;
    for (const Camera* camera : Camera::allCameras(world)) {
        // Only the first camera clears colour; the later ones are layered over it.
        DrawCamera(world, *camera, width, height, first);
        first = false;
    }
    // Cameras leave their own viewport behind, and with no camera the depth and blend state was
    // never set, so all of it is set here for the interface.
    gl::Viewport(0, 0, width, height);
    gl::Disable(GL_DEPTH_TEST);
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawUi(width, height);
    DrawGui(width, height);

    // Pictures of texts and textures nobody drew for a while go.
    if (frame_ % 120 == 0) {
        // Texts go before the texture sweep: dropping a text's last owner expires its weak
        // pointer, so the loop below frees its GPU copy in the same pass. With a check every 120
        // frames, a text goes 241 to 360 frames after its last use.
        std::erase_if(texts_, [&](const auto& e) { return frame_ - e.second.lastUsed > 240; });
        for (auto it = textures_.begin(); it != textures_.end();) {
            // A picture that still exists but lost its GPU copy is simply uploaded again by Bind.
            if (it->second.source.expired() || frame_ - it->second.lastUsed > 600) {
                gl::DeleteTextures(1, &it->second.id);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

// Draws one camera, without the interface, into a temporary frame buffer and copies the result to
// `target` at the target's own size. An empty target returns early, and an incomplete frame buffer
// is logged; either way the target's pixels stay as they were.
void GlRenderer::RenderToTexture(World& world, const Camera& camera, Texture& target) {
    const int w = target.width();
    const int h = target.height();
    if (w <= 0 || h <= 0)
        return;
    unsigned fbo = 0, color = 0, depth = 0;
    gl::GenFramebuffers(1, &fbo);
    gl::BindFramebuffer(GL_FRAMEBUFFER, fbo);
    gl::GenRenderbuffers(1, &color);
    gl::BindRenderbuffer(GL_RENDERBUFFER, color);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    gl::GenRenderbuffers(1, &depth);
    gl::BindRenderbuffer(GL_RENDERBUFFER, depth);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        DrawCamera(world, camera, w, h, true);
        // Reading must come before frame buffer 0 is bound again, since ReadPixels takes from the
        // bound one.
        auto pixels = ReadPixels(w, h);
        // Blending also lowers the stored alpha: a half transparent item over an opaque background
        // leaves 0.5 * 0.5 + 1 * 0.5 = 0.75. Setting each fourth byte to 255 makes the finished
        // picture opaque.
        for (std::size_t i = 3; i < pixels.size(); i += 4)
            pixels[i] = 255;
        target.Assign(w, h, std::move(pixels));
    } else {
        Log::Error("Off-screen picture: the frame buffer is not complete");
    }
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::DeleteRenderbuffers(1, &depth);
    gl::DeleteRenderbuffers(1, &color);
    gl::DeleteFramebuffers(1, &fbo);
}

// Returns the bound frame buffer's pixels as RGBA bytes, top row first, the order in which Texture
// pixels are uploaded.
std::vector<std::uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    // The cast comes first so that the product is computed in size_t rather than int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows start at the bottom.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Swaps rows from both ends towards the middle: with height 5, rows 0 and 4 and rows 1 and 3
    // trade places while row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
    return pixels;
}

}  // namespace engine
