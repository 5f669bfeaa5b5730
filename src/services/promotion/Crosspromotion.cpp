/*
 * Loads a manifest of promoted apps, obtains their pictures and offers the apps that are not
 * installed. StartSequence applies the stored or built-in manifest, then asks the backend for
 * another, which Adopt puts in its place if the version differs. SetMainfest fills _bundles and
 * queues the icons it cannot find locally; OnFrame works through that queue within the connection
 * limit. A finished download is cached, stored in its state and announced through BundleLoaded.
 */
#include "services/promotion/Crosspromotion.h"

#include "engine/core/Strings.h"
#include "framework/app/App.h"
#include "framework/core/FileSystemFinder.h"
#include "framework/core/utilities/FileUtil.h"
#include "platform/Network.h"
#include "services/analytics/QMA.h"
#include "services/backend/BackendManager.h"
#include "services/promotion/CrosspromotionData.h"
#include "services/promotion/PackageManager.h"

using namespace Engine;
using namespace QMFramework;
using Platform::Web;
using QueueError = CrosspromotionQueueError::QueueError;

namespace {

constexpr int LoginChecks = 6;
constexpr float LoginCheckInterval = 5;  ///< Seconds.

/// Looks for a picture among those that ship, whatever format they are drawn in, and then in the cache.
Sequence LoadStoredPicture(Crosspromotion::State state, CrosspromotionResType type) {
    const std::filesystem::path file = state->GetContentFilePath(type);
    if (file.empty()) co_return;

    // Giving up a frame per picture spreads the loading of a long manifest over many frames.
    co_await NextFrame();
    // Shipped content is looked up without the extension: "promo/icon.png" is sought as
    // "promo/icon".
    if (Texture* shipped = Content::Find<Texture>((file.parent_path() / file.stem()).string())) {
        state->Store(type, *shipped);
        co_return;
    }
    Log::Debug("www {} error:no such file", file.string());
    state->Store(type, FileUtil::GetTexture(state->GetPersistentFilePath(type)));
}

void ReportFailedUpdate(const std::string& status, const std::string& message) {
    const AnalyticsParameters parameters{{"statuCode", status}, {"message", message}};
    QMA::Log("Crosspromotion_Update_Failed", parameters);
    Log::Info("Crosspromotion check update error:{}", Json(parameters).Dump());
}

}  // namespace

REGISTER_TYPE(Crosspromotion);

void Crosspromotion::Describe(Type<Crosspromotion>& type) {
    type.Readout("version", &Crosspromotion::Version).Readout("icons", [](const Crosspromotion& promotion) {
        return promotion.GetPromotionIcons().size();
    });
}

std::vector<Crosspromotion::State> Crosspromotion::GetPromotionIcons() const {
    std::vector<State> offered;
    // Only apps with a ready icon are listed, so the result can grow as downloads finish;
    // BundleLoaded tells when to ask again.
    std::ranges::copy_if(_bundles, std::back_inserter(offered),
                         [](const State& state) { return state->NotInstalled() && state->ReadyIcon(); });
    return offered;
}

Crosspromotion::State Crosspromotion::GetPromotionRect() {
    const auto offered = std::ranges::find_if(
        _bundles, [](const State& state) { return state->NotInstalled() && state->CanPromotionPromo(); });
    if (!HasValidManifest() || offered == _bundles.end()) return nullptr;

    const State& state = *offered;
    // Callers may ask repeatedly while the picture is still on its way; without this check each
    // call would queue another download of it.
    const bool isQueued = std::ranges::any_of(_queue, [&](const QueueItem& item) {
        return item->State == state && item->ResType == CrosspromotionResType::Promotion;
    });
    if (!state->ReadyPromotion() && !isQueued)
        _queue.push_back(std::make_shared<CrosspromotionQueueItem>(state, CrosspromotionResType::Promotion));
    // The state is returned even if its picture is not ready yet, so callers have to check
    // ReadyPromotion.
    return state;
}

void Crosspromotion::Clicked(const State& state, CrosspromotionType type) {
    if (state && state->IsVaild()) PackageManager::OpenUrl(state->Id(), EnumName(type));
}

