/*
 * Fills the two timer previews of the skip offer from values the caller has already worked out; no
 * time or share is computed here.
 */
#include "game/hub/ui/popups/skip_time_popup.hpp"

#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/foundation/shared/character_skins_config.hpp"

namespace lumbrook::hub {

void SkipTimePopup::SetUp(PombleType pomble, std::string_view currentTime, float progress,
                          std::string_view timeAfterSkip, float progressAfterSkip) {
    // One skin serves both previews, since a skip changes the time left and not the capsule.
    const std::string skin = CharacterSkinsConfig::GetSkinName(pomble);
    preSkipGraphic.SetSkin(skin);
    postSkipGraphic.SetSkin(skin);
    preSkipTimerText.SetText(currentTime);
    preSkipTimerProgress.SetFillAmount(progress);
    postSkipTimerText.SetText(timeAfterSkip);
    postSkipTimerProgress.SetFillAmount(progressAfterSkip);
}

void SkipTimePopup::SetTitleText(std::string_view /*text*/) {
    AdPopupBase::SetTitleText(POPUP_TITLE);
}

} // namespace lumbrook::hub
