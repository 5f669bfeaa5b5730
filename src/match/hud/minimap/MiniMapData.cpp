/*
 * Describes the fields of the minimap's icon asset and looks the asset up for its callers, who
 * share one reference.
 */
#include "match/hud/minimap/MiniMapData.h"

#include "engine/canvas/Sprite.h"
#include "engine/content/Content.h"
#include "engine/scene/Object.h"

using namespace Engine;

REGISTER_TYPE(MiniMapData);

void MiniMapData::Describe(Type<MiniMapData>& type) {
    type.Field("IconPrefab", &MiniMapData::IconPrefab)
        .Field("ScreenShotPrefab", &MiniMapData::ScreenShotPrefab)
        .Field("showEnemysWhenFire", &MiniMapData::showEnemysWhenFire)
        .Field("PlayerSetupTemplate", &MiniMapData::PlayerSetupTemplate)
        .Field("TeamMateIcon", &MiniMapData::TeamMateIcon)
        .Field("TeammateIconColor", &MiniMapData::TeammateIconColor)
        .Field("EnemyIcon", &MiniMapData::EnemyIcon)
        .Field("EnemyIconColor", &MiniMapData::EnemyIconColor);
}

Ref<MiniMapData> MiniMapData::Instance() {
    static Ref<MiniMapData> instance;
    // Only a successful lookup is kept. While the asset is missing, each call searches again and
    // returns an empty reference, so callers test the result.
    if (!instance) instance = Content::Find<MiniMapData>("MiniMapData");
    return instance;
}
