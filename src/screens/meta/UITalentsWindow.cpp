/*
 * Runs the talents screen: it builds the grid of cells, sells an upgrade and plays the roulette
 * that reveals which talent rose. A successful purchase picks the talent, raises it at once and
 * then starts a chain of sequences: the steps, the final blink and the closing callback.
 * _tempPickedTalent is the state they share; while it is set, IsRolling holds back both refreshes
 * and further purchases. It must therefore be cleared on every way out, by the closing callback or
 * by OnDisable.
 */
#include "screens/meta/UITalentsWindow.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/content/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "framework/app/App.h"
#include "framework/audio/SoundManager.h"
#include "progression/store/UIBuyPanel.h"
#include "progression/talents/TalenetManager.h"
#include "screens/meta/UITalentItem.h"
#include "screens/meta/UITalentPopups.h"

using namespace Engine;
using namespace QMFramework;

REGISTER_TYPE(UITalentsWindow);

void UITalentsWindow::Describe(Type<UITalentsWindow>& type) {
    type.Base<UIWindow>()
        .Field("txtCombatLevel", &UITalentsWindow::_txtCombatLevel)
        .Field("txtUpgradedTimes", &UITalentsWindow::_txtUpgradedTimes)
        .Field("strUpgradedTimes", &UITalentsWindow::_strUpgradedTimes)
        .Field("upgradeButton", &UITalentsWindow::_upgradeButton)
        .Field("maxedGroup", &UITalentsWindow::_maxedGroup)
        .Field("buypanel", &UITalentsWindow::_buypanel)
        .Field("minTimes", &UITalentsWindow::_minTimes)
        .Field("maxTimes", &UITalentsWindow::_maxTimes)
        .Field("selectedImage", &UITalentsWindow::_selectedImage)
        .Field("parents", &UITalentsWindow::_parents)
        .Field("cellTemplate", &UITalentsWindow::_cellTemplate)
        .Field("talentInfoPopup", &UITalentsWindow::_talentInfoPopup)
        .Field("talentUpgradedPopup", &UITalentsWindow::_talentUpgradedPopup)
        .Field("audioNum", &UITalentsWindow::_audioNum)
        .Field("audioUpgraded", &UITalentsWindow::_audioUpgraded)
        .Readout("rolling", &UITalentsWindow::IsRolling)
        .Method("OnBuyUpgrade", &UITalentsWindow::OnBuyUpgrade);
}

// Listening alone would show nothing until the next change, so the screen is also filled once
// here.
void UITalentsWindow::OnEnable() {
    Listen(App::Talents().TalentLevelChanged, [this] { UpdateUI(); });
    UpdateUI();
}

// Clearing the pick also ends IsRolling. Otherwise the next OnEnable would skip its refresh and
// the upgrade button would do nothing.
void UITalentsWindow::OnDisable() {
    // The roulette's sequence stops with the window; the level that it was to reveal has already risen.
    _tempPickedTalent = nullptr;
    if (_selectedImage) _selectedImage->Owner().SetActive(false);
}

void UITalentsWindow::UpdateUI() {
    // Keeps the old level, score and price on screen until the roulette stops.
    // OnEndAnimationCallback makes the refresh that was held back.
    if (IsRolling()) return;

    TalenetManager& talents = App::Talents();
    UpdateTalentZone();
    if (_txtCombatLevel) _txtCombatLevel->SetText(std::to_string(talents.TalentScore()));
    if (_txtUpgradedTimes)
        _txtUpgradedTimes->SetText(Format(Localization::Text(_strUpgradedTimes), talents.UpgradedTimes()));

    const bool maxed = talents.IsMaxed();
    if (_maxedGroup) _maxedGroup->SetActive(maxed);
    if (_upgradeButton) _upgradeButton->SetActive(!maxed);
    if (!maxed && _buypanel) _buypanel->Set(talents.StoreItemPack(), 1, BuyOption::All, true);
}

void UITalentsWindow::UpdateTalentZone() {
    if (!_parents || !_cellTemplate) return;

    // The grid's cells take the template's size, so that a restyled cell needs no second edit.
    const auto* cellRect = _cellTemplate->Find<UIRect>();
    if (auto* grid = _parents->Find<GridLayout>(); grid && cellRect) grid->SetCell(cellRect->Size());
    for (TalentData* talent : App::Talents().AllTalents()) {
        if (!talent) continue;

        // The first lookup adds an empty entry that is filled below; later passes find the cell
        // and reuse it. The reference stays valid because a std::map does not move its elements.
        Ref<UITalentItem>& cell = _dictTalentItems[talent];
        if (!cell) {
            Object& made = Instantiate(*_cellTemplate, _parents);
            made.SetActive(true);
            cell = made.Find<UITalentItem>();
            if (!cell) continue;
            // Subscribed only when the cell is made. Doing it on each pass would stack up handlers
            // and open the popup several times for one click.
            cell->OnClickedTalent.Subscribe(this, [this](TalentData* clicked) { OnSelectedTalent(clicked); });
        }
        cell->Set(talent);
    }
}

// Uses find instead of operator[], so that asking about an unknown talent gives null and adds no
// entry to the map.
UITalentItem* UITalentsWindow::CellOf(const TalentData* talent) const {
    const auto found = _dictTalentItems.find(talent);
    return found != _dictTalentItems.end() ? found->second.Get() : nullptr;
}

