/*
 * Takes a star rating and sends it one of two ways. `OnStarClicked` stores the number, and
 * `OnRateClicked` lets `AppRater` decide between the report page and `Review`, a sequence that
 * asks the platform for a ticket, launches its review and ends in `CloseReview`. `_reviewing`
 * marks the loading overlay as this popup's to take down, which `OnDisable` does if the popup goes
 * first.
 */
#include "framework/ui/UIRatePopup.h"

#include "engine/core/Strings.h"
#include "framework/app/App.h"
#include "framework/core/utilities/ObjectExtensions.h"
#include "framework/ui/AppRater.h"
#include "platform/Review.h"
#include "screens/menu/UIPopupMessage.h"

using namespace Engine;

namespace QMFramework {
namespace {

using Ticket = Platform::Review::Ticket;

/// Shared with the provider's answers, which may come after the popup is gone.
struct ReviewFlow {
    std::optional<Ticket> ticket;
    bool isRequested = false;
    bool isFinished = false;
};

}  // namespace

REGISTER_TYPE(UIRatePopup);

void UIRatePopup::Describe(Type<UIRatePopup>& type) {
    type.Base<UIPopupWindow>()
        .Field("stars", &UIRatePopup::_stars)
        .Field("rateGroup", &UIRatePopup::_rateGroup)
        .Field("reportGroup", &UIRatePopup::_reportGroup)
        .Readout("selectedStarNum", &UIRatePopup::_selectedStarNum)
        .Method("OnStarClicked", &UIRatePopup::OnStarClicked)
        .Method("OnStarChanged", &UIRatePopup::OnStarChanged)
        .Method("OnRateClicked", &UIRatePopup::OnRateClicked)
        .Method("ReportProblem", &UIRatePopup::ReportProblem)
        .Method("CloseReview", &UIRatePopup::CloseReview);
}

void UIRatePopup::Dismiss() {
    UIPopupWindow::Dismiss();
    AppRater::AskForRating();
}

void UIRatePopup::OnStarClicked(Ref<Object> star) {
    // A star whose name is no number leaves the selection as it was.
    const std::optional<int> number = star ? Strings::ParseInt(star->Name()) : std::nullopt;
    if (_stars.empty() || !number) return;

    _selectedStarNum = *number;
    // For star 4, indexes 0 to 3 are turned on and the rest off.
    for (int index = 0; Object * each : _stars) SceneObjectExtension::SetActiveFast(each, index++ < *number);
}

void UIRatePopup::OnRateClicked() {
    if (!AppRater::GoRating(_selectedStarNum)) return ShowReportPage(true);

    Start(Review());
}

void UIRatePopup::ReportProblem() {
    AppRater::SendMail();
    Dismiss();
    UIPopupMessage::ShowKey("rate_report_thanks");
}

void UIRatePopup::CloseReview() {
    // Cleared before `Dismiss`, so that `OnDisable` does not take the overlay down again.
    _reviewing = false;
    App::ShowLoadingPopup(false);
    // `Review` hid it, and the next opening needs it visible.
    SetDialogShown(true);
    Dismiss();
    UIPopupMessage::ShowKey("rate_thanks");
}

void UIRatePopup::ShowReportPage(bool shown) {
    _rateGroup->SetActive(!shown);
    _reportGroup->SetActive(shown);
}

void UIRatePopup::SetDialogShown(bool shown) {
    SceneObjectExtension::SetActiveFast(_rateGroup->Parent(), shown);
}

void UIRatePopup::OnDisable() {
    // The review ends with this popup, and so does the overlay that waits for it.
    if (std::exchange(_reviewing, false)) App::ShowLoadingPopup(false);
}

Sequence UIRatePopup::Review() {
    SetDialogShown(false);
    _reviewing = true;
    App::ShowLoadingPopup(true);
    co_await NextFrame();

    const auto flow = std::make_shared<ReviewFlow>();
    // The answer holds `flow` itself, so it can still write there after this sequence has ended.
    // Ticket and flag are set together, which tells an answer without a ticket from no answer yet.
    Platform::Review::Provider().Request([flow](std::optional<Ticket> ticket) { *flow = {std::move(ticket), true}; });
    while (!flow->isRequested) co_await NextFrame();

    // Without a ticket the review is skipped, but the popup still closes with thanks.
    if (flow->ticket) {
        Platform::Review::Provider().Launch(*flow->ticket, [flow] { flow->isFinished = true; });
        while (!flow->isFinished) co_await NextFrame();
    }
    CloseReview();
}

}  // namespace QMFramework
