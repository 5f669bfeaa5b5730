#pragma once

#include "framework/core/ModuleData.h"

/// Where the remote configuration comes from, and how it is stored.
class RemoteConfigData : public QMFramework::ModuleData {
public:
    static void Describe(Engine::Type<RemoteConfigData>& type);
    static RemoteConfigData* Data() { return Load<RemoteConfigData>(); }

    std::string ConfigFileName = "config.bin";
    std::string ConfigSecret;
    std::string ServerURL, ServerURLTest;
    std::string UploaderServerURL, UploaderSecret;  ///< For publishing tools; the game does not upload.
};
