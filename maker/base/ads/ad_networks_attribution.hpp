#pragma once

#include <array>
#include <string>
#include <vector>

namespace quillora {

/// One ad network and the attribution network ids that a store's install attribution knows it by.
struct AdNetwork {
    std::string name;
    std::vector<std::string> skadnetworks_ids;
};

/// The networks that one mediation brings along.
struct Mediation {
    std::vector<AdNetwork> ad_networks;
};

struct Skadnetworks {
    std::array<Mediation, 4> mediations;
};

/// The attribution network ids of every mediation, as a phone whose store counts installs by network would list them.
struct SkadNetworkData {
    Skadnetworks skadnetworks;
};

/// The hook for the store's own install attribution of ad networks. This platform has none, so both do nothing.
class AdNetworksAttribution {
public:
    static void Register() {}
    static void UpdateConversionValue(int /*value*/) {}
};

} // namespace quillora
