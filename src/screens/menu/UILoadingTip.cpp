/*
 * Puts a randomly picked tip in the label each time the component is enabled; an empty list leaves
 * the label's text alone.
 */
#include "screens/menu/UILoadingTip.h"

#include "engine/canvas/Label.h"
#include "engine/core/Random.h"

using namespace Engine;

REGISTER_TYPE(UILoadingTip);

void UILoadingTip::Describe(Type<UILoadingTip>& type) {
    type.Field("label", &UILoadingTip::_label).Field("tips", &UILoadingTip::_tips);
}

void UILoadingTip::OnEnable() {
    if (_tips.empty()) return;
    _label->SetText(Random::Pick(_tips).Text());
}
