#pragma once

#include "engine/scene/component.hpp"
#include "engine/time/time.hpp"
#include "standins/ads/ad_layout.hpp"

#include <functional>

namespace standins {

/// The one ad that all stand-in networks show. Full screen it suspends the game's frames, as a phone's ad does, and
/// moves by a clock of its own. Its callbacks run in the game's frames, so those of a full-screen ad after its close.
class AdScreen final : public engine::Component {
public:
    // Both are shorter than the configuration's reward time, after which any show would count as watched.
    static constexpr engine::Seconds REWARDED_LENGTH = 6;
    static constexpr engine::Seconds INTERSTITIAL_LENGTH = 3;

    struct Definition {
        bool rewarded = false;
        /// Otherwise the close button only appears when the countdown has run out.
        bool skippable = true;
        std::function<void()> onClicked;
        /// Told whether the countdown had run out.
        std::function<void(bool watched)> onClosed;
    };

    static void Show(Definition definition);
    // These two lie over the running game until their node is destroyed.
    static engine::Node& ShowBanner(bool atTop, std::function<void()> onClicked);
    /// The offset is from the bottom right corner, inwards.
    static engine::Node& ShowPanel(engine::Vec2 offset, std::function<void()> onClicked);

    AdScreen(Definition definition, FullScreenAdParts parts);

private:
    engine::Seconds Length() const;
    void Step(engine::Seconds elapsed);
    void MovePicture();
    void ShowCountdown();
    void Close();

    Definition _definition;
    FullScreenAdParts _parts;
    engine::Seconds _time = 0;
};

} // namespace standins
