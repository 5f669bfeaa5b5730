#pragma once

#include <string>

#include "engine/core/Calendar.h"
#include "engine/core/Math.h"
#include "platform/Service.h"

namespace Platform {

struct Notification {
    enum class Icon { Default = 0, Event = 8 };
    enum class Timing { Inexact = 0, Exact = 1 };
    enum class Urgency { Default = 3, High = 4 };

    int Id = 0;
    Engine::TimeSpan Delay;
    std::string Title, Message, Ticker;
    bool Sound = false, Vibrate = false, Light = false, Multiline = false;
    Icon SmallIcon = Icon::Default;
    Engine::Color SmallIconColor;
    std::string LargeIcon;
    Timing ExecuteMode = Timing::Inexact;
    Urgency Importance = Urgency::Default;
    std::string CallbackData, GroupName, ChannelId;
};

/// Messages that the system shows later, when the game is not running.
class Notifications : public Service<Notifications> {
public:
    static std::unique_ptr<Notifications> MakeLocal();

    /// One that no scheduled notification has.
    virtual int NewId() = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace Platform
