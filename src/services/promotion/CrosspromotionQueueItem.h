#pragma once

#include "engine/core/Time.h"
#include "services/promotion/CrosspromotionManifestItemState.h"

struct CrosspromotionQueueError {
    enum class QueueError { None, NoInternetConnection, DownloadFiled, Invalid };

    QueueError Error = QueueError::None;
    int StatuCode = -1;
    std::string Message;
};

/// A picture that is yet to be downloaded.
class CrosspromotionQueueItem {
public:
    CrosspromotionQueueItem(std::shared_ptr<CrosspromotionManifestItemState> state, CrosspromotionResType type)
        : State(std::move(state)), ResType(type) {}

    /// The start of the game counts as an error, which keeps downloads out of its first half minute.
    bool Waiting() const { return Engine::Time::Now() < _lastErrorTime + RetryDelay; }

    /// Logs the error, and makes it wait.
    void Fail(const CrosspromotionQueueError& error) {
        const Engine::Json record = Engine::Json::Members{
            {"Error", static_cast<int>(error.Error)}, {"StatuCode", error.StatuCode}, {"Message", error.Message}};
        Engine::Log::Info("QueueItemError:{}", record.Dump());
        _lastErrorTime = Engine::Time::Now();
    }

    std::shared_ptr<CrosspromotionManifestItemState> State;
    CrosspromotionResType ResType;
    bool Downloading = false;

private:
    static constexpr double RetryDelay = 30;  ///< Seconds of game time.

    double _lastErrorTime = 0;
};