void Crosspromotion::LogClicked(const State& state, CrosspromotionType type) {
    if (state) QMA::Log("Crosspromotion_Clicked", {{"BundleId", state->Id()}, {"type", EnumName(type)}});
}

Sequence Crosspromotion::StartSequence() {
    co_await Seconds(1);

    const CrosspromotionConfig& config = CrosspromotionData::Config();
    // Remote configuration may name the file, but not its folder.
    const std::filesystem::path name = std::filesystem::path(config.fileName + config.fileExt).filename();
    _localDataFile = SaveFile(name, FileSystemFinder::GetFilePath());
    if (std::optional<CrosspromotionManifest> stored = ReadStoredManifest()) {
        _applying = Start(SetMainfest(std::move(*stored)));
        // Waiting until the stored manifest is in place lets Adopt compare the backend's version
        // with that one, and not with none.
        co_await _applying;
    }
    co_await CheckUpdate();
}

std::optional<CrosspromotionManifest> Crosspromotion::ReadStoredManifest() const {
    try {
        auto received = CrosspromotionManifest::CreateManifest(_localDataFile.Exists() ? _localDataFile.Read() : "");
        // An unreadable file and a null result both lead on to the built-in manifest.
        if (received) return received;
    } catch (const std::runtime_error& failure) {
        Log::Warning("The stored promotions are unusable: {}", failure.what());
    }
    const std::string builtIn = CrosspromotionData::Config().fileName + ".txt";
    return CrosspromotionManifest::CreateManifest(Content::ReadText(builtIn).value_or(""));
}

Sequence Crosspromotion::CheckUpdate() {
    while (!Platform::Network::IsReachable()) co_await NextFrame();
    for (int check = 1; !App::Backend().Authenticated(); ++check) {
        // The checks fall at 0, 5, 10, 15, 20 and 25 seconds; the sixth gives up without a further
        // wait, and the stored manifest stays in use.
        if (check == LoginChecks) co_return;
        co_await Seconds(LoginCheckInterval);
    }

    App::Backend().ClientGetTitleData(CrosspromotionData::Config().configName, [self = Ref(this)](auto... answer) {
        if (self) self->CheckUpdateCallbackBackend(answer...);
    });
}

void Crosspromotion::CheckUpdateCallbackBackend(bool ok, const std::string& error,
                                                const Platform::Backend::Records* data) {
    if (!ok) {
        Log::Info("crosspromotion error:{}", error);
        return ReportFailedUpdate("400", error);
    }
    const std::string& key = CrosspromotionData::Config().configName;
    // An answer without the key is no failure: nothing is reported and the present manifest stays.
    if (data && data->contains(key)) Adopt(data->at(key));
}

void Crosspromotion::CheckUpdateCallback(const Web::Response& response) {
    if (!response.Succeeded()) return ReportFailedUpdate(std::to_string(response.status), response.error);
    Adopt(Strings::Trim(response.body));
}

void Crosspromotion::Adopt(std::string_view text) {
    const std::optional<CrosspromotionManifest> manifest = CrosspromotionManifest::CreateManifest(Strings::Trim(text));
    const int oldVersion = Version();
    // Any other version is taken, not just a higher one: with 7 in use, a manifest of version 5
    // replaces it, so the backend can go back.
    if (!manifest || !manifest->IsValid() || manifest->version == oldVersion) return;

    // SetMainfest pauses between pictures. Left running, the earlier one would go on adding its
    // states to the list that the new one has just cleared.
    _applying.Stop();
    _applying = Start(SetMainfest(*manifest));
    ReplaceLocalCopy(text);
    QMA::Log("Crosspromotion_Updated", {{"verion", fmt::format("from_{}to_{}", oldVersion, manifest->version)}});
}

void Crosspromotion::ReplaceLocalCopy(std::string_view text) const {
    try {
        // A failed write is only logged: the new manifest serves this session, and the next start
        // reads whatever is stored then.
        _localDataFile.Write(text);
    } catch (const std::runtime_error& failure) {
        Log::Warning("The promotions cannot be stored: {}", failure.what());
    }
}

