#pragma once

#include "engine/scene/Component.h"

/// Localizes the rich-text label on its object. Without a key of its own, the label's authored text is the key.
class UILocalizeRichText : public Engine::Component {
public:
    static void Describe(Engine::Type<UILocalizeRichText>& type);

    const std::string& Key() const { return _key; }
    /// An empty text changes nothing.
    void SetValue(std::string text);
    void OnLocalize();

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    std::string _key;
    bool _mStarted = false;
};
