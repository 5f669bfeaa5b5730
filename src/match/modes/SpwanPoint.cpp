/*
 * Registers each spawn point with the match's manager, if there is one, and scatters arrivals
 * around it.
 */
#include "match/modes/SpwanPoint.h"

#include "engine/core/Random.h"
#include "match/modes/GameManagerMultiPlayer.h"

using namespace Engine;

REGISTER_TYPE(SpwanPoint);
REGISTER_TYPE(PlayerSpots);

void SpwanPoint::Describe(Type<SpwanPoint>& type) {
    type.Field("Team", &SpwanPoint::Team).Field("SpwanSpace", &SpwanPoint::SpwanSpace);
}

void SpwanPoint::OnEnable() {
    if (GameManagerMultiPlayer* manager = GameManagerMultiPlayer::Instance()) manager->RegisterSpwanPoint(*this);
}

Vec3 SpwanPoint::ScatteredPosition() const {
    constexpr float Lift = 0.55f;
    // The sphere's x and y become ground x and z, so the height stays at `Lift` however wide the
    // space is.
    const Vec3 scatter = Random::InsideUnitSphere() * SpwanSpace;
    return Owner().Position() + Vec3(scatter.x, Lift, scatter.y);
}
