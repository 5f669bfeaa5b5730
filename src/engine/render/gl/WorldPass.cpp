/*
 * Draws one view in a fixed order: opaque items with depth writing on, then the sky behind them,
 * then blended items, which write no depth. Before that, the values common to the view go into a
 * uniform buffer that the surface and sky shaders read. Each item picks a shader by its features,
 * compiled on first use and kept with the instance values it last received. The shadow map is only
 * read here, so it must be up to date beforehand.
 */
#include "engine/render/gl/WorldPass.h"

#include "engine/render/gl/WorldShaders.h"

namespace Engine::Gl {
namespace {

constexpr GLint ShadowMapUnit = 1;

/// How far off its surface, in texels of the shadow map, a point looks up its shadow. A wider filter reaches texels
/// that lie deeper in a slanting surface, which would then shadow itself in stripes.
float LookupOffset(int taps) {
    return taps >= 4 ? 2.5f : 1.5f;
}

/// The shaders' values for one view.
struct SharedValues {
    // The members follow the order of the shaders' block. Matrices and four-component vectors need
    // no padding in std140, whereas a lone float or Vec3 could shift what comes after it.
    Mat4 worldToClip, worldToShadow, screenToRay;
    Vec4 eye, toSun;
    Color sunLight, ambientSky, ambientGround, skyTop, skyHorizon, fogColor;
    Vec4 fogPlane, shadowTexel;
};

Color AsLight(const Color& color, float strength = 1) {
    // Squared to suit the shaders' sums of light: 0.5 at strength 2 gives 0.5 * 0.5 * 2 = 0.5.
    // Alpha gains nothing from a strength above 1, and a lower one fades the sun's glow in the
    // sky.
    return color * color * Color{strength, strength, strength, std::min(strength, 1.0f)};
}

Vec4 FogPlane(const View& view, const Lighting& lighting) {
    if (!view.fog) return Vec4(0);

    // The plane's product with a world position is 0 where fog starts and 1 where it ends: with 20
    // and 100, a point 60 ahead gets (60 - 20) / 80 = 0.5.
    const float start = Math::Dot(view.Forward(), view.position) + lighting.fogStart;
    return Vec4(view.Forward(), -start) / std::max(lighting.fogEnd - lighting.fogStart, 0.01f);
}

Mat4 ScreenToRay(const View& view) {
    // A perspective projection carries depth into w through this element. An orthographic one
    // leaves it zero, and all its rays run straight ahead.
    const bool isOrthographic = view.projection[2][3] == 0;
    const Vec2 spread = isOrthographic ? Vec2(0) : 1.0f / Vec2(view.projection[0][0], view.projection[1][1]);
    return Math::Compose(Vec3(0), view.rotation, {spread, 1});
}

void Clear(const View& view) {
    if (view.clear == ClearMode::Nothing) return;

    const Color& color = view.background;
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_DEPTH_BUFFER_BIT | (view.clear == ClearMode::Color ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace

WorldPass::Shader::Shader(const Features& features)
    : program(fmt::format("#define LIT {:d}\n#define SHINY {:d}\n#define TEXTURED {:d}\n#define BLENDED {:d}\n"
                          "#define SHADOW_TAPS {}\n{}",
                          features.lit, features.shiny, features.textured, features.blended, features.shadowTaps,
                          WorldShaders::Shared),
              WorldShaders::SurfaceVertex, WorldShaders::SurfaceFragment),
      location(program.Uniform("instance")) {
    glUseProgram(program);
    glUniform1i(program.Uniform("shadowMap"), ShadowMapUnit);
}

WorldPass::WorldPass(CardCopies& copies)
    : _copies(copies), _sky(WorldShaders::Shared, WorldShaders::SkyVertex, WorldShaders::SkyFragment) {}

void WorldPass::Draw(const DrawQueue& queue, const Lighting& lighting, const Shadows& shadows,
                     const Destination& destination) {
    const View& view = queue.Viewpoint();
    destination.Bind();
    Share(view, lighting, shadows, destination);
    _copies.SetLoose(queue.Loose());

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    Clear(view);
    const int shadowTaps = shadows.map ? shadows.taps : 0;
    for (const DrawQueue::Item& item : queue.Opaque()) DrawItem(item, shadowTaps, destination);

    glDepthMask(GL_FALSE);
    if (view.clear == ClearMode::Sky) DrawSky();

    glEnable(GL_BLEND);
    for (const DrawQueue::Item& item : queue.Blended()) {
        SetEnabled(GL_DEPTH_TEST, !item.material->alwaysOnTop);
        // Blended items take no shadows: with zero taps their shader uses the sunlit colour.
        DrawItem(item, 0, destination);
    }
}

void WorldPass::Share(const View& view, const Lighting& lighting, const Shadows& shadows,
                      const Destination& destination) {
    // The orientation comes last on the way to clip space, and so first on the way back to rays.
    SharedValues values{
        .worldToClip = destination.Orientation() * view.WorldToClip(),
        .screenToRay = ScreenToRay(view) * destination.Orientation(),
        .eye = {view.position, 1},
        .toSun = {-lighting.SunDirection(), 0},
        .sunLight = AsLight(lighting.sunColor, lighting.sunStrength),
        .ambientSky = AsLight(lighting.ambientSky),
        .ambientGround = AsLight(lighting.ambientGround),
        .skyTop = lighting.skyTop,
        .skyHorizon = lighting.skyHorizon,
        .fogColor = lighting.fogColor.value_or(lighting.skyHorizon),
        .fogPlane = FogPlane(view, lighting),
    };
    if (shadows.map) {
        values.worldToShadow = shadows.map->WorldToMap();
        values.shadowTexel = {1.0f / static_cast<float>(shadows.map->Resolution()),
                              shadows.map->TexelSize() * LookupOffset(shadows.taps), 0, 0};
        glActiveTexture(GL_TEXTURE0 + ShadowMapUnit);
        glBindTexture(GL_TEXTURE_2D, shadows.map->Depths());
        glActiveTexture(GL_TEXTURE0);
    }
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _shared);
    // New storage for each view lets earlier draws that still wait for the old values keep them.
    glBufferData(GL_UNIFORM_BUFFER, sizeof values, &values, GL_STREAM_DRAW);
}

void WorldPass::DrawItem(const DrawQueue::Item& item, int shadowTaps, const Destination& destination) {
    const Material& material = *item.material;
    // Features that cannot matter are switched off, so that unlit materials share a program
    // whatever their shine.
    const Features features{.lit = material.lit,
                            .shiny = material.lit && material.shine > 0,
                            .textured = item.texture != nullptr,
                            .blended = material.blend != Blend::Opaque,
                            .shadowTaps = material.lit ? shadowTaps : 0};
    // A mesh's v is flipped, so a tile of 2 scales its coordinates by 0.5 and -0.5. Additive items
    // cover nothing: their alpha of 0 makes blending add them to what is behind.
    const Instance instance{.objectToWorld = item.transform,
                            .tint = material.color * item.tint,
                            .blinkAndShine = item.blink.WithAlpha(material.shine),
                            .uvScale = item.mesh ? Vec2(1, -1) / material.tile : Vec2(1),
                            .fogged = material.fog ? 1.0f : 0.0f,
                            .covers = material.blend == Blend::Additive ? 0.0f : 1.0f};

    if (item.texture) _copies.Bind(*item.texture);
    Shader& shader = _shaders.try_emplace(features, features).first->second;
    glUseProgram(shader.program);
    // Uniforms stay in the program between draws, so equal values need no upload. The instance has
    // to fill the shader's array exactly: 28 floats make 7 vectors.
    if (std::exchange(shader.instance, instance) != instance) {
        glUniform4fv(shader.location, sizeof instance / sizeof(Vec4), reinterpret_cast<const float*>(&instance));
    }
    SetFacing(item, destination.topRowFirst);
    _copies.Draw(item);
}

void WorldPass::DrawSky() {
    // The culling left by the last item could otherwise drop the triangle.
    glDisable(GL_CULL_FACE);
    glUseProgram(_sky);
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace Engine::Gl
