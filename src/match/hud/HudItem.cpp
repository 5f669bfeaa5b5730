/*
 * Gives its object one world marker by sharing a record with the HUDSystem, which draws it.
 * Creation must come before enabling, since enabling fills in and lists the record made there.
 */
#include "match/hud/HudItem.h"

#include <algorithm>

#include "engine/scene/Object.h"

using namespace Engine;

REGISTER_TYPE(HudItem);

void HudItem::Describe(Type<HudItem>& type) {
    type.Field("hudInfo", &HudItem::_hudInfo)
        .Method("Show", &HudItem::Show)
        .Method("Hide", &HudItem::Hide)
        .Method("OnAIDeath", &HudItem::Hide);
}

void HudItem::OnCreate() {
    // A copy, so that hiding, fading and the default target leave the authored values alone.
    _record = std::make_shared<HudInfo>(_hudInfo);
}

void HudItem::OnEnable() {
    HUDSystem* system = HUDSystem::instance();
    // Bots carry their markers into scenes without a drawer too, such as proving grounds.
    if (!system) return Log::Warning("Need have a Hud Manager in scene");

    // Set before listing, because the drawer drops records without a target.
    if (!_record->target) _record->target = &Owner();
    if (_record->showDynamically) _record->Hide = true;
    // The drawer also drops a record while its target is inactive, so enabling may have to list it
    // again.
    if (std::ranges::find(system->Huds(), _record) == system->Huds().end()) system->CreateHud(_record);
}

void HudItem::OnDestroy() {
    if (HUDSystem* system = HUDSystem::instance()) system->RemoveHud(_record);
}

void HudItem::Show() {
    HUDSystem* system = HUDSystem::instance();
    if (!system) return Log::Warning("the instance of HudSystem in scene wasn't found.");

    system->HideStateHud(_record, false);
}

void HudItem::Hide() {
    HUDSystem* system = HUDSystem::instance();
    if (!system) return Log::Warning("the instance of HudSystem in scene wasn't found.");

    system->HideStateHud(_record, true);
}
