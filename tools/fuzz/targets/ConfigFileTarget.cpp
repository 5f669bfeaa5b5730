/*
 * Puts a config file on disk in the form the input's first byte picks, then has the remote
 * configuration start and look up four roots, each with a default object of its own type. The
 * instance is torn down at the end, since the fuzzer calls this repeatedly in one process.
 */
#include "FuzzTargets.h"
#include "engine/Frame.h"
#include "engine/scene/Scene.h"
#include "framework/core/FileSystemFinder.h"
#include "framework/ui/AppRater.h"
#include "platform/Disk.h"
#include "services/ads/AdsData.h"
#include "services/notifications/NotificationsData.h"
#include "services/promotion/CrosspromotionData.h"
#include "services/remoteconfig/RemoteConfig.h"
#include "services/remoteconfig/RemoteConfigData.h"

using namespace QMFramework;

void Fuzz::ConfigFile(Input input) {
    Bytes bytes(input);
    // Three first bytes in four choose text: 5 % 4 is 1, so text, while 8 % 4 is 0, so raw bytes.
    // An empty input reads as 0 and writes an empty raw file.
    const bool isText = bytes.Next() % 4 != 0;
    const RemoteConfigData& data = *RemoteConfigData::Data();
    const QMFramework::SaveFile file(data.ConfigFileName, FileSystemFinder::GetFilePath());
    // A file that fails to decipher tells little, so most inputs are the text inside one that does.
    if (isText) {
        file.Write(data.ConfigSecret, bytes.Rest());
    } else {
        std::filesystem::create_directories(FileSystemFinder::GetFilePath());
        Platform::Disk::Write(file.FullPath(), bytes.Rest());
    }

    RemoteConfig::Initialize();
    RemoteConfig::Get(AdsData::RemoteKey, AdsConfig());
    RemoteConfig::Get("QMNotifications", NotificationsConfig());
    RemoteConfig::Get(CrosspromotionData::RemoteKey, CrosspromotionConfig());
    RemoteConfig::Get("AppRate", AppRater::Config());

    Engine::Destroy(RemoteConfig::Instance()->Owner());
    Engine::RunFrame(1.0 / 60);
}
