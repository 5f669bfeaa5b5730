#pragma once

#include "engine/scene/Component.h"

class ItemData;

namespace Engine {
class Label;
class Toggle;
}  // namespace Engine

/// A toggle that stands for one item, and names it.
class UIItemToggle : public Engine::Component {
public:
    static void Describe(Engine::Type<UIItemToggle>& type);

    Engine::Event<ItemData*> OnSelected;  ///< Whenever it is turned or set on.

    bool Selected() const;
    /// Raises `OnSelected` when on, also when it was on already.
    void SetSelected(bool selected);
    void OnToggleValueChanged(bool selected);

    ItemData* Data() const { return _data; }
    void SetData(ItemData* data);

private:
    void OnEnable() override { UpdateUI(); }
    void UpdateUI();

    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<Engine::Label> _label;
    Engine::Ref<ItemData> _data;
};
