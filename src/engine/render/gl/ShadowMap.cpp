/*
 * Keeps two depth textures of the scene as the sun sees it: a still layer that lasts between
 * pictures, and the current one that the shaders read. An update redraws the still layer only when
 * it is stale, copies it over the tiles marked last time, then marks and draws the moving casters.
 * Those marks stay until the next update, which needs them to wipe these casters away.
 */
#include "engine/render/gl/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine::Gl {
namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 objectToClip;

void main() {
    gl_Position = objectToClip * vec4(position, 1.0);
})";

constexpr const char* FragmentShader = "void main() {}";

/// How far casters may stand from the centre along the sunlight, in radii.
constexpr float DepthRange = 3;
/// How high above the centre shadows reach, at most, in metres.
constexpr float Headroom = 14;

/// Frames the disc of the shadows, which a low sun sees as a flat ellipse, and what stands on it.
Mat4 SunWorldToClip(const Lighting& lighting, float radius) {
    const Vec3 direction = lighting.SunDirection();
    const float rise = std::abs(direction.y), run = Math::Length(Math::Flat(direction));
    // A height shows in proportion to the sun's run. With radius 20, rise 0.5 and run 0.87, the
    // frame reaches 10 + 3.5 * 0.87 = 13 below the centre and 10 + 14 * 0.87 = 22 above.
    const float below = radius * rise + std::min(radius, Headroom / 4) * run;
    const float above = radius * rise + std::min(radius, Headroom) * run;
    const Mat4 projection = glm::orthoLH_NO(-radius, radius, -below, above, -radius * DepthRange, radius * DepthRange);
    return View{lighting.shadowCenter, Math::LookRotation(direction), projection}.WorldToClip();
}

Handle OwnerOf(const DrawQueue::Item& item) {
    return item.owner->Identity();
}

}  // namespace

ShadowMap::Layer::Layer(int size) {
    SetSampling(texture, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // With comparison on, a lookup returns how lit a point is rather than a depth, as the shader's
    // shadow sampler requires.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

ShadowMap::ShadowMap(CardCopies& copies, int size)
    : _copies(copies), _size(size), _program("", VertexShader, FragmentShader), _still(size), _current(size) {}

void ShadowMap::Update(const DrawQueue& queue, const Lighting& lighting) {
    const float radius = std::max(lighting.shadowRadius, 0.01f);
    const Mat4 worldToClip = SunWorldToClip(lighting, radius);
    if (IsStillLayerStale(queue.StillCasters(), worldToClip)) {
        _worldToClip = worldToClip;
        _texelSize = 2 * radius / static_cast<float>(_size);
        DrawStillLayer(queue.StillCasters());
    }

    // Mending comes before marking, as it also clears the marks. The other way round, this
    // picture's marks would be lost and its casters would leave trails in the next.
    MendTouchedTiles();
    for (const DrawQueue::Item& caster : queue.MovingCasters()) MarkTouched(caster.bounds);
    DrawCasters(queue.MovingCasters(), _current);
}

Mat4 ShadowMap::WorldToMap() const {
    return Math::Compose(Vec3(0.5f), {}, Vec3(0.5f)) * _worldToClip;
}

bool ShadowMap::IsStillLayerStale(std::span<const DrawQueue::Item> casters, const Mat4& worldToClip) const {
    // The matrix starts as all zeros, which no real projection equals, so the first update finds
    // the layer stale. Casters are compared by owner and order, not by transform.
    return worldToClip != _worldToClip || !std::ranges::equal(casters, _stillOwners, {}, OwnerOf);
}

void ShadowMap::DrawStillLayer(std::span<const DrawQueue::Item> casters) {
    glBindFramebuffer(GL_FRAMEBUFFER, _still.framebuffer);
    // Clearing obeys the depth mask, which the world pass leaves off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(casters, _still);

    _stillOwners.resize(casters.size());
    std::ranges::transform(casters, _stillOwners.begin(), OwnerOf);
    // Marking every tile makes the mending that follows copy the whole new layer.
    for (auto& row : _touched) row.set();
}

void ShadowMap::DrawCasters(std::span<const DrawQueue::Item> casters, const Layer& layer) {
    if (casters.empty()) return;

    Destination{layer.framebuffer, Size(_size)}.Bind();
    // The rim stays clear, so that whatever lies beyond the map is sunlit.
    glScissor(1, 1, _size - 2, _size - 2);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, more so on slanting faces, so that lit surfaces
    // do not shadow themselves.
    glPolygonOffset(1.5f, 2);
    glUseProgram(_program);

    const GLint objectToClip = _program.Uniform("objectToClip");
    for (const DrawQueue::Item& caster : casters) {
        const Mat4 transform = _worldToClip * caster.transform;
        glUniformMatrix4fv(objectToClip, 1, GL_FALSE, &transform[0][0]);
        SetFacing(caster, false);
        _copies.Draw(caster);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::MarkTouched(const Bounds& box) {
    const Bounds inMap = Transformed(box, WorldToMap());
    // A box from 0.30 to 0.36 covers tiles 9 to 11. The far edge, 1.0 * 32 = 32, is clamped to the
    // last tile, 31.
    const auto tile = [](float at) { return Math::Clamp(Math::FloorToInt(at * TilesAcross), 0, TilesAcross - 1); };
    for (int y = tile(inMap.min.y); y <= tile(inMap.max.y); ++y) {
        for (int x = tile(inMap.min.x); x <= tile(inMap.max.x); ++x) _touched[y].set(x);
    }
}

void ShadowMap::MendTouchedTiles() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _still.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _current.framebuffer);
    const int side = _size / TilesAcross;
    for (int y = 0; y < TilesAcross; ++y) {
        for (int x = 0; x < TilesAcross; ++x) {
            if (!_touched[y][x]) continue;

            // Touched neighbours in a row share one blit: with tiles of 64 texels, tiles 4 to 6
            // copy texels 256 to 448. The tile that ends the run is untouched, so the outer loop
            // may step over it.
            const int left = x * side, bottom = y * side;
            while (x < TilesAcross && _touched[y][x]) ++x;
            const int right = x * side, top = bottom + side;
            glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        }
        _touched[y].reset();
    }
}

}  // namespace Engine::Gl
