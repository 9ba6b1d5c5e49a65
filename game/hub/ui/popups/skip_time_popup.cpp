#include "game/hub/ui/popups/skip_time_popup.hpp"

#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "game/foundation/shared/character_skins_config.hpp"
#include "game/hub/world/house/timer.hpp"

namespace lumbrook::hub {

namespace {

void Show(const SkipTimePopup::Preview& preview, PombleType pomble, const TimerProgress& timer) {
    preview.graphic.SetSkin(CharacterSkinsConfig::GetSkinName(pomble));
    preview.timerText.SetText(timer.text);
    preview.timerProgress.SetFillAmount(timer.fill);
}

} // namespace

void SkipTimePopup::SetUp(PombleType pomble, const TimerProgress& now, const TimerProgress& afterSkip) {
    Show(_preSkip, pomble, now);
    Show(_postSkip, pomble, afterSkip);
}

void SkipTimePopup::SetTitleText(std::string_view /*text*/) {
    AdPopupBase::SetTitleText(POPUP_TITLE);
}

} // namespace lumbrook::hub
