#pragma once

#include "engine/scene/Component.h"
#include "progression/store/PackItem.h"

namespace Engine {
class Label;
class UIImage;
}  // namespace Engine

/// One item of a pack: its title in the colour of its tier, its picture, and its amount when there is more than one.
/// `UIPackItemRichText` is the same with labels that take tags.
class UIPackItem : public Engine::Component {
public:
    static void Describe(Engine::Type<UIPackItem>& type);

    /// Hides the view for no item.
    void Set(const PackItem& item);

protected:
    virtual bool RichLabels() const { return false; }

private:
    void OnEnable() override { UpdateUI(); }
    void UpdateUI() const;

    Engine::Ref<Engine::Label> _title;
    Engine::Ref<Engine::UIImage> _icon, _tx;
    Engine::Ref<Engine::Label> _value;
    std::string _valueStr;  ///< With {0} for the amount; the big-number text when empty.
    PackItem _item;
};

class UIPackItemRichText : public UIPackItem {
public:
    static void Describe(Engine::Type<UIPackItemRichText>& type) { type.Base<UIPackItem>(); }

protected:
    bool RichLabels() const override { return true; }
};
