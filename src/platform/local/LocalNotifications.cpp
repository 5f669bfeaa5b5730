/*
 * Records scheduled notifications in a file, one appended line each, and derives new ids from that
 * file and a counter, so ids go on across runs until CancelAll resets both.
 */
#include <fstream>

#include "engine/core/Json.h"
#include "platform/Home.h"
#include "platform/Notifications.h"
#include "platform/local/Conditions.h"

using namespace Engine;

namespace Platform {
namespace {

/// Keeps the schedule as the lines of "notifications.jsonl" in the services folder. Nothing is ever shown.
class LocalNotifications final : public Notifications {
public:
    int NewId() override {
        // The schedule of an earlier run may still stand.
        std::ifstream schedule(File());
        const auto lines = std::count(std::istreambuf_iterator<char>(schedule), {}, '\n');
        // The larger of the two counts wins. With three lines on file and a fresh counter the id
        // is 4; asked again before anything is scheduled, it is 5, because the counter now leads.
        // A file that does not exist counts as no lines.
        return _lastId = std::max(_lastId, static_cast<int>(lines)) + 1;
    }

    void Schedule(const Notification& notification) override {
        if (Conditions<Notifications>::Get().failing) return;

        const Json line = Json::Members{{"id", notification.Id},
                                        {"due", (Calendar::UtcNow() + notification.Delay).ToString()},
                                        {"title", notification.Title},
                                        {"message", notification.Message},
                                        {"data", notification.CallbackData},
                                        {"channel", notification.ChannelId}};
        std::ofstream(File(), std::ios::app) << line.Dump() << '\n';
    }

    void CancelAll() override {
        // Opening with trunc is what empties the file; ids then start from 1 again.
        std::ofstream(File(), std::ios::trunc).flush();
        _lastId = 0;
    }

private:
    static std::filesystem::path File() { return Home::ServicesFolder() / "notifications.jsonl"; }

    int _lastId = 0;
};

}  // namespace

std::unique_ptr<Notifications> Notifications::MakeLocal() {
    return std::make_unique<LocalNotifications>();
}

}  // namespace Platform
