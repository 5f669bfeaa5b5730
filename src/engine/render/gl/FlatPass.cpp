/*
 * Draws flat triangles in pixel coordinates, or one texture over a whole destination. Draw has
 * Begin bind the target, send the list's geometry and set the projection, then goes through the
 * batches in order, choosing program, texture and clip for each. Cover needs no geometry, as its
 * shader makes the corners itself. Both set the depth, culling and blending state they need, and
 * leave it that way.
 */
#include "engine/render/gl/FlatPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Global.h"
#include "engine/render/Renderer.h"

namespace Engine::Gl {
namespace {

// The colour is multiplied by its alpha here, to match the textures, which CardCopies uploads in
// the same form. Depth is fixed at 0, so order alone decides what is on top.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 pixelsToClip;
out vec2 texel;
out vec4 tint;

void main() {
    gl_Position = vec4((pixelsToClip * vec4(position, 0.0, 1.0)).xy, 0.0, 1.0);
    texel = uv;
    tint = vec4(color.rgb * color.a, color.a);
})";

// TEXTURED is a constant defined ahead of the source, so each program is compiled with just one of
// the branches.
constexpr const char* FragmentShader = R"(
uniform sampler2D image;
in vec2 texel;
in vec4 tint;
out vec4 result;

void main() {
    result = TEXTURED ? texture(image, texel) * tint : tint;
})";

/// One triangle over the whole picture, sampling the texture with its top row at the picture's top.
constexpr const char* CoverVertexShader = R"(
uniform float topRowFirst;
out vec2 texel;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 0.0, 1.0);
    texel = vec2(corner.x + 1.0, topRowFirst > 0.0 ? 1.0 + corner.y : 1.0 - corner.y) * 0.5;
})";

constexpr const char* CoverFragmentShader = R"(
uniform sampler2D image;
in vec2 texel;
out vec4 result;

void main() {
    result = texture(image, texel);
})";

void SetClip(const std::optional<Rect>& clip, const Destination& destination) {
    // A batch without a clip must turn off the test that an earlier batch turned on.
    SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;

    const auto snap = [&](Vec2 corner) {
        return glm::clamp(Size(Math::RoundToInt(corner.x), Math::RoundToInt(corner.y)), Size(0), destination.size);
    };
    // Keeps the far corner from falling below the near one, since glScissor rejects negative
    // sizes.
    const Size min = snap(clip->min), max = glm::max(snap(clip->Max()), min);
    // Clips count upwards from the bottom, but with the top row first the rows count from the top.
    // In a height of 600, y from 100 to 150 then starts at row 450.
    glScissor(min.x, destination.topRowFirst ? destination.size.y - max.y : min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

// The attributes are listed by the shader's locations, as Geometry numbers them from 0.
FlatPass::FlatPass(CardCopies& copies)
    : _copies(copies),
      _plain("#define TEXTURED false\n", VertexShader, FragmentShader),
      _textured("#define TEXTURED true\n", VertexShader, FragmentShader),
      _cover("", CoverVertexShader, CoverFragmentShader),
      _geometry(sizeof(DrawList::Vertex), {{2, GL_FLOAT, offsetof(DrawList::Vertex, position)},
                                           {2, GL_FLOAT, offsetof(DrawList::Vertex, uv)},
                                           {4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color)}}) {}

void FlatPass::Draw(const DrawList& list, const Destination& destination) {
    if (list.Batches().empty()) return;

    Begin(list, destination);
    glEnable(GL_BLEND);
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture) _copies.Bind(*batch.texture);
        glUseProgram(batch.texture ? _textured : _plain);
        SetClip(batch.clip, destination);
        _geometry.Draw(batch.firstIndex, batch.indexCount);
    }
    // Left on, it would also restrict later clears and draws.
    glDisable(GL_SCISSOR_TEST);
}

void FlatPass::Cover(GLuint texture, const Destination& destination) {
    destination.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(_cover);
    glUniform1f(_cover.Uniform("topRowFirst"), destination.topRowFirst ? 1.0f : 0.0f);
    glBindTexture(GL_TEXTURE_2D, texture);
    // OpenGL ES 3 accepts this draw with no attributes enabled; the shader works from gl_VertexID
    // alone.
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Renderer::Workload& workload = Global<Renderer::Workload>();
    ++workload.drawCalls;
    ++workload.triangles;
}

void FlatPass::Begin(const DrawList& list, const Destination& destination) {
    destination.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    _geometry.Fill(std::as_bytes(list.Vertices()), list.Indices(), GL_STREAM_DRAW);

    const Vec2 size(destination.size);
    const Mat4 pixelsToClip = destination.Orientation() * glm::ortho(0.0f, size.x, 0.0f, size.y);
    // Uniforms belong to a program, and the batches may switch between both, so each gets the
    // matrix beforehand.
    for (const Program* program : {&_plain, &_textured}) {
        glUseProgram(*program);
        glUniformMatrix4fv(program->Uniform("pixelsToClip"), 1, GL_FALSE, &pixelsToClip[0][0]);
    }
}

}  // namespace Engine::Gl
