/*
 * Smooths the camera between fixed steps. BeginStep takes off the lag, EndStep measures the step's
 * change, and ShowFrame holds back the part not yet due.
 */
#include "player/controller/ViewSmoother.h"

using namespace Engine;

namespace Trivex {
namespace {

Vec4 ViewOf(const Camera& camera) {
    return {camera.Owner().LocalPosition(), camera.FieldOfView()};
}

}  // namespace

void ViewSmoother::BeginStep(Camera& camera) {
    Lag(camera, Vec4(0));
    _beforeStep = ViewOf(camera);
}

void ViewSmoother::EndStep(const Camera& camera) {
    _stepChange = ViewOf(camera) - _beforeStep;
}

void ViewSmoother::ShowFrame(Camera& camera) {
    // A change of 4 at a fraction of 0.25 leaves a lag of 3.
    Lag(camera, _stepChange * (1 - Time::FixedStepFraction()));
}

void ViewSmoother::Lag(Camera& camera, Vec4 lag) {
    if (lag == _lag) return;

    // Adding the old lag restores the true view before the new one is taken off, so lags never
    // pile up.
    const Vec4 view = ViewOf(camera) + std::exchange(_lag, lag) - lag;
    camera.Owner().SetLocalPosition(Vec3(view));
    camera.SetFieldOfView(view.w);
}

}  // namespace Trivex
