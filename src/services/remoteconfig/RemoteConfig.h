#pragma once

#include "framework/core/SaveFile.h"
#include "framework/core/Singleton.h"

/// Overrides of the services' configuration records, each under a root name, from an enciphered file in the data
/// folder.
class RemoteConfig : public QMFramework::Manager<RemoteConfig> {
public:
    static inline Engine::Event<> Changed;      ///< A fetched document was stored.
    static inline Engine::Event<> Initialized;  ///< A fetch has ended, well or not.

    /// Makes the service, before the first scene.
    static void Initialize();

    /// The stored record of this root, which replaces `fallback` as a whole, or else `fallback`. A root is parsed once.
    template <class T>
    static const T& Get(const std::string& root, const T& fallback) {
        const auto parse = [](const Engine::Reader& in) { return std::any(in.As<T>()); };
        const T* stored = IsVaild() ? std::any_cast<T>(Instance()->Lookup(root, parse)) : nullptr;
        return stored ? *stored : fallback;
    }

    /// An object of the roots' JSON texts.
    const Engine::Json& Configs() const { return _configs; }
    void SetConfigs(Engine::Json configs) { _configs = std::move(configs); }

    /// Fetches the document and stores its roots. Those already parsed change at the next start.
    void SyncData();
    void SaveConfig() const;

private:
    void OnCreate() override;

    const std::any* Lookup(const std::string& root, std::any (*parse)(const Engine::Reader&));
    void LoadConfig();
    void StoreFetched(const std::string& body);

    std::string _secret, _serverURL;
    QMFramework::SaveFile _saveFile;
    Engine::Json _configs = Engine::Json::Members();
    std::map<std::string, std::any> _configsInstance;  ///< Empty for a root that could not be parsed.
};
