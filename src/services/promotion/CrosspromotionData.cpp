#include "services/promotion/CrosspromotionData.h"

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
    return RemoteConfig::Get(RemoteKey, data ? data->_config : builtIn);
}
