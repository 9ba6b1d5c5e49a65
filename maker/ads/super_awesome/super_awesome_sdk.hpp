/*
 * Declares the callback-driven interface of an ad SDK whose two formats are set up separately.
 * `SetUp` gives a format its options and its callback; what becomes of a `Load` or `Play` is then
 * told through that callback as an event with a placement id.
 */
#pragma once

#include <functional>

namespace quillora::ads {

enum class SuperAwesomeEvent {
    Loaded,
    Empty,
    FailedToLoad,
    AlreadyLoaded,
    Shown,
    FailedToShow,
    Clicked,
    Ended,
    Closed,
    Paused,
    Playing,
};

enum class SuperAwesomeFormat { Interstitial, Video };

struct SuperAwesomeSetup {
    enum class CloseButton { Plain, WithWarning, None };

    bool production = true;
    bool testMode = false;
    CloseButton closeButton = CloseButton::Plain;
    /// Called on the main thread, and never inside a call.
    std::function<void(int placementId, SuperAwesomeEvent event)> callback;
};

/// The SDK of the first child-directed ad network.
class ISuperAwesomeSdk {
public:
    virtual ~ISuperAwesomeSdk() = default;

    virtual void Init(bool loggingEnabled) = 0;
    // The callback gets no format argument, so a caller that serves both formats must give each
    // its own callback.
    virtual void SetUp(SuperAwesomeFormat format, SuperAwesomeSetup setup) = 0;
    virtual void Load(SuperAwesomeFormat format, int placementId) = 0;
    virtual bool HasAdAvailable(SuperAwesomeFormat format, int placementId) const = 0;
    virtual void Play(SuperAwesomeFormat format, int placementId) = 0;
};

} // namespace quillora::ads
