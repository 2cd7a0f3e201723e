#include "platform/backends/sdl/GlRenderer.h"

#include "platform/World.h"
#include "platform/backends/sdl/GlFunctions.h"

namespace engine {

namespace {
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 corner;
uniform vec4 rect;  // x, y, width, height in clip space
void main() { gl_Position = vec4(rect.xy + corner * rect.zw, 0.0, 1.0); }
)";
constexpr const char* kFragment = R"(#version 330 core
uniform vec4 color;
out vec4 fragColor;
void main() { fragColor = color; }
)";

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
}  // namespace

GlRenderer::~GlRenderer() {
    if (program_)
        gl::DeleteProgram(program_);
    if (vbo_)
        gl::DeleteBuffers(1, &vbo_);
    if (vao_)
        gl::DeleteVertexArrays(1, &vao_);
}

bool GlRenderer::Init(std::string& error) {
    const unsigned vs = Compile(GL_VERTEX_SHADER, kVertex, error);
    const unsigned fs = vs ? Compile(GL_FRAGMENT_SHADER, kFragment, error) : 0;
    if (!vs || !fs)
        return false;
    program_ = gl::CreateProgram();
    gl::AttachShader(program_, vs);
    gl::AttachShader(program_, fs);
    gl::LinkProgram(program_);
    gl::DeleteShader(vs);
    gl::DeleteShader(fs);
    int linked = 0;
    gl::GetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        gl::GetProgramInfoLog(program_, sizeof log, nullptr, log);
        error = std::string("program: ") + log;
        return false;
    }
    uColor_ = gl::GetUniformLocation(program_, "color");
    uRect_ = gl::GetUniformLocation(program_, "rect");
    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    gl::GenVertexArrays(1, &vao_);
    gl::BindVertexArray(vao_);
    gl::GenBuffers(1, &vbo_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl::BufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    return true;
}

void GlRenderer::DrawRect(Rect r, Color c, int width, int height) {
    // Window pixels (origin top left) to clip space.
    const float x = r.x / static_cast<float>(width) * 2.0f - 1.0f;
    const float y = 1.0f - (r.y + r.height) / static_cast<float>(height) * 2.0f;
    gl::Uniform4f(uRect_, x, y, r.width / static_cast<float>(width) * 2.0f,
                  r.height / static_cast<float>(height) * 2.0f);
    gl::Uniform4f(uColor_, c.r, c.g, c.b, c.a);
    gl::DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void GlRenderer::Render(World&, int width, int height) {
    gl::Viewport(0, 0, width, height);
    gl::ClearColor(0.55f, 0.78f, 0.95f, 1.0f);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl::UseProgram(program_);
    gl::BindVertexArray(vao_);
    // The floor line of the room until the scene renderers draw.
    DrawRect({0, static_cast<float>(height) * 0.75f, static_cast<float>(width),
              static_cast<float>(height) * 0.25f},
             {0.85f, 0.72f, 0.55f, 1.0f}, width, height);
}

std::vector<std::uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows start at the bottom.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         pixels.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * row));
    return pixels;
}

}  // namespace engine
