/*
 * Imitates a game service with one account, a consent sheet and a score sheet. Sign-in, score
 * reports and both leaderboard calls answer through Later, in a later frame. The state in _kept is
 * loaded by Activate and written back whole at each change, while being signed in lasts only as
 * long as the object. Sign-in and the score lists share _sheet, so while one sheet is open no
 * other opens.
 */
#include "engine/canvas/Label.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/UIImage.h"
#include "engine/content/Content.h"
#include "engine/core/Format.h"
#include "platform/Disk.h"
#include "platform/GameServices.h"
#include "platform/Home.h"
#include "platform/Network.h"
#include "platform/local/Conditions.h"
#include "platform/local/ServiceSheet.h"

using namespace Engine;

namespace Platform {
namespace {

const Json& Settings() {
    return Content::Table("settings")["gameServices"];
}

// Looks through all descendants by name. Content that lacks the part throws an error naming the
// root, so a broken sheet is noticed where it is filled.
template <class T>
T& PartOf(const Object& root, std::string_view name) {
    const Object* part = root.FindDescendant(name);
    if (!part) throw ContentError(fmt::format("{} has no {}", root.Path(), name));
    return part->Require<T>();
}

/// One made-up account, whose consent and best scores are kept in "gameservices.json" in the services folder.
class LocalGameServices final : public GameServices, private Tracked {
public:
    void Activate() override {
        try {
            // Without a file the state stays empty, as on a first run. One that cannot be read or
            // parsed is only logged, and the next Keep overwrites it.
            if (Disk::Exists(File())) _kept = Json::Parse(Disk::Read(File()));
        } catch (const std::runtime_error& failure) {
            Log::Warning("The game services start afresh: {}", failure.what());
        }
    }

    // The order of the checks decides the outcome: a service that is down fails even with consent,
    // and kept consent admits without a sheet. Prompt::Once asks a single time, after which it
    // gets PromptRequired until consent is given.
    void SignIn(Prompt prompt, std::function<void(SignInStatus)> answer) override {
        Later([=, this] {
            if (!IsUp()) return answer(SignInStatus::Failed);
            if (_kept["consented"].AsBool()) return Admit(answer);
            if (_sheet || (prompt == Prompt::Once && _kept["asked"].AsBool()))
                return answer(SignInStatus::PromptRequired);

            AskForConsent(answer);
        });
    }

    void SignOut() override {
        _signedIn = false;
        // The "asked" mark stays, so after signing out Prompt::Once does not bring the sheet back.
        Keep("consented", false);
    }

    std::optional<User> LocalUser() const override { return _signedIn ? std::optional(Account()) : std::nullopt; }

    void ReportScore(const std::string& leaderboardId, int score, std::function<void(bool)> answer) override {
        // The score is kept at once and only the result is delayed, so whether the player is
        // signed in is judged at the time of the report.
        Later(std::bind_front(std::move(answer), KeepBest(leaderboardId, score)));
    }

    void ShowLeaderboard(const std::string& leaderboardId) override {
        Later([=, this] { ShowScores(leaderboardId); });
    }

    void ShowAllLeaderboards() override {
        Later([this] { ShowScores(std::nullopt); });
    }

private:
    static std::filesystem::path File() { return Home::ServicesFolder() / "gameservices.json"; }
    static bool IsUp() { return Network::IsReachable() && !Conditions<GameServices>::Get().failing; }
    static User Account() {
        return {Settings()["name"].AsString(), Content::Find<Sprite>(Settings()["picture"].AsString())};
    }

    // Calls use this, so they are dropped if the object is gone by then. Their answers then never
    // come.
    void Later(std::function<void()> call) {
        Conditions<GameServices>::Get().Answer([self = Ref<Tracked>(this), call = std::move(call)] {
            if (self) call();
        });
    }

    /// Returns whether it reached the disk.
    bool Keep(std::string_view key, Json value) {
        // Memory changes before the disk, so after a failed write the new value still holds for
        // the rest of this run.
        _kept.Set(key, std::move(value));
        try {
            Disk::Write(File(), _kept.Dump(2));
            return true;
        } catch (const std::runtime_error& failure) {
            Log::Warning("The game services cannot keep their state: {}", failure.what());
            return false;
        }
    }

    bool KeepBest(const std::string& leaderboardId, int score) {
        if (!IsUp() || !_signedIn || !Settings()["leaderboards"].Find(leaderboardId)) return false;

        Json best = _kept["best"];
        // A lower score does not replace the best: 90 after 120 leaves 120. Without an earlier
        // best, the score itself is the fallback and gets stored.
        best.Set(leaderboardId, std::max(score, best[leaderboardId].AsInt(score)));
        // The result tells whether the write succeeded, not whether the score was a new best.
        return Keep("best", std::move(best));
    }

    Object& OpenSheet(std::string_view name, std::function<void(bool)> answer = {}) {
        _sheet = &ServiceSheet::Open(name, std::move(answer));
        const User account = Account();
        PartOf<Label>(_sheet->Owner(), "UserName").SetText(account.name);
        PartOf<UIImage>(_sheet->Owner(), "UserPicture").SetSprite(account.picture);
        return _sheet->Owner();
    }

    void AskForConsent(const std::function<void(SignInStatus)>& answer) {
        // Noted before the sheet opens, so the question counts as asked even if the game ends
        // before it is answered.
        Keep("asked", true);
        OpenSheet("gameservices/SignIn", [this, self = Ref<Tracked>(this), answer](bool confirmed) {
            // The sheet can outlive this object, so self is tested before any member is touched.
            if (!confirmed || !self) return answer(SignInStatus::Cancelled);

            Keep("consented", true);
            Admit(answer);
        });
    }

    void Admit(const std::function<void(SignInStatus)>& answer) {
        _signedIn = true;
        answer(SignInStatus::Success);
    }

    void ShowScores(const std::optional<std::string>& onlyId) {
        // The caller gets no sign that nothing was shown.
        if (!_signedIn || _sheet) return;

        Object& list = PartOf<UIRect>(OpenSheet("gameservices/Scores"), "Boards").Owner();
        for (const auto& [id, board] : Settings()["leaderboards"].Entries()) {
            // An id that the settings do not list leaves the sheet without rows.
            if (onlyId && id != onlyId) continue;

            const Object& row = Instantiate(Content::Template("gameservices/ScoreRow"), &list);
            const Json& best = _kept["best"][id];
            PartOf<UIImage>(row, "Icon").SetSprite(Content::Find<Sprite>(board["icon"].AsString()));
            PartOf<Label>(row, "Board").SetKey(board["title"].AsString());
            // A dash sets a board without a score apart from one whose best is 0.
            PartOf<Label>(row, "Score").SetText(best.IsNumber() ? FormatNumber(best.AsInt(), "N0") : "-");
        }
    }

    // Holds "consented", "asked" and "best", the last mapping leaderboard ids to scores.
    Json _kept;
    bool _signedIn = false;
    Ref<ServiceSheet> _sheet;
};

}  // namespace

std::unique_ptr<GameServices> GameServices::MakeLocal() {
    return std::make_unique<LocalGameServices>();
}

}  // namespace Platform
