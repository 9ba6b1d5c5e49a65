#pragma once

namespace engine {
class Node;
}

namespace quillora::ads {

class IAttributionSdk;
class IHouseAdsLibrary;
class IKidozSdk;
class ISuperAwesomeSdk;

/// They must live for the rest of the run.
struct AdSdks {
    IHouseAdsLibrary& houseAds;
    ISuperAwesomeSdk& superAwesome;
    IKidozSdk& kidoz;
    IAttributionSdk& attribution;
};

// The house ads, the child-directed networks, and the listeners that tell the outside SDKs about every ad.

/// At process start, after the base package.
void InstallAdsPackage(const AdSdks& sdks);
/// Adds the persistent objects to the first scene, after the base package's.
void BuildAdsObjects(engine::Node& root, const AdSdks& sdks);
/// After the first scene has loaded.
void StartAdsPackage();

} // namespace quillora::ads