void UITalentsWindow::OnSelectedTalent(TalentData* talent) const {
    UITalentItem* cell = CellOf(talent);
    if (!cell || !_talentInfoPopup) return;

    _talentInfoPopup->Set(talent);
    _talentInfoPopup->Show(cell->Owner().Position(), nullptr);
}

void UITalentsWindow::OnBuyUpgrade() {
    if (IsRolling() || !_buypanel) return;

    // The result may arrive after the window has gone, so the callback holds a Ref and checks it
    // before use.
    _buypanel->BuySoftCurrency([self = Ref(this)](BuyResult result) {
        if (self) self->OnBuyUpgradeCompleted(result);
    });
}

void UITalentsWindow::OnBuyUpgradeCompleted(BuyResult result) {
    if (!IsSuccess(result)) return;

    TalentData* picked = App::Talents().PickRandomTalent();
    if (!picked) return;

    _lastPickedTalent = picked;
    // Must come before UpgradedTalent. It turns IsRolling on, so a TalentLevelChanged raised by
    // the upgrade cannot show the new level ahead of the roulette.
    _tempPickedTalent = picked;
    App::Talents().UpgradedTalent(picked);
    StartRandomPickAnimation();
}

void UITalentsWindow::StartRandomPickAnimation() {
    if (!_lastPickedTalent) return;

    _tempPickedTalent = _lastPickedTalent;
    // The upper bound is exclusive: 10 and 20 give 10 to 19 steps. The std::max keeps the range
    // from being empty, so 10 and 10 still give 10 steps.
    _totalTimes = Random::Range(_minTimes, std::max(_minTimes + 1, _maxTimes));
    _currentAnimtionTime = 0;
    _lastAnimationTalentData = nullptr;
    // A roulette still running would share the step counter and the highlight with the new one.
    StopAllSequences();
    Start(AnimationEffect());
}

// Draws again until the result differs from the last one, so two steps in a row never light the
// same cell when there is a choice. The first step passes null.
TalentData* UITalentsWindow::DrawOtherThan(const TalentData* last) const {
    const auto& talents = App::Talents().AllTalents();
    if (talents.empty()) return nullptr;
    // With a single talent there is no other to draw.
    const bool canDiffer = talents.size() > 1;
    TalentData* talent = nullptr;
    do {
        talent = talents[static_cast<std::size_t>(Random::Range(0, static_cast<int>(talents.size())))];
    } while (canDiffer && talent == last);
    return talent;
}

void UITalentsWindow::Highlight(UITalentItem& cell) const {
    if (!_selectedImage) return;

    // Keeping the local pose gives the highlight the same offset in whichever cell it moves to.
    _selectedImage->Owner().SetParent(&cell.Owner(), Keep::LocalPose);
    _selectedImage->Owner().SetActive(true);
}

Sequence UITalentsWindow::AnimationEffect() {
    for (; _currentAnimtionTime < _totalTimes; ++_currentAnimtionTime) {
        _lastAnimationTalentData = DrawOtherThan(_lastAnimationTalentData);
        UITalentItem* cell = CellOf(_lastAnimationTalentData);
        // Leaves the steps but not the sequence: the ending below still runs and releases the
        // screen.
        if (!cell) break;

        Highlight(*cell);
        SoundManager::PlayClip(_audioNum);
        // Two halves of 0.05 s make one step of about 0.1 s. The sound was played just above, so
        // Blink stays silent.
        co_await Blink(2, false);
    }
    co_await EndRandomPickAnimation();
}

Sequence UITalentsWindow::EndRandomPickAnimation() {
    if (UITalentItem* cell = CellOf(_tempPickedTalent)) {
        Highlight(*cell);
        // Six halves of 0.1 s, about 0.6 s in all: lit and dark three times, with a sound each
        // time it is fully lit.
        co_await Blink(6, true);
    }
    // Runs even when the picked talent has no cell, since it is what ends IsRolling.
    OnEndAnimationCallback();
}

void UITalentsWindow::OnEndAnimationCallback() {
    // The level rose with the purchase, so that leaving during the roulette loses nothing; the screen shows it now.
    if (_selectedImage) _selectedImage->Owner().SetActive(false);
    // The pick is cleared before UpdateUI, which would otherwise return early, and is kept in a
    // local for the popup.
    TalentData* upgraded = std::exchange(_tempPickedTalent, nullptr);
    UpdateUI();
    if (_talentUpgradedPopup && upgraded) _talentUpgradedPopup->Show(upgraded, nullptr);
    SoundManager::PlayClip(_audioUpgraded);
}

Sequence UITalentsWindow::Blink(int halves, bool soundWhenLit) {
    // Each half takes the highlight from dark to lit or back; a roulette step is two quick halves.
    const float half = soundWhenLit ? StepSeconds : StepSeconds / 2;
    for (int index = 0; index < halves; ++index) {
        const bool lighting = index % 2 == 0;
        for (float elapsed = 0; elapsed < half; elapsed += Time::Delta()) {
            if (_selectedImage) _selectedImage->SetAlpha(lighting ? elapsed / half : 1 - elapsed / half);
            co_await NextFrame();
        }
        // The loop stops short of the end value. With frames of 0.016 s and a half of 0.05 s, the
        // last alpha while lighting is 0.048 / 0.05 = 0.96, so the exact end is set here.
        if (_selectedImage) _selectedImage->SetAlpha(lighting ? 1.f : 0.f);
        if (soundWhenLit && lighting) SoundManager::PlayClip(_audioNum);
    }
}
