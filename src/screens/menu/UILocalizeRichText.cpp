/*
 * Looks the label's text up by key on the first frame and again on each later enabling; an
 * enabling before that first frame does nothing, because `_mStarted` is still false.
 */
#include "screens/menu/UILocalizeRichText.h"

#include "engine/canvas/Label.h"
#include "engine/content/Localization.h"

using namespace Engine;

REGISTER_TYPE(UILocalizeRichText);

void UILocalizeRichText::Describe(Type<UILocalizeRichText>& type) {
    type.Field("key", &UILocalizeRichText::_key).Method("OnLocalize", &UILocalizeRichText::OnLocalize);
}

void UILocalizeRichText::SetValue(std::string text) {
    auto* label = Find<Label>();
    if (!text.empty() && label) label->SetText(std::move(text));
}

void UILocalizeRichText::OnLocalize() {
    const auto* label = Find<Label>();
    // Taken before `SetValue` overwrites the label; read afterwards, it would be the translation
    // instead of the key.
    if (_key.empty() && label) _key = label->Text();
    if (!_key.empty()) SetValue(Localization::Text(_key));
}

void UILocalizeRichText::OnEnable() {
    if (_mStarted) OnLocalize();
}

void UILocalizeRichText::OnFirstFrame() {
    OnLocalize();
    _mStarted = true;
}
