/*
 * Registers the record and binds its strings to field names, some of which differ from the member:
 * the key uploaderURL fills UploaderServerURL.
 */
#include "services/remoteconfig/RemoteConfigData.h"

REGISTER_TYPE(RemoteConfigData);

void RemoteConfigData::Describe(Engine::Type<RemoteConfigData>& type) {
    type.Field("configFileName", &RemoteConfigData::ConfigFileName)
        .Field("configSecret", &RemoteConfigData::ConfigSecret)
        .Field("serverURL", &RemoteConfigData::ServerURL)
        .Field("serverURLTest", &RemoteConfigData::ServerURLTest)
        .Field("uploaderURL", &RemoteConfigData::UploaderServerURL)
        .Field("uploaderSecret", &RemoteConfigData::UploaderSecret);
}
