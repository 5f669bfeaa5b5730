/*
 * Swaps the map's sprites between the small and the full-screen look, and shows or hides the
 * listed objects.
 */
#include "match/hud/minimap/MaskHelper.h"

#include "engine/canvas/Sprite.h"
#include "engine/canvas/UIImage.h"

using namespace Engine;

REGISTER_TYPE(MaskHelper);

void MaskHelper::Describe(Type<MaskHelper>& type) {
    type.Field("MiniMapMask", &MaskHelper::_miniMapMask)
        .Field("WorldMapMask", &MaskHelper::_worldMapMask)
        .Field("Background", &MaskHelper::_background)
        .Field("MiniMapBackGround", &MaskHelper::_miniMapBackGround)
        .Field("WorldMapBackGround", &MaskHelper::_worldMapBackGround)
        .Field("MaskIconRoot", &MaskHelper::_maskIconRoot)
        .Field("OnFullScreenDisable", &MaskHelper::_onFullScreenDisable);
}

void MaskHelper::OnChange(bool full) {
    // The mask is the image on this component's own object. Each swap needs both sprites of its
    // pair; if one is unset, the image keeps what it has, since a change could not be undone.
    if (auto* mask = Find<UIImage>(); mask && _miniMapMask && _worldMapMask)
        mask->SetSprite(full ? _worldMapMask : _miniMapMask);
    if (_maskIconRoot && _miniMapMask && _worldMapMask) _maskIconRoot->SetSprite(full ? _worldMapMask : _miniMapMask);
    if (_background && _miniMapBackGround && _worldMapBackGround)
        _background->SetSprite(full ? _worldMapBackGround : _miniMapBackGround);
    for (const Ref<Object>& object : _onFullScreenDisable) {
        // Empty entries in the list are passed over.
        if (object) object->SetActive(!full);
    }
}
