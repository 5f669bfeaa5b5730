#pragma once

#include "framework/core/SaveFile.h"
#include "framework/core/Singleton.h"
#include "platform/Backend.h"
#include "platform/Web.h"
#include "services/promotion/CrosspromotionQueueItem.h"

/// Where a click came from; the store link carries the member's name.
enum class CrosspromotionType { None, Icon, Native, Banner };

/// Knows which of the makers' other apps to promote, and gets their pictures. It starts from the manifest that it last
/// received, or else the built-in one, and asks the backend for the current one after the login.
class Crosspromotion : public QMFramework::Manager<Crosspromotion> {
public:
    using State = std::shared_ptr<CrosspromotionManifestItemState>;

    static void Describe(Engine::Type<Crosspromotion>& type);

    Engine::Event<> Loaded;                                           ///< A manifest has been applied.
    Engine::Event<const State&, CrosspromotionResType> BundleLoaded;  ///< A picture has been downloaded.

    bool IsLoaded() const { return _manifest.has_value(); }
    int Version() const { return _manifest ? _manifest->version : 0; }

    /// The apps that the player lacks and whose icons are there.
    std::vector<State> GetPromotionIcons() const;
    /// The first app that the player lacks and that has a promotion picture, or null. A missing picture is sent for.
    State GetPromotionRect();

    /// Opens the app's store page.
    static void Clicked(const State& state, CrosspromotionType type);
    static void LogClicked(const State& state, CrosspromotionType type);

    /// Takes the backend's title data.
    void CheckUpdateCallbackBackend(bool ok, const std::string& error, const Platform::Backend::Records* data);
    /// Takes a manifest server's answer.
    void CheckUpdateCallback(const Platform::Web::Response& response);

private:
    using QueueItem = std::shared_ptr<CrosspromotionQueueItem>;

    void OnFirstFrame() override { Start(StartSequence()); }
    void OnFrame() override;

    Engine::Sequence StartSequence();
    std::optional<CrosspromotionManifest> ReadStoredManifest() const;
    Engine::Sequence CheckUpdate();
    void Adopt(std::string_view text);
    void ReplaceLocalCopy(std::string_view text) const;

    bool HasValidManifest() const { return _manifest && _manifest->IsValid(); }
    Engine::Sequence SetMainfest(CrosspromotionManifest manifest);

    void DoDownload(const QueueItem& item);
    void FinishDownload(const QueueItem& item, const Platform::Web::Response& response);

    QMFramework::SaveFile _localDataFile;
    std::optional<CrosspromotionManifest> _manifest;
    Engine::SequenceHandle _applying;
    std::vector<State> _bundles;  ///< In the manifest's order, valid or not.
    std::vector<QueueItem> _queue;
};
