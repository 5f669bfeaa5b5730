#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <utility>

#include "engine/render/Image.h"

// Owners of OpenGL objects. Textures and surfaces hold premultiplied alpha, and blending expects it.
namespace Engine::Gl {

using Size = glm::ivec2;

template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &_name); }
    Name(const Name&) = delete;
    ~Name() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using TextureName = Name<glGenTextures, glDeleteTextures>;
using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Binds a texture and sets how it is sampled.
void SetSampling(GLuint texture, GLint minifyFilter, GLint wrap);
void SetEnabled(GLenum capability, bool enabled);

/// A compiled pair of shaders.
class Program {
public:
    /// The preamble stands before both sources. Throws when they do not compile.
    Program(const std::string& preamble, const char* vertexSource, const char* fragmentSource);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    operator GLuint() const { return _name; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    GLuint _name;
};

/// Indexed triangles on the graphics card.
class Geometry {
public:
    /// Floats, or bytes that count from 0 to 1. The shader's locations follow the order of these.
    struct Attribute {
        GLint count;
        GLenum type;
        std::size_t offset;
    };

    Geometry(GLsizei vertexSize, std::initializer_list<Attribute> attributes);

    void Fill(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage);
    void Draw(std::uint32_t firstIndex, std::uint32_t indexCount) const;

private:
    VertexArrayName _layout;
    BufferName _vertices, _indices;
};

/// Somewhere to draw.
struct Destination {
    GLuint framebuffer = 0;
    Size size;
    bool topRowFirst = false;  ///< As textures and images are, whereas a window begins with its bottom row.

    void Bind() const;
    /// Goes before a projection, so that the picture comes out the right way up.
    Mat4 Orientation() const;
};

/// A texture with a depth buffer, to draw into.
class Surface {
public:
    Surface(Size size, bool antiAliased);

    bool Is(Size size, bool antiAliased) const { return size == _size && antiAliased == _antiAliased; }
    Destination Target() const { return {_antiAliased ? _multisampled : _plain, _size, true}; }
    /// Brings what has been drawn into the texture, and returns that.
    GLuint Resolve() const;
    GLuint Pixels() const { return _color; }
    /// With straight alpha.
    Image Read() const;

private:
    Size _size;
    bool _antiAliased;
    TextureName _color;
    RenderbufferName _depth, _colorSamples;
    FramebufferName _plain, _multisampled;
};

/// The surface in a slot, made anew unless it is as wanted.
Surface& Provide(std::optional<Surface>& slot, Size size, bool antiAliased);

}  // namespace Engine::Gl
