/*
 * Shows pending save notices one after another, each dismissal asking for the next until none is
 * left.
 */
#include "screens/menu/UISaveNoticePopup.h"

#include "engine/canvas/Label.h"
#include "framework/app/App.h"

using namespace Engine;
using QMFramework::App;

REGISTER_TYPE(UISaveNoticePopup);

namespace {

/// The text keys of a notice's title and message.
std::pair<std::string, std::string> Keys(App::SaveNotice notice) {
    switch (notice) {
        case App::SaveNotice::KeptAside: return {"save_kept_aside_title", "save_kept_aside"};
        case App::SaveNotice::CannotRead: return {"save_cannot_read_title", "save_cannot_read"};
        // Leaves the switch for the shared return below, which also gives every path a result.
        case App::SaveNotice::CannotWrite: break;
    }
    return {"save_cannot_write_title", "save_cannot_write"};
}

}  // namespace

void UISaveNoticePopup::Describe(Type<UISaveNoticePopup>& type) {
    type.Base<UIPopupWindow>()
        .Field("title", &UISaveNoticePopup::_title)
        .Field("message", &UISaveNoticePopup::_message);
}

void UISaveNoticePopup::ShowNext() {
    // Checked before a notice is taken, since one taken while another is showing would be lost.
    if (Showing() || !App::IsVaild()) return;
    const std::optional<App::SaveNotice> notice = App::Instance()->TakeNotice();
    if (!notice) return;

    auto [title, message] = Keys(*notice);
    _title->SetKey(std::move(title));
    _message->SetKey(std::move(message));
    // The callback gets the base type; the cast holds because this object is the popup being
    // shown.
    Show([](UIPopupWindow& popup) { static_cast<UISaveNoticePopup&>(popup).ShowNext(); });
}
