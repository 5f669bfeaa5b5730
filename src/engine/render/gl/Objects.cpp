/*
 * Wraps the OpenGL objects that the passes build on: programs, indexed geometry, destinations and
 * surfaces. A Geometry fixes its vertex layout once and is then filled and drawn; a Surface is
 * drawn into, then resolved to a plain texture or read back as an image. The functions work
 * through OpenGL's current bindings and mostly leave them changed, so their order matters and
 * callers must bind what they need again.
 */
#include "engine/render/gl/Objects.h"

#include <array>
#include <stdexcept>

#include "engine/core/Global.h"
#include "engine/render/Renderer.h"

namespace Engine::Gl {
namespace {

constexpr GLsizei AntiAliasingSamples = 4;

void AttachShader(GLuint program, GLenum stage, const std::string& preamble, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // The version directive has to come first in the source, so the preamble follows it.
    const char* pieces[] = {"#version 300 es\nprecision highp float;\n", preamble.c_str(), source};
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is just marked here and lives until its program lets go of it, so the
    // queries below still work.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;

    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
}

// Attaches to the framebuffer bound at the time of the call. Zero samples give ordinary storage.
void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, Size size, GLsizei samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

/// OpenGL takes an offset into a buffer as a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

// Leaves the texture bound; Upload and the Surface constructor go on to give it storage.
void SetSampling(GLuint texture, GLint minifyFilter, GLint wrap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifyFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

Program::Program(const std::string& preamble, const char* vertexSource, const char* fragmentSource)
    : _name(glCreateProgram()) {
    AttachShader(_name, GL_VERTEX_SHADER, preamble, vertexSource);
    AttachShader(_name, GL_FRAGMENT_SHADER, preamble, fragmentSource);
    glLinkProgram(_name);

    GLint linked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked) return;

    std::array<char, 1024> log{};
    glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("shaders do not link: ") + log.data());
}

Geometry::Geometry(GLsizei vertexSize, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The vertex array remembers this binding, so Fill and Draw get the index buffer back by
    // binding the layout alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    for (const auto& [count, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, vertexSize, Offset(offset));
    }
}

void Geometry::Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    glBindVertexArray(_layout);
    // Unlike the index buffer, this binding is not part of the vertex array and must be made
    // again.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    // The size is wanted in bytes, not in indices: 6 indices make 24.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), usage);
}

void Geometry::Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const {
    const auto count = static_cast<GLsizei>(indexCount);
    glBindVertexArray(_layout);
    // The first index is turned into a byte offset, so index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, Offset(firstIndex * sizeof(std::uint32_t)));

    Renderer::Workload& workload = Global<Renderer::Workload>();
    ++workload.drawCalls;
    workload.triangles += count / 3;
}

void Destination::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

Mat4 Destination::Orientation() const {
    Mat4 orientation(1);
    // Flips the vertical axis after projection, so that the picture's top lands in row 0.
    if (topRowFirst) orientation[1][1] = -1;
    return orientation;
}

Surface::Surface(Size size, bool antiAliased) : _size(size), _antiAliased(antiAliased) {
    SetSampling(_color, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // This storage can't be resized, which is why Provide builds a new surface for a new size.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);

    if (antiAliased) {
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
        AttachStorage(_colorSamples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, AntiAliasingSamples);
    }
    // Goes to whichever framebuffer was bound last, the multisampled one if there is one. All
    // attachments of a framebuffer need the same number of samples.
    AttachStorage(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, antiAliased ? AntiAliasingSamples : 0);
    // New storage has undefined contents, so the bound framebuffer is made transparent.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Averages the samples into the plain texture. With antialiasing it changes both framebuffer
// bindings, so a destination must be bound again before more drawing.
GLuint Surface::Resolve() const {
    if (_antiAliased) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _plain);
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return _color;
}

Image Surface::Read() const {
    Resolve();
    Image image(_size.x, _size.y);
    // Resolve may leave the multisampled framebuffer bound for reading, and glReadPixels can't
    // read from that.
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    for (Pixel& pixel : image.Pixels()) {
        // Undoes the multiplication by alpha: 100 at alpha 128 becomes about 199. Alpha 0 would
        // divide by zero, and 255 changes nothing.
        if (pixel.a == 0 || pixel.a == 255) continue;

        const Color color = pixel.ToColor();
        pixel = Pixel::From({color.r / color.a, color.g / color.a, color.b / color.a, color.a});
    }
    return image;
}

Surface& Provide(std::optional<Surface>& slot, Size size, bool antiAliased) {
    // Storage of zero size is an error in OpenGL, so an empty target still gets one pixel.
    size = glm::max(size, 1);
    // Replacing the surface destroys the old one with its contents, so texture names taken from it
    // earlier must not be used afterwards.
    return slot && slot->Is(size, antiAliased) ? *slot : slot.emplace(size, antiAliased);
}

}  // namespace Engine::Gl
