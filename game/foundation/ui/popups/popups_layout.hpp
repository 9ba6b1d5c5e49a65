#pragma once

#include "engine/ui/builders.hpp"
#include "game/foundation/ui/popups/ad_popup_base.hpp"

namespace lumbrook {

class EnergyAdPopup;

struct PopupFrameDefinition {
    UIElement type = UIElement::ShopPopup;
    engine::Vec2 size{1000, 1000};
    /// On a banner across the top edge; with none there is no banner.
    std::string_view title{};
    float bannerWidth = 760;
};

/// A popup's looks before it has any content or behaviour.
struct PopupFrame {
    /// Fills its parent and is named after the type. The popup's component goes here.
    engine::Node& node;
    /// For the content, which has about 60 less on every side, and 130 less under a banner.
    engine::Node& panel;
    engine::ui::Text* title;
    PopupBase::Definition popup;
};

/// The kit's panel with its "Close" button.
PopupFrame BuildPopupFrame(engine::ui::Parent parent, const PopupFrameDefinition& definition);

struct AdPopupFrame {
    engine::Node& node;
    /// 760 by 460, between the title and the buttons.
    engine::Node& stage;
    AdPopupBase::Definition popup;
};

/// A frame with a title, the "WatchAd" button and the inactive "Pay" button.
AdPopupFrame BuildAdPopupFrame(engine::ui::Parent parent, UIElement type);

/// Puts a currency's picture, with rays and sparkles, on an ad popup's stage, and returns the part that should swing.
engine::Node& AddRewardPicture(engine::Node& stage, engine::Sprite picture);

/// `T` derives from `CurrencyAdPopupBase` and keeps its constructor.
template <class T>
T& BuildCurrencyAdPopup(engine::ui::Parent parent, UIElement type, engine::Sprite picture) {
    const AdPopupFrame frame = BuildAdPopupFrame(parent, type);
    return frame.node.Add<T>(frame.popup, AddRewardPicture(frame.stage, std::move(picture)));
}

EnergyAdPopup& BuildEnergyAdPopup(engine::ui::Parent parent);

} // namespace lumbrook
