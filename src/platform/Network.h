#pragma once

/// Whether the device is online. A desktop counts as on a local network until told otherwise.
namespace Platform::Network {

enum class Reachability { None, Carrier, Lan };

Reachability CurrentReachability();
void SetReachability(Reachability reachability);

inline bool IsReachable() {
    return CurrentReachability() != Reachability::None;
}

}  // namespace Platform::Network
