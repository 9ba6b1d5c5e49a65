#pragma once

#include "engine/storage/json.hpp"
#include "maker/base/ads/ad_records.hpp"

#include <functional>
#include <variant>

namespace quillora::ads {

/// An object of the phone that the binding passes in this place.
enum class NativeHandle { Activity, Context };

/// An `AdOffset` crosses as a com.quillora.ads.models.AdOffset with the fields x and y.
using NativeArgument = std::variant<NativeHandle, bool, int, std::string, AdOffset>;
using NativeArguments = std::vector<NativeArgument>;

/// The bridge class of the maker's house-ads library, whose static methods are called by name.
class IHouseAdsLibrary {
public:
    /// The library's way back: it names an object of the scene and one of its receivers. Any thread may call it.
    using SendMessage = std::function<void(std::string object, std::string receiver, std::string message)>;

    virtual ~IHouseAdsLibrary() = default;

    // The engine's current activity and its application context, as the binding finds them.
    virtual bool currentActivity() const { return true; }
    virtual bool getApplicationContext() const { return true; }

    virtual void getInstance(SendMessage sendMessage) = 0;
    /// Null for a method without a result. A failure in the library is thrown.
    virtual engine::Json Call(const std::string& method, const NativeArguments& arguments) = 0;
};

} // namespace quillora::ads
