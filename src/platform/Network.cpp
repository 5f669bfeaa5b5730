/*
 * Holds one process-wide reachability value, which starts as Lan and changes only through
 * SetReachability.
 */
#include "platform/Network.h"

namespace Platform::Network {
namespace {

Reachability current = Reachability::Lan;

}  // namespace

Reachability CurrentReachability() {
    return current;
}

void SetReachability(Reachability reachability) {
    current = reachability;
}

}  // namespace Platform::Network