// The manifest is taken by value because the coroutine outlives the caller's argument, and the
// loop refers to its items across each wait.
Sequence Crosspromotion::SetMainfest(CrosspromotionManifest manifest) {
    _bundles.clear();
    // Downloads under way share ownership of their item, so they can still finish after the queue
    // has let go of it.
    _queue.clear();
    for (const CrosspromotionManifestItem& item : manifest.items) {
        const State state = std::make_shared<CrosspromotionManifestItemState>(item);
        co_await LoadStoredPicture(state, CrosspromotionResType::Icon);
        // Only icons are queued ahead. A missing promotion picture waits until GetPromotionRect
        // needs it.
        if (state->IsVaild() && !state->ReadyIcon())
            _queue.push_back(std::make_shared<CrosspromotionQueueItem>(state, CrosspromotionResType::Icon));
        co_await LoadStoredPicture(state, CrosspromotionResType::Promotion);
        _bundles.push_back(state);
    }
    // Moved last, since the loop still reads the items; Loaded follows, so that its listeners find
    // the complete list.
    _manifest = std::move(manifest);
    Loaded.Raise();
}

void Crosspromotion::OnFrame() {
    const auto isDue = [](const QueueItem& item) { return !item->Downloading && !item->Waiting(); };
    if (!HasValidManifest() || std::ranges::none_of(_queue, isDue)) return;

    // The places left over: a limit of 3 with 2 downloads running gives 1.
    auto free = CrosspromotionData::Config().maxConnection -
                std::ranges::count(_queue, true, &CrosspromotionQueueItem::Downloading);
    // A copy, since an item with nothing left to do leaves the queue at once.
    for (const QueueItem& item : std::vector(_queue)) {
        // isDue is tested first, so items that are passed over use up no place. With 1 free, the
        // first due item starts and the second finds 0.
        if (isDue(item) && free-- > 0) DoDownload(item);
    }
}

void Crosspromotion::DoDownload(const QueueItem& item) {
    if (!item->State->IsVaild() || item->State->Cached(item->ResType)) {
        // The item must not be a reference into _queue, because erasing moves the elements while
        // they are being compared with it. The copy in OnFrame sees to that.
        std::erase(_queue, item);
        return;
    }
    // Fail does not take the item off the queue, so OnFrame picks it up again once it is neither
    // downloading nor waiting.
    if (!Platform::Network::IsReachable()) return item->Fail({QueueError::NoInternetConnection, -1, "NoInternet"});

    const std::string address = item->State->GetTextureUrl(item->ResType);
    if (address.empty()) return item->Fail({QueueError::Invalid, -1, "Invaild Url"});

    // Set before the request, so that an answer given at once could still clear it.
    item->Downloading = true;
    Web::Provider().Get({address}, [self = Ref(this), item](const Web::Response& response) {
        if (self) self->FinishDownload(item, response);
    });
}

void Crosspromotion::FinishDownload(const QueueItem& item, const Web::Response& response) {
    // Cleared before anything can return, or a failed download would hold its place among the
    // connections for good.
    item->Downloading = false;
    if (!response.Succeeded()) return item->Fail({QueueError::DownloadFiled, response.status, response.error});

    // A successful response may still carry something other than a picture, such as an error page.
    std::optional<Image> image = Image::Decode(response.body);
    if (!image) return item->Fail({QueueError::DownloadFiled, response.status, "The download is no picture"});

    auto texture = std::make_unique<Texture>(std::move(*image), Texture::Sampling::Scaled);
    const std::filesystem::path cacheFile = item->State->GetPersistentFilePath(item->ResType);
    // The file is written while the texture is still owned here, since Store takes it over.
    // Without a cache path the picture is still used, but not kept on disk.
    if (!cacheFile.empty()) FileUtil::SaveTo(texture.get(), cacheFile);
    item->State->Store(item->ResType, std::move(texture));
    std::erase(_queue, item);
    // Raised last, when the picture is stored and the item is off the queue, so listeners can use
    // it straight away.
    BundleLoaded.Raise(item->State, item->ResType);
}
