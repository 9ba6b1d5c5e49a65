/*
 * Checks the default states of the indicators and how a change is raised and saved. The
 * controllers come from the manager and keep their state in SavedData, which therefore has to be
 * initialised, and given any stored value, before the first controller is fetched.
 */
#include "maker/base/indicators/indicator_manager.hpp"
#include "maker/base/saved_data/saved_data.hpp"

#include <gtest/gtest.h>

namespace quillora {
namespace {

using enum IndicatorType;

TEST(IndicatorManager, AFreshInstallOffersAllButVibrationAndAChangeIsSavedOnce) {
    SavedData::Init();
    SavedData::SetInt("QuillIndicator_Notifications", 0);
    // Each state is the pair of value and enabled: vibration starts with its value on but not
    // enabled.
    const std::pair<IndicatorType, std::pair<bool, bool>> expected[] = {
        {Music, {true, true}}, {Sounds, {true, true}}, {Vibration, {true, false}}, {Notifications, {false, false}}};
    for (const auto& [type, state] : expected) {
        const IndicatorController& controller = IndicatorManager::GetController(type);
        EXPECT_EQ(std::pair(controller.Value(), controller.Enabled()), state) << engine::NameOf(type);
    }

    IndicatorController& music = IndicatorManager::GetController(Music);
    std::vector<bool> raised;
    music.OnValueChanged.Subscribe(engine::Owner::Process(), [&](bool on) { raised.push_back(on); });
    // Music is already on, so this raises no event and writes no key. Of the two calls with false
    // that follow, just the first counts; the key then holds 1, which stands for music switched
    // off.
    music.SetValue(true);
    EXPECT_FALSE(SavedData::HasKey("QuillIndicator_Music"));
    music.SetValue(false);
    music.SetValue(false);
    EXPECT_EQ(raised, std::vector{false});
    EXPECT_EQ(SavedData::GetInt("QuillIndicator_Music"), 1);
    EXPECT_FALSE(music.SetFlag(IndicatorController::value, false));

    EXPECT_THROW(IndicatorManager::GetController(static_cast<IndicatorType>(4)), std::out_of_range);
}

} // namespace
} // namespace quillora
