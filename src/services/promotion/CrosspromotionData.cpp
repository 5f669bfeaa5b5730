/*
 * Settles which configuration the promotions run on. Config loads the asset once, lets
 * RemoteConfig put another configuration in its place, and then tests the name of the local copy.
 * If that name is refused, the caller gets the remote values with the asset's own file name put
 * back.
 */
#include "services/promotion/CrosspromotionData.h"

#include "engine/core/Log.h"
#include "platform/Disk.h"
#include "platform/Encoding.h"
#include "services/remoteconfig/RemoteConfig.h"

REGISTER_TYPE(CrosspromotionData);

void CrosspromotionConfig::Describe(Engine::Type<CrosspromotionConfig>& type) {
    // Remote configuration knows these keys with their underscores.
    type.Field("_severUrl", &CrosspromotionConfig::severUrl)
        .Field("_configName", &CrosspromotionConfig::configName)
        .Field("_auth", &CrosspromotionConfig::auth)
        .Field("_fileName", &CrosspromotionConfig::fileName)
        .Field("_fileExt", &CrosspromotionConfig::fileExt)
        .Field("_idleTime", &CrosspromotionConfig::idleTime)
        .Field("_maxConnection", &CrosspromotionConfig::maxConnection);
}

std::string CrosspromotionConfig::Authorization() const {
    return auth.empty() ? "" : "Basic " + Platform::Encoding::ToBase64(auth);
}

void CrosspromotionData::Describe(Engine::Type<CrosspromotionData>& type) {
    type.Field("config", &CrosspromotionData::_config);
}

const CrosspromotionConfig& CrosspromotionData::Config() {
    static const CrosspromotionConfig builtIn;
    static const CrosspromotionData* data = Load<CrosspromotionData>();
    // Without an asset the defaults written in the struct stand in, so nothing below has to deal
    // with null.
    const CrosspromotionConfig& own = data ? data->_config : builtIn;
    const CrosspromotionConfig& remote = RemoteConfig::Get(RemoteKey, own);
    if (IsPlainFile(remote)) return remote;

    // The local copy lies beside the save, so a name from outside could replace any of the game's own files.
    static CrosspromotionConfig checked;
    // Remembers the last refused name, so that repeated calls with the same one log a single
    // warning.
    static std::string refused;
    if (const std::string name = remote.fileName + remote.fileExt; name != refused) {
        Engine::Log::Warning("The promotions' file {:?} is no plain name with the extension {:?}; {:?} is kept", name,
                             LocalCopyExtension, own.fileName + own.fileExt);
        refused = name;
    }
    // Only the two name fields are put back; the rest stays remote. The copy is static because a
    // reference to it is returned, and the next refusal overwrites what earlier callers hold.
    checked = remote;
    checked.fileName = own.fileName;
    checked.fileExt = own.fileExt;
    return checked;
}

bool CrosspromotionData::IsPlainFile(const CrosspromotionConfig& config) {
    return Platform::Disk::IsPlainName(config.fileName) && config.fileExt == LocalCopyExtension;
}
