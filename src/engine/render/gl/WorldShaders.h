/*
 * Holds the GLSL sources for surfaces and for the sky, which both need the shared block in front.
 * The surface pair also needs LIT, SHINY, TEXTURED, BLENDED and SHADOW_TAPS defined. Its vertex
 * shader hands on a colour and the sunlight that may be added to it; the fragment shader weighs
 * that sunlight by the shadow map, then applies texture and fog.
 */
#pragma once

// All light is worked out at the vertices: without a graphics card, each operation on a pixel counts.
namespace Engine::Gl::WorldShaders {

/// Mirrors `SharedValues`. Lights are squared, which is near enough to linear; all else is sRGB.
constexpr const char* Shared = R"(
layout(std140) uniform Shared {
    mat4 worldToClip;
    mat4 worldToShadow;
    mat4 screenToRay;
    vec4 eye;
    vec4 toSun;
    vec4 sunLight;
    vec4 ambientSky;
    vec4 ambientGround;
    vec4 skyTop;
    vec4 skyHorizon;
    vec4 fogColor;
    vec4 fogPlane;     // How foggy a point is, as its distance from a plane.
    vec4 shadowTexel;  // x: a texel in the map; y: how far along its normal a surface looks up its shadow, in metres.
};
)";

constexpr const char* SurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

// Mirrors `WorldPass::Instance`.
uniform vec4 instance[7];
#define OBJECT_TO_WORLD mat4(instance[0], instance[1], instance[2], instance[3])
#define TINT instance[4]
#define BLINK instance[5].rgb
#define SHINE instance[5].a
#define UV_SCALE instance[6].xy
#define FOGGED instance[6].z
#define COVERS instance[6].w

out vec4 shaded;  // a: fog.
out vec3 sunlight;
out vec3 inShadowMap;
out vec2 texel;
out vec2 opacity;  // Of its own colour, and over what is behind it.

void main() {
    mat4 toWorld = OBJECT_TO_WORLD;
    vec4 world = toWorld * vec4(position, 1.0);
    gl_Position = worldToClip * world;

    vec4 surface = color * TINT;
    vec3 inShade = surface.rgb, inSun = surface.rgb;
#if LIT
    mat3 axes = mat3(toWorld);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    vec3 n = normalize(axes * (normal / squaredScale));
    float towardsSun = dot(n, toSun.xyz), facing = max(towardsSun, 0.0);
    // The sky is brighter on the sun's side, which keeps shaded walls apart.
    vec3 ambient = mix(ambientGround.rgb, ambientSky.rgb, n.y * 0.5 + 0.5) * (1.0 + 0.22 * towardsSun);
    inShade *= sqrt(ambient);
    inSun *= sqrt(ambient + sunLight.rgb * facing);
#if SHINY
    vec3 toEye = normalize(eye.xyz - world.xyz);
    float grazing = 1.0 - max(dot(n, toEye), 0.0);
    vec3 mirrored = mix(skyTop.rgb, skyHorizon.rgb, grazing) * SHINE * (0.06 + 0.3 * grazing * grazing * grazing);
    float glint = pow(max(dot(n, normalize(toEye + toSun.xyz)), 0.0), 24.0) * min(facing * 4.0, 1.0);
    inShade += mirrored;
    inSun += mirrored + sunLight.rgb * glint * SHINE * 0.4;
#endif
    inShadowMap = (worldToShadow * vec4(world.xyz + n * shadowTexel.y, 1.0)).xyz;
#endif

    sunlight = inSun - inShade;
    shaded = vec4((SHADOW_TAPS > 0 ? inShade : inSun) + BLINK, dot(fogPlane, world) * FOGGED);
    texel = uv * UV_SCALE;
    opacity = vec2(surface.a, surface.a * COVERS);
})";

// The looked-up depth is held to 1, so that points beyond the map's far side still count as lit
// against cleared texels. Fog is scaled by cover, so it tints only what the surface covers; an
// additive surface has cover 0 and just fades, to half its brightness at a fog of 0.5.
constexpr const char* SurfaceFragment = R"(
uniform sampler2D image;
uniform highp sampler2DShadow shadowMap;
in vec4 shaded;
in vec3 sunlight;
in vec3 inShadowMap;
in vec2 texel;
in vec2 opacity;
out vec4 result;

float Tap(float x, float y) {
    return texture(shadowMap, vec3(inShadowMap.xy + vec2(x, y) * shadowTexel.x, min(inShadowMap.z, 1.0)));
}

// The sampler weighs the four texels nearest each tap. Taps one texel or more apart on a square grid add up to a
// smooth hill over a patch of texels, so that a shadow's edge fades out rather than stepping along the texels.
float Sunlit() {
#if SHADOW_TAPS == 4
    return (Tap(-1.0, -1.0) + Tap(1.0, -1.0) + Tap(-1.0, 1.0) + Tap(1.0, 1.0)) * 0.25;
#else
    return Tap(0.0, 0.0);
#endif
}

void main() {
    vec3 color = shaded.rgb;
#if SHADOW_TAPS > 0
    color += sunlight * Sunlit();
#endif

#if TEXTURED
    vec4 pattern = texture(image, texel);
#else
    vec4 pattern = vec4(1.0);
#endif
    float fog = clamp(shaded.a, 0.0, 1.0);
#if BLENDED
    float cover = pattern.a * opacity.y;
    result = vec4(mix(color * pattern.rgb * opacity.x, fogColor.rgb * cover, fog), cover);
#else
    result = vec4(mix(color * pattern.rgb, fogColor.rgb, fog), 1.0);
#endif
})";

// One triangle with corners (-1, -1), (3, -1) and (-1, 3) covers the screen without vertex data.
// Its depth of 1 passes a less-or-equal test only where the depth is still as cleared.
constexpr const char* SkyVertex = R"(
out vec3 ray;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
    ray = (screenToRay * vec4(corner, 1.0, 0.0)).xyz;
})";

// The horizon's share is the fourth power of the first low: at a height of 0.5 it is 0.0625. The
// glow is a halo that halves where fromSun is 1 / 30, plus a disc that ends at 0.0007, and the
// sun's alpha dims both. Below a height of 1 / 14 the colour runs into the fog's, so that fully
// fogged ground meets the sky without a seam.
constexpr const char* SkyFragment = R"(
in vec3 ray;
out vec4 result;

void main() {
    vec3 direction = normalize(ray);
    float low = 1.0 - max(direction.y, 0.0);
    low *= low;
    vec3 color = mix(skyTop.rgb, skyHorizon.rgb, low * low);

    float fromSun = 1.0 - dot(direction, toSun.xyz);
    float glow = 0.55 / (1.0 + fromSun * 30.0) + clamp((0.0007 - fromSun) * 4000.0, 0.0, 1.0);
    color = mix(color, min(sunLight.rgb * 0.5 + 0.55, 1.0), min(glow * sunLight.a, 1.0));
    result = vec4(mix(fogColor.rgb, color, clamp(direction.y * 14.0, 0.0, 1.0)), 1.0);
})";

}  // namespace Engine::Gl::WorldShaders
