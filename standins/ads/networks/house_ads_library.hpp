#pragma once

#include "engine/scene/node.hpp"
#include "maker/ads/house/library/house_ads_library.hpp"
#include "standins/ads/networks/ad_network.hpp"

#include <map>

namespace standins {

class Server;

/// Stands in for the maker's house-ads library. It has one ad of every kind, caps nothing, and runs one campaign: that
/// for the games club, whose links lead to the stand-in server.
class HouseAdsLibrary final : public quillora::ads::IHouseAdsLibrary, public AdNetwork {
public:
    using Arguments = quillora::ads::NativeArguments;

    /// Followed by the level's keyword.
    static constexpr const char* CONVERSION_PATH = "/house_ads/conversion/";

    /// By method: the arguments of its latest call.
    std::map<std::string, Arguments> calls;
    std::vector<std::string> filters;

    explicit HouseAdsLibrary(Server& server);

    void getInstance(SendMessage sendMessage) override { _sendMessage = std::move(sendMessage); }
    engine::Json Call(const std::string& method, const Arguments& arguments) override;

    /// Sends a report, such as "NoFill", about a kind of ad, such as "RewardedVideo".
    void Report(std::string_view kind, std::string_view report, const std::string& message = {}) const;

private:
    struct Kind;

    static const Kind& FindKind(std::string_view name);
    void Send(const std::string& registration, std::size_t receiverIndex, const std::string& message) const;
    engine::Json Query(const std::string& method) const;
    bool IsOn(const std::string& setting) const;
    std::string ConversionModelJson() const;

    void Load(const Kind& kind);
    void Show(const Kind& kind, bool hasAd);
    void ShowPanel(quillora::AdOffset offset);

    const Server& _server;
    SendMessage _sendMessage;
    std::set<int> _cachedSlots;
    engine::Ref<engine::Node> _panel;
};

} // namespace standins
