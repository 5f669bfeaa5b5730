#pragma once

#include <string>

/// Where the device stands. It is asked once.
class Region {
public:
    /// The country's code; "US" when unknown.
    static const std::string& Id() { return Known(_id); }
    /// "UTC" when unknown.
    static const std::string& TimeZone() { return Known(_timeZone); }
    /// The language's code; "en" when unknown.
    static const std::string& Local() { return Known(_local); }

    static void UpdateInfo();

private:
    static const std::string& Known(const std::string& value);

    static inline std::string _id, _timeZone, _local;
};
