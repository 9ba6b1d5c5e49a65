#pragma once

#include "engine/storage/json.hpp"
#include "maker/base/ads/ad_records.hpp"

#include <functional>
#include <map>
#include <variant>

namespace quillora::ads {

/// An object of the phone that the binding passes in this place.
enum class NativeHandle { Activity, Context };

/// An object of one of the library's classes: made with the constructor that takes nothing, then its int fields set.
struct NativeObject {
    std::string className;
    std::map<std::string, int, std::less<>> fields;

    bool operator==(const NativeObject&) const = default;
};

using NativeArgument = std::variant<NativeHandle, bool, int, std::string, NativeObject>;
using NativeArguments = std::vector<NativeArgument>;

/// Gives the mediation's panel offset the library's form.
struct AdOffsetExtensions {
    static NativeObject ToNativeObject(AdOffset offset);
};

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
