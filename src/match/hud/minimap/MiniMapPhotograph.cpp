#include "match/hud/minimap/MiniMapPhotograph.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawQueue.h"
#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticGeometry.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/render/Visual.h"
#include "match/hud/minimap/MiniMap.h"

using namespace Engine;

REGISTER_TYPE(MiniMapPhotograph);

namespace {

constexpr int LongestSide = 2048;  // Pixels.
constexpr int TileSide = 512;      // Pixels of each photograph that the picture is put together from.
constexpr float Height = 300;      // Metres above the area, clear of everything in a level.
constexpr float LookingDown = 90;  // Degrees of pitch.

}  // namespace

void MiniMapPhotograph::Describe(Type<MiniMapPhotograph>& type) {
    type.Field("shots", &MiniMapPhotograph::_shots).Readout("isTaken", &MiniMapPhotograph::_isTaken);
}

void MiniMapPhotograph::Shot::Describe(Type<Shot>& type) {
    type.Field("picture", &Shot::picture).Field("scale", &Shot::scale).Field("pixelsPerMetre", &Shot::pixelsPerMetre);
}

Object* MiniMapPhotograph::Area() const {
    const MiniMap* map = Find<MiniMap>();
    return map ? map->MapArea() : nullptr;
}

void MiniMapPhotograph::OnCreate() {
    if (!_shots.empty() && Area()) Start(TakeOnceDrawn());
}

// Until a frame of the level has been drawn, its visuals have not been readied for drawing. With no picture drawn at
// all there is nobody to show the photographs to. A tile a frame keeps each frame's share of the work, and the memory
// that a photograph takes, small. Edges are left as the map camera drew them, which costs a fraction of smoothing them.
Sequence MiniMapPhotograph::TakeOnceDrawn() {
    do {
        co_await NextFrame();
    } while (!Renderer::IsDrawing());

    for (const Shot& shot : _shots) {
        const Object* area = Area();
        if (!area) break;
        const Vec2 metres = Vec2(area->Scale().x, area->Scale().z) * shot.scale;
        if (!shot.picture || metres.x <= 0 || metres.y <= 0) continue;

        const Vec2 wanted = glm::max(metres * shot.pixelsPerMetre, Vec2(1));
        const glm::ivec2 pixels(glm::round(wanted * std::min(1.0f, LongestSide / std::max(wanted.x, wanted.y))));
        Image photograph(pixels.x, pixels.y);
        for (int top = 0; top < pixels.y; top += TileSide) {
            for (int left = 0; left < pixels.x; left += TileSide) {
                co_await NextFrame();
                // The area may have gone in the meantime, and with it what there is to photograph.
                area = Area();
                if (!area) co_return;
                const Rect tile(Vec2(left, top), glm::min(Vec2(TileSide), Vec2(pixels) - Vec2(left, top)));
                photograph.Paste(TakeTile(*area, metres, tile, Vec2(pixels)), left, top);
            }
        }
        // The frame shows the picture as it stands: the sky's own alpha would let the HUD behind show through.
        for (Pixel& pixel : photograph.Pixels()) pixel.a = 255;
        shot.picture->Edit() = std::move(photograph);
    }
    _isTaken = true;
}

Image MiniMapPhotograph::TakeTile(const Object& area, Vec2 metres, const Rect& tile, Vec2 pixels) const {
    const MiniMap* map = Find<MiniMap>();
    const Vec2 metresPerPixel = metres / pixels;
    // Across the view is east and up it is north, from the area's middle; the picture's rows run from the north.
    const float west = -metres.x / 2 + tile.min.x * metresPerPixel.x;
    const float north = metres.y / 2 - tile.min.y * metresPerPixel.y;
    const float east = west + tile.size.x * metresPerPixel.x, south = north - tile.size.y * metresPerPixel.y;
    const View view{.position = area.Position() + Vec3(0, Height, 0),
                    .rotation = Math::Euler(LookingDown, 0, 0),
                    .projection = glm::orthoLH_NO(west, east, south, north, 0.0f, 2 * Height),
                    .layers = map ? map->LevelLayers() : LayerMask::All(),
                    .clear = ClearMode::Sky,
                    .shadows = false,
                    .fog = false};
    const Stage level{Visual::All(), Environment::Current(), &StaticGeometry::Get()};
    return Renderer::Photograph(level, view, static_cast<int>(tile.size.x), static_cast<int>(tile.size.y), false);
}
