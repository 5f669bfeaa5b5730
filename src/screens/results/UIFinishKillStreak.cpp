/*
 * Fills in two small parts of the results, a streak badge and a reward line. UITDMFinish makes
 * copies from its templates and calls Set on each.
 */
#include "screens/results/UIFinishKillStreak.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIImage.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "match/kills/KillNotifierData.h"

using namespace Engine;

REGISTER_TYPE(UIFinishKillStreak);
REGISTER_TYPE(UIFinishRewardItem);

void UIFinishKillStreak::Describe(Type<UIFinishKillStreak>& type) {
    type.Field("icon", &UIFinishKillStreak::_icon)
        .Field("txtName", &UIFinishKillStreak::_txtName)
        .Field("txtCount", &UIFinishKillStreak::_txtCount);
}

void UIFinishKillStreak::Set(KillStreakType type, int count, bool showCount) {
    const auto notifier = KillNotifierData::Instance();
    const KillStreakInfo* info = notifier ? notifier->GetKillStreakInfo(type) : nullptr;
    // Set both ways, so a badge hidden by an unknown type comes back when it is given a known one.
    Owner().SetActive(info != nullptr);
    if (!info) return;

    _icon->SetSprite(info->KillIcon);
    _txtName->SetText(Strings::ToUpper(info->KillName));
    // A place on the podium is shown as a badge too, but has no count to show.
    _txtCount->Owner().SetActive(showCount);
    if (showCount) _txtCount->SetText(Format("x{0}", count));
}

void UIFinishRewardItem::Describe(Type<UIFinishRewardItem>& type) {
    type.Field("txtQuantiy", &UIFinishRewardItem::_txtQuantiy)
        .Field("txtName", &UIFinishRewardItem::_txtName)
        .Field("txtAmount", &UIFinishRewardItem::_txtAmount);
}

// The amount is for the whole line, not for one feat: 3 feats at 10 coins come in as 3 and 30.
void UIFinishRewardItem::Set(int quantity, const std::string& name, int amount) {
    _txtAmount->SetText(FormatNumber(amount));
    _txtName->SetText(name);
    _txtQuantiy->SetText(FormatNumber(quantity));
}
