/*
 * Drives the sound manager through pooled one-shot sources, named background tracks and mixer
 * groups, by stepping time and then counting playing sources or listening to the output. The
 * fixture puts the manager on a node of its own, and the free play functions reach it without
 * being handed it. A pooled source outlives the sound it played, so much here concerns handles,
 * fades and cooldowns that must not leak from one sound into the next.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/foundation/sound/volume_settings_handler.hpp"
#include "maker/base/indicators/indicator_manager.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/listening.hpp"
#include "tests/support/logs.hpp"

namespace lumbrook {
namespace {

using engine::AudioSource;
using test::StepSeconds;

class Sound : public testing::Test {
protected:
    /// How many pooled sources there are, or how many of them are playing.
    long Sources(bool playingOnly) const {
        // Pooled sources are told apart by their node name, "Sound", so the Music and Ambience
        // tracks under the same node are not counted.
        return std::ranges::count_if(_node.GetAllInChildren<AudioSource>(), [&](const AudioSource* source) {
            return source->GetNode().Name() == "Sound" && (!playingOnly || source->IsPlaying());
        });
    }
    long Playing() const { return Sources(true); }
    // The lookup is dereferenced at once, so the name has to belong to an existing track node.
    AudioSource& Track(std::string_view name) const { return *_node.Find(name)->Get<AudioSource>(); }

    // Declared before the manager, which is added to it; members are initialised in this order.
    engine::Node& _node = test::AddNode();
    SoundManager& _manager = _node.Add<SoundManager>();
    HubSoundtrackData _home = HubSoundtrack(Scene::Home);
    HubSoundtrackData _yard = HubSoundtrack(Scene::Yard);
};

TEST_F(Sound, SourcesAreReusedAndOldHandlesLetGo) {
    const auto old = PlayCustomizableSound(UISounds::Click);
    // Looping rules out the clip ending by itself, so it is Stop that frees the source.
    old->SetLooping(true);
    StepSeconds(1);
    EXPECT_TRUE(old->IsPlaying());
    old->Stop();
    // Gives the pool a frame to take the source back; the next sound then reuses it and the total
    // stays 1.
    test::StepFrames();

    const auto next = PlayCustomizableSound(HubSound::Merge);
    // The old handle has lost its source, so neither the volume nor the stop may reach the new
    // sound, and its own volume reads 0 rather than 0.2.
    old->SetVolume(0.2f).Stop();
    EXPECT_EQ(Sources(false), 1);
    EXPECT_TRUE(!old->IsPlaying() && next->IsPlaying());
    EXPECT_EQ(old->Volume(), 0);
    EXPECT_EQ(next->Volume(), 1);
    StepSeconds(2);
    EXPECT_FALSE(next->IsPlaying());
}

TEST_F(Sound, LimitedSoundsWaitOutTheirCooldown) {
    // With a cooldown of 2 the calls fall at 0, 1.02 and 2.04 seconds: played, refused, played. A
    // refused call does not restart the wait, or the third would be refused too.
    for (const long expected : {1, 0, 1}) {
        PlayLimitedSound(UISounds::Click, 2);
        EXPECT_EQ(Playing(), expected);
        StepSeconds(1.02f);
    }
}

TEST_F(Sound, EveryOneShotPlaysEvenWhenAClipIsAskedForTwiceInAFrame) {
    const ClipList whooshes = PackSound(EffectSound::XpFly).Clips();
    // Both clips are indexed below, so a shorter list has to end the test here.
    ASSERT_EQ(whooshes.size(), 2u);
    for (int coin = 0; coin < 4; ++coin) {
        _manager.PlaySound(whooshes[0], MixerGroup::SFX);
        _manager.PlaySound(whooshes[0], {1, 0, 0}, 0.5f, MixerGroup::SFX);
    }
    _manager.PlaySound(whooshes[1], MixerGroup::SFX);
    const auto held = _manager.PlayCustomizableSound(whooshes[0], MixerGroup::SFX);
    // Four rounds of two calls, one of the other clip and one held by a handle make 10, all within
    // a single frame.
    EXPECT_EQ(Playing(), 10);
    EXPECT_TRUE(held->IsPlaying());
}

TEST_F(Sound, StopsByKeyByPackOrAllButLeavesTheBackground) {
    PlayBackgroundTracks(_home);
    // Two taps, one open and one click are started. Stopping by key leaves 2, stopping by pack
    // leaves the click, and the last call leaves none.
    for (const PackSound sound :
         {PackSound(CapsuleSounds::Tap), {CapsuleSounds::Tap}, {CapsuleSounds::Open}, {UISounds::Click}}) {
        PlaySound(sound);
    }
    StopAllSounds(CapsuleSounds::Tap);
    EXPECT_EQ(Playing(), 2);
    StopAllSounds(CapsuleSoundsPackData::Get());
    EXPECT_EQ(Playing(), 1);
    _manager.StopAllSounds();
    EXPECT_EQ(Playing(), 0);
    EXPECT_TRUE(Track("Music").IsPlaying() && Track("Ambience").IsPlaying());
}

TEST_F(Sound, AHandMadePackMapsItsRowsWhenFirstReadAndPlaysInItsGroup) {
    using Pack = CapsuleSoundsPackData;
    const ClipList taps = CapsuleSoundsPackData::Get().Clips(CapsuleSounds::Tap);
    Pack pack({{.soundType = CapsuleSounds::Open, .clips = {PackSound(CapsuleSounds::Open).Clips()[0]}}},
              MixerGroup::UI);
    pack.sounds[0].UpdateName();
    EXPECT_EQ(pack.sounds[0].name, "Open");
    // Rows may still be added here, because the pack maps them at the first call to Sounds just
    // below. Clearing them afterwards no longer changes the result.
    pack.sounds.push_back({.soundType = CapsuleSounds::Tap, .clips = {taps.begin(), taps.end()}});
    EXPECT_EQ(pack.Sounds().size(), 2u);
    pack.sounds.clear();
    EXPECT_EQ(pack.Sounds().size(), 2u);

    // Stopping a key the pack lacks is silent, while playing it logs one message; hence a count of
    // 1 after both calls.
    SoundManagerExtensions::StopAllSounds(_manager, CapsuleSounds::Open, Pack({}, MixerGroup::SFX));
    SoundManagerExtensions::PlaySound(_manager, CapsuleSounds::Open, Pack({}, MixerGroup::SFX));
    EXPECT_EQ(Playing(), 0);
    EXPECT_EQ(test::CountLogged("Sound not found: Open in the lumbrook::CapsuleSounds sounds pack."), 1);
    SoundManagerExtensions::PlaySound(_manager, CapsuleSounds::Open, pack);
    SoundManagerExtensions::PlaySound(_manager, CapsuleSounds::Tap, pack, {1, 0, 0}, 0.5f);
    EXPECT_EQ(Playing(), 2);
    SoundManagerExtensions::StopAllSounds(_manager, pack);
    EXPECT_EQ(Playing(), 0);

    test::ExpectError("A sounds pack holds Tap twice; the first row is kept.");
    // The second row has no clips, so finding one clip proves that the first row was kept.
    const Pack twice({{.soundType = CapsuleSounds::Tap, .clips = {taps[0]}}, {.soundType = CapsuleSounds::Tap}},
                     MixerGroup::SFX);
    ASSERT_EQ(twice.Clips(CapsuleSounds::Tap).size(), 1u);
    EXPECT_EQ(twice.Clips(CapsuleSounds::Tap)[0], taps[0]);
}

TEST_F(Sound, FadesEndWithTheClipAndNeverReachTheNextSound) {
    const float length = PackSound(ClawSound::UserMagnet).Clips()[0]->Length();
    const auto whole = PlayCustomizableSound(ClawSound::UserMagnet);
    // The fade rises to the volume set before it, 0.6, and starts at once from 0.
    whole->SetVolume(0.6f).SetFadeInOut(0.5f);
    EXPECT_EQ(whole->Volume(), 0);
    // The fade-out takes the clip's last 0.5 seconds, so at 0.6 before the end the volume is still
    // whole. The next step stops 0.05 before the end, deep in the fade, and the one after it goes
    // past the end.
    StepSeconds(length - 0.6f);
    EXPECT_FLOAT_EQ(whole->Volume(), 0.6f);
    StepSeconds(0.55f);
    EXPECT_TRUE(whole->IsPlaying() && whole->Volume() < 0.1f);
    StepSeconds(0.2f);

    // Too short a fade changes nothing; a stopped sound that the pool has not taken back yet still fades.
    const auto stopped = PlayCustomizableSound(ClawSound::UserMagnet);
    stopped->SetVolume(0.6f).SetFadeInOut(0.001f);
    EXPECT_EQ(stopped->Volume(), 0.6f);
    stopped->Stop();
    stopped->SetFadeInOut(0.5f);
    EXPECT_EQ(stopped->Volume(), 0);
    test::StepFrames();
    EXPECT_EQ(stopped->Volume(), 0);

    PlayCustomizableSound(ClawSound::UserMagnet)->SetFadeInOut(0.5f);
    StepSeconds(1);
    // Stops the sound after one second, with its fade-out still to come. The looping sound that
    // follows is watched for a whole clip length, so a leftover fade would show as a volume below
    // 1.
    _manager.StopAllSounds();
    const auto next = PlayCustomizableSound(ClawSound::ClawMove);
    next->SetLooping(true);
    StepSeconds(length);
    EXPECT_EQ(next->Volume(), 1);
}

TEST_F(Sound, MusicFadesOutBeforeTheNextComesInAndAStopIsFinal) {
    const AudioSource& music = Track("Music");
    _manager.PlayMusic(_home.soundtrack, 0);
    StepSeconds(1);
    _manager.PlayMusic(_yard.soundtrack, 0);
    // The old track is still the one playing, nearly silent, 0.45 seconds after the change; by
    // 1.05 the new one is at full volume.
    StepSeconds(0.45f);
    EXPECT_TRUE(music.Clip() == _home.soundtrack && music.Volume() < 0.1f);
    StepSeconds(0.6f);
    EXPECT_TRUE(music.Clip() == _yard.soundtrack && music.Volume() == 1);

    _manager.StopMusic(0);
    // Asking for the same track while it is being stopped does not rescue it: the clip is gone 0.6
    // seconds later.
    _manager.PlayMusic(_yard.soundtrack, 0);
    StepSeconds(0.6f);
    EXPECT_EQ(music.Clip(), nullptr);
}

TEST_F(Sound, ThePartyLayerStaysInStepOverTheLoopPoint) {
    PlayBackgroundTracks(_home);
    StepSeconds(60);
    _manager.PlayMusicAndSyncToTrack(_home.partySoundtrack, 1, 0);
    StepSeconds(30);
    // Without this check two tracks both stuck at sample 0 would pass as being in step.
    EXPECT_GT(_manager.GetMusicTimeSamples(1), 0);
    EXPECT_NEAR(_manager.GetMusicTimeSamples(1), _manager.GetMusicTimeSamples(0), 1);
}

TEST_F(Sound, WhatIsMissingIsReportedAndSkipped) {
    test::ExpectError("Music source for provided track does not exist!");
    // No source exists for track 2, so the call logs and returns; reading the time of track -1
    // gives 0.
    _manager.PlayMusic(_home.soundtrack, 2);
    EXPECT_EQ(_manager.GetMusicTimeSamples(-1), 0);
    // An enum value without a row gives an empty handle. An empty clip list, below, gives a handle
    // that can still be called but is not playing.
    EXPECT_FALSE(PlayCustomizableSound(static_cast<HubUISound>(3)));
    EXPECT_TRUE(test::WasLogged("Sound not found: 3 in the lumbrook::HubUISound sounds pack."));
    EXPECT_FALSE(_manager.PlayRandomCustomizableSound({}, MixerGroup::SFX)->SetFadeInOut(1).IsPlaying());
    test::StepFrames();
}

TEST_F(Sound, DuckingTouchesOneGroupAndIsClamped) {
    // Decibels are 20 times the base-ten logarithm of the volume, so 0.1 gives -20. A volume of
    // 1.7 is clamped to 1, which is 0 dB, and 0, which has no logarithm, gets the floor of -80.
    for (const auto& [volume, decibels] : {std::pair{0.0f, -80.0f}, {1.7f, 0.0f}, {0.1f, -20.0f}}) {
        _manager.SetSFXMixerVolume(volume);
        EXPECT_NEAR(_manager.MixerLevel(MixerGroup::SFX), decibels, 0.01f);
        EXPECT_EQ(_manager.MixerLevel(MixerGroup::UI), 0);
    }
}

TEST_F(Sound, TheSwitchesSilenceTheirGroupsEvenDuringAFade) {
    using namespace quillora;
    SavedData::Init();
    _node.Add<VolumeSettingsHandler>();
    PlayBackgroundTracks(_home);
    _manager.FadeInSfx();
    StepSeconds(0.5f);
    // Sounds go off in the middle of their fade-in, and the music must still be heard.
    IndicatorManager::GetController(IndicatorType::Sounds).SetValue(false);
    EXPECT_GT(test::Listen(1).Peak(), 0.05f);

    IndicatorManager::GetController(IndicatorType::Music).SetValue(false);
    // With both switches off, neither a new fade nor a direct mixer volume may bring a group back.
    _manager.FadeInSfx();
    _manager.SetSFXMixerVolume(1);
    _manager.SetMusicMixerVolume(1);
    PlaySound(HubSound::Merge);
    EXPECT_LT(test::Listen(1.5f).Peak(), 0.001f);

    IndicatorManager::GetController(IndicatorType::Sounds).SetValue(true);
    EXPECT_GT(test::Listen(0.5f).Peak(), 0.05f);
}

} // namespace
} // namespace lumbrook
