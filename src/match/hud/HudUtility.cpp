/*
 * Turns world positions and screen points into the fractions, edge points and scales that the
 * markers are drawn with. It holds no state: the camera, the screen size and the HUDSystem's
 * scaling settings are read afresh on each call.
 */
#include "match/hud/HudUtility.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "match/hud/HUDSystem.h"

using namespace Engine;

namespace {

constexpr float Edge = 0.001f;
constexpr float RoughPi = 3.14f;  // The arrows have always turned by it.
constexpr float MargeLimit = 50;

}  // namespace

Camera* HudUtility::mCamera() {
    return Camera::Main();
}

Vec3 HudUtility::ScreenPosition(const Object& target) {
    const Camera* camera = mCamera();
    // The middle passes the bounds test in isOnScreen, which also answers true without a camera.
    if (!camera) return Vec3(0.5f);

    const Vec3 screen = camera->WorldToScreen(target.Position());
    const Vec2 pixels = camera->PixelSize();
    return {screen.x / pixels.x, screen.y / pixels.y, target.Position().z};
}

bool HudUtility::isOnScreen(Vec3 position, const Object& target) {
    if (position.y < Edge || position.x > 1 - Edge || position.x < Edge || position.y > 1 - Edge) return false;

    const Camera* camera = mCamera();
    if (!camera) return true;

    const Object& eye = camera->Owner();
    // A point behind the camera can still project inside the bounds, so the direction is tested as
    // well.
    return Math::Dot(eye.Forward(), target.Position() - eye.Position()) > 0;
}

float HudUtility::GetScreenSlope() {
    // The casts matter: 1080 / 1920 in whole numbers is 0, not 0.5625.
    return static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
}

int HudUtility::MidlleHeight() {
    return Screen::Height() / 2;
}

int HudUtility::MiddleWidth() {
    return Screen::Width() / 2;
}

float HudUtility::GetRotation(float a, float y1, float b, float y2) {
    const float degrees = std::atan((y2 - y1) / (b - a)) * 180 / RoughPi;
    // The arctangent covers only the right half of the circle, so a line running left is turned
    // half round: from (0, 0) to (-10, 10) it is about -45, then 135.
    return b - a < 0 ? degrees + 180 : degrees;
}

Vec2 HudUtility::GetPivot(float h, float v, float size) {
    const Vec2 middle(MiddleWidth(), MidlleHeight());
    const Vec2 ray = Vec2(h, v) - middle;
    const float half = size / 2;
    // Without a direction there is no edge to pick, and the divisions below would be 0 / 0.
    if (ray.x == 0 && ray.y == 0) return middle;

    // The ray leaves through the top or bottom when it is steeper than the screen's diagonal.
    if (ray.x == 0 || std::abs(ray.y / ray.x) > GetScreenSlope()) {
        // On 1920 by 1080 with a size of 30, a ray of (100, 200) is stretched to y 525 and x
        // 262.5.
        const float reach = middle.y - half;
        const float y = ray.y > 0 ? reach : -reach;
        return middle + Vec2(ray.x * y / ray.y, y);
    }
    // Here ray.x is not 0, as that case has returned above.
    const float reach = middle.x - half;
    const float x = ray.x > 0 ? reach : -reach;
    return middle + Vec2(x, ray.y * x / ray.x);
}

float HudUtility::RetineAspect() {
    const HUDSystem* system = HUDSystem::instance();
    const Vec2 reference = system ? system->referenceResolution : Vec2(1280, 720);
    const float blend = system ? system->matchWidthOrHeight : 0;
    const float byWidth = std::log2(static_cast<float>(Screen::Width()) / reference.x);
    const float byHeight = std::log2(static_cast<float>(Screen::Height()) / reference.y);
    // Blending the logarithms averages by ratio: twice the width at the same height, blended by
    // 0.5, gives 1.41 and not 1.5.
    return std::exp2(Math::Lerp(byWidth, byHeight, blend));
}

Rect HudUtility::ScalerRect(const Rect& rect) {
    const float scale = RetineAspect();
    // The position scales along with the size, so the rectangle also moves away from the origin.
    return {rect.min * scale, rect.size * scale};
}

Vec2 HudUtility::Marge(Vec2 point, float /*size*/) {
    // Points from the given point to the middle, with each axis limited to 50 by itself: (60,
    // -160) becomes (50, -50).
    const Vec2 fromMiddle = Vec2(MiddleWidth(), MidlleHeight()) - point;
    const auto clamp = [](float value) {
        return value > 0 ? std::min(value, MargeLimit) : std::max(value, -MargeLimit);
    };
    return {clamp(fromMiddle.x), clamp(fromMiddle.y)};
}
