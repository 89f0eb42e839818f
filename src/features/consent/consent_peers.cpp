#include "features/consent/consent_peers.h"

namespace UCM {

ConsentPeers& ConsentPeers::Current() {
    static ConsentPeers peers;
    return peers;
}

}  // namespace UCM
