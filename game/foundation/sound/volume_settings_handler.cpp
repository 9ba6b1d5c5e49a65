/*
 * Passes the player's sound and music switches on to the sound manager. While the component is
 * active it listens to the two indicator controllers, and a change plays a click, sets the value
 * on the controller and then switches the matching volume. Each subscription holds this object's
 * pointer, so OnDeactivate has to drop both of those that OnActivate made.
 */
#include "game/foundation/sound/volume_settings_handler.hpp"

#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "maker/base/indicators/indicator_manager.hpp"

namespace lumbrook {
namespace {

using quillora::IndicatorManager;
using quillora::IndicatorType;

} // namespace

void VolumeSettingsHandler::ToggleSounds(bool value) {
    PlaySound(UISounds::Click, _soundsPack);
    IndicatorManager::GetController(IndicatorType::Sounds).SetValue(value);
    // Without a sound manager only the volume step is skipped; the indicator has already taken the
    // value.
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->ToggleSfxVolume(value);
    }
}

void VolumeSettingsHandler::ToggleMusic(bool value) {
    PlaySound(UISounds::Click, _soundsPack);
    IndicatorManager::GetController(IndicatorType::Music).SetValue(value);
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->ToggleMusicVolume(value);
    }
}

void VolumeSettingsHandler::OnActivate() {
    IndicatorManager::GetController(IndicatorType::Music)
        .OnValueChanged.Subscribe(this, &VolumeSettingsHandler::ToggleMusic);
    IndicatorManager::GetController(IndicatorType::Sounds)
        .OnValueChanged.Subscribe(this, &VolumeSettingsHandler::ToggleSounds);
}

void VolumeSettingsHandler::OnDeactivate() {
    IndicatorManager::GetController(IndicatorType::Music).OnValueChanged.Unsubscribe(this);
    IndicatorManager::GetController(IndicatorType::Sounds).OnValueChanged.Unsubscribe(this);
}

} // namespace lumbrook
