#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Label;
class UIGroup;
class UIImage;
}  // namespace Engine
namespace QMFramework {
class TalentData;
}

/// "Lv.3", or "Lv.Max" at the top.
std::string TalentLevelText(const QMFramework::TalentData& talent);

/// A talent's cell in the talents grid: locked until its first level, then its icon, title and level.
class UITalentItem : public Engine::Component {
public:
    static void Describe(Engine::Type<UITalentItem>& type);

    Engine::Event<QMFramework::TalentData*> OnClickedTalent;

    void Set(QMFramework::TalentData* talent);
    QMFramework::TalentData* Talent() const { return _talentData; }
    void OnClick();
    void UpdateUI() const;

private:
    void OnEnable() override { UpdateUI(); }

    Engine::Ref<Engine::Object> _lockedObj, _unlockedObj;
    Engine::Ref<Engine::Label> _txtTitle;
    Engine::Ref<Engine::UIImage> _icon;
    Engine::Ref<Engine::Label> _txtLv;
    Engine::Ref<Engine::Object> _selectedObj;
    Engine::Ref<QMFramework::TalentData> _talentData;
};

/// An owned talent as a small badge: its icon, level and strength.
class UITalentItemGamePlay : public Engine::Component {
public:
    static void Describe(Engine::Type<UITalentItemGamePlay>& type);

    void Set(QMFramework::TalentData* talent);

private:
    void OnEnable() override { UpdateUI(); }
    void UpdateUI() const;

    Engine::Ref<Engine::UIImage> _icon;
    Engine::Ref<Engine::Label> _txtLevel, _txtVal;
    Engine::Ref<QMFramework::TalentData> _data;
};

/// A strip that shows the owned talents for a moment and then fades away.
class UITalentZone : public Engine::Component {
public:
    static void Describe(Engine::Type<UITalentZone>& type);

    static constexpr float FadeSeconds = 0.5f, HoldSeconds = 1.5f;

    void FadeEffect(float delay);
    int BadgeCount() const { return static_cast<int>(_items.size()); }

private:
    void OnFirstFrame() override;

    Engine::Ref<Engine::Object> _rectZone, _template;
    Engine::Ref<Engine::UIGroup> _canvasGroup;
    std::vector<Engine::Ref<UITalentItemGamePlay>> _items;
};

/// The badge of the talents button: locked until the campaign opens the talents, then a mark while an upgrade is
/// affordable.
class UITalentPin : public Engine::Component {
public:
    static void Describe(Engine::Type<UITalentPin>& type);

    void UpdateUI() const;

private:
    void OnEnable() override;

    Engine::Ref<Engine::Object> _lockedObj;
    Engine::Ref<Engine::Label> _txtLocked;
    std::string _strLocked;  ///< A text key: {0} and {1}.
    Engine::Ref<Engine::Object> _upgradableObj;
    Engine::Ref<Engine::Button> _btton;
};
