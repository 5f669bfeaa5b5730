#include "engine/render/Renderer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Global.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/render/StaticGeometry.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/WorldPass.h"
#include "engine/sdl/Window.h"
#include "engine/tween/Tweener.h"

namespace Engine::Renderer {
namespace {

using namespace Gl;

/// A picture being drawn, which one view or several go into.
struct Drawing {
    Destination destination;
    /// Whether a view of it has brought the shadow map up to date.
    bool shadowsAreCast = false;
};

/// Everything that needs the graphics context.
class Device {
public:
    Device();

    void DrawScreen(const Destination& destination);
    const Surface& DrawOffscreen();
    Image Photograph(const Stage& stage, const View& view, Size size, bool smooth);

private:
    void DrawTargets(std::span<Camera* const> cameras);
    /// Draws the cameras into the destination, or at a scale into a picture of their own that is then copied up to
    /// it. The targets are drawn just before that copy.
    void DrawCameras(std::span<Camera* const> cameras, std::span<Camera* const> targets,
                     const Destination& destination);
    void DrawCamera(const Camera& camera, Drawing& drawing);
    void DrawView(DrawQueue& queue, const Stage& stage, const View& view, const Quality::Settings& quality,
                  Drawing& drawing);

    CardCopies _copies;
    WorldPass _world{_copies};
    FlatPass _flat{_copies};
    std::optional<ShadowMap> _shadowMap;
    std::optional<Surface> _offscreen, _intermediate;
    DrawQueue _queue;
    DrawList _sheets;
};

struct State {
    std::optional<Device> device;
    bool alwaysDrawing = false;
};

Device& RequireDevice() {
    Window::RequireContext();
    std::optional<Device>& device = Global<State>().device;
    return device ? *device : device.emplace();
}

bool FillsItsPicture(const Camera& camera) {
    const ClearMode clear = camera.ViewFor(1).clear;
    return clear == ClearMode::Sky || clear == ClearMode::Color;
}

void ClearToBlack(const Destination& destination) {
    destination.Bind();
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// The software rasteriser takes and frees megabytes for every picture. Handing them back to the system each time, as
/// the C library would, takes longer than the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 48 << 20);
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
#endif
}

Device::Device() {
    KeepFreedMemory();
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Device::DrawScreen(const Destination& destination) {
    _sheets.Clear();
    Screen::Paint(_sheets);
    for (Visual* visual : Visual::All()) Guarded(visual, [&] { visual->PrepareToDraw(); });
    StaticGeometry::Get().Update();

    Global<Workload>() = {};
    std::vector<Camera*> cameras = Camera::All();
    const auto onScreen = std::ranges::stable_partition(cameras, &Camera::Target);
    // A texture that no canvas shows in this frame is not worth drawing: it is drawn anew in the frame it shows again.
    const auto shown = [&](const Camera* camera) {
        return std::ranges::any_of(
            _sheets.Batches(), [&](const DrawList::Batch& batch) { return batch.texture.Get() == camera->Target(); });
    };
    const auto drawn = std::ranges::stable_partition(cameras.begin(), onScreen.begin(), shown);
    DrawCameras(onScreen, {cameras.begin(), drawn.begin()}, destination);
    _flat.Draw(_sheets, destination);
    _copies.FreeOrphans();
}

const Surface& Device::DrawOffscreen() {
    const Surface& surface = Provide(_offscreen, Size(Screen::Size()), false);
    DrawScreen(surface.Target());
    return surface;
}

Image Device::Photograph(const Stage& stage, const View& view, Size size, bool smooth) {
    // A map of the size in use, so that a photograph does not have it made anew twice.
    Quality::Settings quality = Quality::Best();
    if (_shadowMap) quality.shadowMapSize = _shadowMap->Resolution();
    quality.shadowDistance = Math::Infinity;

    const Surface surface(glm::max(size, 1), smooth);
    Drawing drawing{surface.Target()};
    // It may be asked for while the screen's queue is being filled.
    DrawQueue queue;
    DrawView(queue, stage, view, quality, drawing);
    return surface.Read();
}

void Device::DrawTargets(std::span<Camera* const> cameras) {
    for (const Camera* camera : cameras) {
        const Surface& surface = _copies.SurfaceOf(*camera->Target(), Quality::Current().antiAliasing);
        Drawing drawing{surface.Target()};
        DrawCamera(*camera, drawing);
        surface.Resolve();
    }
}

void Device::DrawCameras(std::span<Camera* const> cameras, std::span<Camera* const> targets,
                         const Destination& destination) {
    const Quality::Settings& quality = Quality::Current();
    const float scale = quality.ScaleFor(destination.size);
    const bool isDirect = cameras.empty() || (scale == 1 && !quality.antiAliasing);
    const Size size(Vec2(destination.size) * scale);
    if (isDirect) _intermediate.reset();
    // Drawn into the screen, the targets go first, as the screen's pictures wait for them. The copy up of a picture
    // drawn at a scale waits for the rasteriser to finish it, and the targets fill that wait.
    if (isDirect) DrawTargets(targets);
    const Destination canvas = isDirect ? destination : Provide(_intermediate, size, quality.antiAliasing).Target();

    if (cameras.empty() || !FillsItsPicture(*cameras.front())) ClearToBlack(canvas);
    Drawing drawing{canvas};
    for (const Camera* camera : cameras) DrawCamera(*camera, drawing);
    if (isDirect) return;

    DrawTargets(targets);
    _flat.Cover(_intermediate->Resolve(), destination);
}

void Device::DrawCamera(const Camera& camera, Drawing& drawing) {
    const Vec2 size = camera.PixelSize();
    const Stage scene{Visual::All(), Environment::Current(), &StaticGeometry::Get()};
    DrawView(_queue, scene, camera.ViewFor(size.x / size.y), Quality::Current(), drawing);
}

void Device::DrawView(DrawQueue& queue, const Stage& stage, const View& view, const Quality::Settings& quality,
                      Drawing& drawing) {
    queue.Collect(stage, view, quality.shadowDistance);

    // Later views share the first one's shadows: the world shades the weapon that is drawn over it.
    const bool hasShadows = view.shadows && quality.shadowMapSize > 0;
    if (hasShadows && !std::exchange(drawing.shadowsAreCast, true)) {
        if (!_shadowMap || _shadowMap->Resolution() != quality.shadowMapSize) {
            _shadowMap.emplace(_copies, quality.shadowMapSize);
        }
        _shadowMap->Update(queue, stage.lighting);
    }
    _world.Draw(queue, stage.lighting, {hasShadows ? &*_shadowMap : nullptr, quality.shadowTaps}, drawing.destination);
}

}  // namespace

void SetAlwaysDrawing(bool always) {
    if (always) RequireDevice();
    Global<State>().alwaysDrawing = always;
}

bool IsDrawing() {
    return Window::IsOpen() || Global<State>().alwaysDrawing;
}

namespace {

void PrepareThePicture() {
    Tweener::ShowEndlessRuns();
    BeforeEachPicture().Raise();
}

}  // namespace

void DrawFrame() {
    if (Window::IsOpen()) {
        PrepareThePicture();
        RequireDevice().DrawScreen({.size = Size(Screen::Size())});
        Window::Present();
    } else if (IsDrawing()) {
        PrepareThePicture();
        RequireDevice().DrawOffscreen();
        glFinish();
    }
}

Event<>& BeforeEachPicture() {
    static Event<> event;
    return event;
}

Image Capture() {
    PrepareThePicture();
    Image image = RequireDevice().DrawOffscreen().Read();
    for (Pixel& pixel : image.Pixels()) pixel.a = 255;
    return image;
}

Image Photograph(const Stage& stage, const View& view, int width, int height, bool smooth) {
    return RequireDevice().Photograph(stage, view, {width, height}, smooth);
}

Workload LastWorkload() {
    return Global<Workload>();
}

}  // namespace Engine::Renderer
