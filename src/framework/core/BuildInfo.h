#pragma once

#include "framework/core/Singleton.h"

namespace QMFramework {

struct BuildInfoData {
    /// Reads the line "[BuildInfo]", then "Field:value" lines. Throws `std::runtime_error` for anything else.
    void Load(std::string_view text);
    std::string ToString() const;

    std::string AppVersion, BuildNumber, Revision, BuildDate;
    bool IsRetail = false;
    bool IsEngineDevelopment = false;
    std::string CompanyName, ProductName, iPhoneBundleIdentifier;
};

/// What the build wrote down about itself, and which build ran last.
class BuildInfo : public AutoCreateManager<BuildInfo> {
public:
    static constexpr std::string_view BUILDINFODATAFILENAME = "BuildInfo", BUILDINFODATAFILEEXT = ".txt";

    /// Null when the file is missing or faulty; the texts below are empty then.
    static const BuildInfoData* Data();
    /// The revision, where the build knew one.
    static std::string BuildNumber();
    static std::string AppVersion();
    static std::string LastRunBuildNumber();
    static bool HasBuildNumberChanged();

private:
    void OnCreate() override;

    std::optional<BuildInfoData> _data;
    std::string _lastRunBuildNumber;
};

}  // namespace QMFramework
