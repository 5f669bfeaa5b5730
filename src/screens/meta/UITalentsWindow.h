#pragma once

#include "framework/audio/AudioClipInfo.h"
#include "framework/ui/UIWindow.h"
#include "progression/store/IBuyable.h"

namespace Engine {
class Label;
class UIImage;
}  // namespace Engine
namespace QMFramework {
class TalentData;
}
class UIBuyPanel;
class UITalentInfoPopup;
class UITalentItem;
class UITalentUpgradedPopup;

/// The talents screen: a cell for each talent, the combat level, and one upgrade for coins. A bought upgrade raises a
/// talent picked by weight, which a roulette over the cells then reveals before the popup tells what changed.
///
/// The level rises as soon as the upgrade is paid, so that a scene change or a quit during the roulette cannot lose it;
/// the screen shows it only once the roulette has stopped. Another upgrade cannot be bought meanwhile.
class UITalentsWindow : public QMFramework::UIWindow {
public:
    static void Describe(Engine::Type<UITalentsWindow>& type);

    static constexpr float StepSeconds = 0.1f;  ///< Of one roulette step, and of each of the six halves of the blink.

    void UpdateUI();
    void OnBuyUpgrade();
    void OnBuyUpgradeCompleted(BuyResult result);
    /// Replays the roulette onto the talent picked last.
    void StartRandomPickAnimation();

    bool IsRolling() const { return _tempPickedTalent != nullptr; }
    UITalentItem* CellOf(const QMFramework::TalentData* talent) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateTalentZone();
    void OnSelectedTalent(QMFramework::TalentData* talent) const;
    QMFramework::TalentData* DrawOtherThan(const QMFramework::TalentData* last) const;
    /// The roulette's steps, each lighting another talent than the step before.
    Engine::Sequence AnimationEffect();
    /// Blinks on the talent picked, then `OnEndAnimationCallback`.
    Engine::Sequence EndRandomPickAnimation();
    void OnEndAnimationCallback();
    Engine::Sequence Blink(int halves, bool soundWhenLit);
    void Highlight(UITalentItem& cell) const;

    Engine::Ref<Engine::Label> _txtCombatLevel, _txtUpgradedTimes;
    std::string _strUpgradedTimes;  ///< A text key with {0} for the upgrades bought.
    Engine::Ref<Engine::Object> _upgradeButton, _maxedGroup;
    Engine::Ref<UIBuyPanel> _buypanel;
    int _minTimes = 10, _maxTimes = 20;  ///< The steps are drawn from the first to one short of the second.
    Engine::Ref<Engine::UIImage> _selectedImage;
    Engine::Ref<Engine::Object> _parents, _cellTemplate;
    Engine::Ref<UITalentInfoPopup> _talentInfoPopup;
    Engine::Ref<UITalentUpgradedPopup> _talentUpgradedPopup;
    QMFramework::AudioClipInfo _audioNum, _audioUpgraded;

    Engine::Ref<QMFramework::TalentData> _tempPickedTalent, _lastPickedTalent;
    Engine::Ref<QMFramework::TalentData> _lastAnimationTalentData;  ///< Lit by the roulette's last step.
    std::map<const QMFramework::TalentData*, Engine::Ref<UITalentItem>> _dictTalentItems;
    int _totalTimes = 0, _currentAnimtionTime = 0;
};
