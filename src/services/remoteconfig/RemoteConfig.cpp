/*
 * Keeps configuration roots from a server, together with a local copy for the next start. OnCreate
 * reads the saved file, SyncData fetches newer roots and StoreFetched merges and saves them.
 * Lookup parses a root when it is first asked for and keeps the result.
 */
#include "services/remoteconfig/RemoteConfig.h"

#include "framework/core/FileSystemFinder.h"
#include "framework/core/JsonHelper.h"
#include "platform/Disk.h"
#include "platform/Web.h"
#include "services/remoteconfig/RemoteConfigData.h"

using namespace Engine;
using namespace QMFramework;

// A root's text can hold a password, and a parser's message can quote it. So the log names roots and files only.

void RemoteConfig::Initialize() {
    AutoCreateSingleton<RemoteConfig>::Create();
}

void RemoteConfig::SyncData() {
    constexpr double TimeOut = 5;
    Platform::Web::Provider().Get({_serverURL, TimeOut}, [self = Ref(this)](const Platform::Web::Response& response) {
        // The answer can arrive after this object is gone, so the reference is tested before use.
        if (!self) return;

        if (response.Succeeded()) self->StoreFetched(response.body);
        // Raised after a failed request too, so whoever waits for it goes on with the stored
        // values or the defaults.
        Initialized.Raise();
    });
}

void RemoteConfig::SaveConfig() const {
    try {
        _saveFile.Write(_secret, JsonHelper::ToJson(_configs));
    } catch (const std::runtime_error& failure) {
        Log::Error("RemoteConfig: {}", failure.what());
    }
}

void RemoteConfig::OnCreate() {
    Manager::OnCreate();
    const RemoteConfigData* data = RemoteConfigData::Data();
    if (IsDuplicate() || !data) return;

    // The secret and the file must be set before LoadConfig, which reads with both.
    _secret = data->ConfigSecret;
    _serverURL = data->ServerURL;
    _saveFile = SaveFile(data->ConfigFileName, FileSystemFinder::GetFilePath());
    if (_saveFile.Exists()) LoadConfig();
}

const std::any* RemoteConfig::Lookup(const std::string& root, std::any (*parse)(const Reader&)) {
    if (const auto parsed = _configsInstance.find(root); parsed != _configsInstance.end()) return &parsed->second;

    const Json* stored = _configs.Find(root);
    if (!stored) return nullptr;

    // The record is entered before parsing. If that fails, an empty one remains and is found by
    // later calls, so the root is neither parsed nor warned about again.
    std::any& record = _configsInstance[root];
    try {
        // StoreFetched keeps each root as JSON text, which is parsed here; a root stored as an
        // object is read directly.
        const Json fields = stored->IsString() ? Json::Parse(stored->AsString()) : *stored;
        record = parse(Reader(fields, root).TolerateUnknownKeys());
    } catch (const std::runtime_error&) {
        Log::Warning("RemoteConfig: the root \"{}\" cannot be read, so its default holds", root);
    }
    return &record;
}

void RemoteConfig::LoadConfig() {
    try {
        const Json document = Json::Parse(_saveFile.Read(_secret));
        if (!document.IsObject()) throw JsonError("no object");
        // Assigned only once the whole document has been read, so a failure leaves the earlier
        // roots alone.
        _configs = document;
    } catch (const std::system_error& failure) {
        // Not damage: the file may read again once its folder does.
        Log::Warning("RemoteConfig: {} cannot be opened, so the defaults hold", _saveFile.FullPath().string());
    } catch (const std::runtime_error&) {
        // What was fetched once is fetched again; meanwhile the file is kept for whoever wants to see it.
        const std::filesystem::path file = _saveFile.FullPath();
        try {
            Log::Warning("RemoteConfig: {} cannot be read, so the defaults hold; it is kept as {}", file.string(),
                         Platform::Disk::SetAside(file).string());
        } catch (const std::filesystem::filesystem_error&) {
            Log::Warning("RemoteConfig: {} cannot be read, so the defaults hold", file.string());
        }
    }
}

void RemoteConfig::StoreFetched(const std::string& body) {
    const Json document = JsonHelper::ObjectFromJson(body);
    // An answer that is no object changes nothing, and the roots held so far stay.
    if (!document.IsObject()) return;

    // Merges root by root: with A and B held and B and C fetched, A stays, B is replaced and C is
    // added.
    for (const auto& [root, record] : document.Entries()) _configs.Set(root, JsonHelper::ToJson(record));

    std::vector<std::string_view> roots;
    for (const auto& [root, text] : _configs.Entries()) roots.push_back(root);
    Log::Debug("RemoteConfig roots: {}", fmt::join(roots, ", "));
    // SaveConfig catches a failed write itself, so Changed is still raised for the values in
    // memory.
    SaveConfig();
    Changed.Raise();
}
