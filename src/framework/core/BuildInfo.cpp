/*
 * Reads the build's description from a text asset when the manager is created, and swaps the build
 * number remembered from the last run for the present one. The static getters go through Data,
 * which is null until a description has loaded. SetField and the table of text fields turn each
 * line into a member.
 */
#include "framework/core/BuildInfo.h"

#include <sstream>

#include "engine/core/Strings.h"
#include "platform/KeyValueStore.h"

using namespace Engine;
using namespace Platform;

namespace QMFramework {
namespace {

constexpr std::string_view Heading = "[BuildInfo]";
constexpr std::string_view LastRunKey = "LastRunBuildNumber";

// A new text field needs an entry here to be read and a place in ToString to be written.
constexpr std::pair<std::string_view, std::string BuildInfoData::*> TextFields[] = {
    {"AppVersion", &BuildInfoData::AppVersion},
    {"BuildNumber", &BuildInfoData::BuildNumber},
    {"Revision", &BuildInfoData::Revision},
    {"BuildDate", &BuildInfoData::BuildDate},
    {"CompanyName", &BuildInfoData::CompanyName},
    {"ProductName", &BuildInfoData::ProductName},
    {"iPhoneBundleIdentifier", &BuildInfoData::iPhoneBundleIdentifier}};

std::string_view FlagText(bool flag) {
    return flag ? "True" : "False";
}

bool ParseFlag(std::string_view text) {
    for (const bool flag : {false, true}) {
        if (Strings::EqualsIgnoringCase(text, FlagText(flag))) return flag;
    }
    throw std::runtime_error(fmt::format("{:?} is neither true nor false", text));
}

void SetField(BuildInfoData& data, std::string_view key, std::string_view value) {
    if (key == "IsRetail") data.IsRetail = ParseFlag(value);
    if (key == "IsEngineDevelopment") data.IsEngineDevelopment = ParseFlag(value);
    for (const auto& [name, field] : TextFields) {
        if (key == name) data.*field = value;
    }
}

}  // namespace

void BuildInfoData::Load(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    std::getline(lines, line);
    // With Windows line ends, getline leaves the carriage return on the line, and the heading
    // would not match.
    if (line.ends_with('\r')) line.pop_back();
    if (line != Heading) throw std::runtime_error("Not a BuildInfo");

    while (std::getline(lines, line)) {
        // Splits at the first colon only, so "BuildDate: 10:30" keeps the value "10:30". A line
        // without a colon and an unknown key are both passed over; a wrong heading or a bad flag
        // throws.
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) SetField(*this, line.substr(0, colon), Strings::Trim(line.substr(colon + 1)));
    }
}

std::string BuildInfoData::ToString() const {
    // Load can read this text back: the heading comes first, and Trim drops the space that some
    // fields have after the colon.
    return fmt::format(
        "{}\nAppVersion:{}\nBuildNumber:{}\nBuildDate: {}\nIsRetail: {}\nIsEngineDevelopment: {}\nCompanyName: {}\n"
        "ProductName: {}\niPhoneBundleIdentifier: {}\nRevision:{}\n",
        Heading, AppVersion, BuildNumber, BuildDate, FlagText(IsRetail), FlagText(IsEngineDevelopment), CompanyName,
        ProductName, iPhoneBundleIdentifier, Revision);
}

const BuildInfoData* BuildInfo::Data() {
    const BuildInfo* info = Instance();
    return info && info->_data ? &*info->_data : nullptr;
}

std::string BuildInfo::BuildNumber() {
    const BuildInfoData* data = Data();
    if (!data) return {};
    return data->Revision.empty() ? data->BuildNumber : data->Revision;
}

std::string BuildInfo::AppVersion() {
    return Data() ? Data()->AppVersion : "";
}

std::string BuildInfo::LastRunBuildNumber() {
    return Data() ? Instance()->_lastRunBuildNumber : "";
}

bool BuildInfo::HasBuildNumberChanged() {
    // Compares the plain build number, which is what OnCreate stores, and not BuildNumber(), which
    // may give the revision.
    return Data() && Data()->BuildNumber != LastRunBuildNumber();
}

void BuildInfo::OnCreate() {
    AutoCreateManager::OnCreate();
    const auto text = Content::ReadText(fmt::format("{}{}", BUILDINFODATAFILENAME, BUILDINFODATAFILEEXT));
    if (!text) return;

    // Filled as a local first, so that a file that throws halfway leaves _data empty.
    BuildInfoData data;
    data.Load(*text);
    _data = data;
    Log::Debug("{}", data.ToString());

    // Must be read before the new number replaces it. If 41 was stored and this is build 42, the
    // change is reported throughout this run, and no longer in the next run of 42.
    _lastRunBuildNumber = KeyValueStore::GetString(LastRunKey);
    Log::Debug("Last run build number: {}", _lastRunBuildNumber);
    KeyValueStore::SetString(LastRunKey, data.BuildNumber);
    KeyValueStore::Flush();
}

}  // namespace QMFramework
