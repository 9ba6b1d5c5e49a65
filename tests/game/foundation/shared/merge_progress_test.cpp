/*
 * Checks the chain of kinds for each area, how progress along that chain is judged, and how the
 * progress bar follows it. The fixture initialises the saved data, tests then change it through
 * the global accessors, and a manager built from the area's chain reads those changes. Since the
 * manager keeps its own picture of progress, it is updated before the bar is asked whether
 * anything moved.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/foundation/shared/merge_progress_data_manager.hpp"
#include "game/foundation/tracking/ab_testing_manager.hpp"
#include "game/foundation/ui/merge_bar/merge_bar_layout.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/logs.hpp"

namespace lumbrook {
namespace {

using enum PombleType;
using enum CharProgressState;

struct MergeProgress : testing::Test {
    MergeProgress() { quillora::SavedData::Init(); }

    static MergeProgressDataManager OfHome() {
        return {CharactersData::Of(HubAreaType::Home).CharacterTypes(), HubAreaType::Home};
    }
};

TEST_F(MergeProgress, EachAreasChainIsItsSavedKindsInOrderInEveryVariant) {
    for (const HubAreaType area : engine::ValuesOf<HubAreaType>()) {
        std::vector<PombleType> counted;
        for (const auto& entry : SavedDataManager::Instance().SpecificCharsDataManager(area).Blobs()) {
            counted.push_back(entry.first);
        }
        // The variant may change only variantId; the chain has to stay equal to the saved kinds,
        // order included.
        for (const int variant : {0, 1, 2, 3}) {
            AbTestingManager::SetDebugTestOverride(AbTest::Balance, true, variant);
            EXPECT_EQ(CharactersData::Of(area).CharacterTypes(), counted);
            EXPECT_EQ(CharactersData::Of(area).variantId, variant);
        }
    }
    // A variant without data logs the error and still yields an object, marked by variantId -1.
    AbTestingManager::SetDebugTestOverride(AbTest::Balance, true, 9);
    test::ExpectError("CharactersData data for balance test variant 9 not found");
    EXPECT_EQ(CharactersData::Of(HubAreaType::Home).variantId, -1);
}

TEST_F(MergeProgress, ItStopsAtTheFirstKindWithoutAnAdultAndNoticesANewBlobOnce) {
    CharsData().AddAdult(PinkyHeart);
    CharsData().AddAdult(Bubbles);
    // Clover has just a capsule, so the chain stops there, and the adult Bubbles already has does
    // not count as unlocked.
    HubData().AddCapsuleToInventory(Clover, 0);
    MergeProgressDataManager progress = OfHome();
    EXPECT_TRUE(progress.IsTypeUnlocked(Clover, Capsule));
    EXPECT_FALSE(progress.IsTypeUnlocked(PinkyHeart, Blob));
    EXPECT_FALSE(progress.IsTypeUnlocked(Bubbles, Adult));

    // The blob is handed in before it is saved. Reading the flag clears it, hence true and then
    // false.
    progress.UpdateProgress({{Clover, Blob}});
    EXPECT_TRUE(progress.HasUnlockedNewPombleOrState());
    EXPECT_FALSE(progress.HasUnlockedNewPombleOrState());
    // Falling back from Blob to Capsule must not make the same blob news a second time.
    CharsData().SetCharProgressState(Clover, Blob);
    CharsData().SetCharProgressState(Clover, Capsule);
    progress.UpdateProgress({{Clover, Blob}});
    EXPECT_FALSE(progress.HasUnlockedNewPombleOrState());
}

TEST_F(MergeProgress, TheBarFillsToTheLastAdultAndThenOnlyReportsChanges) {
    CharsData().AddAdult(PinkyHeart);
    MergeProgressDataManager progress = OfHome();
    MergeProgressBar& bar = BuildMergeProgressBar(engine::ui::AddCanvas(test::AddNode()), {.hideOnInit = true});
    const auto& fill = *bar.GetNode().FindDeep("Fill")->Get<engine::ui::Image>();
    bar.Init(progress);
    // The first call has milestones to set; the second finds nothing changed and returns false.
    EXPECT_TRUE(bar.TryUpdateMilestones(false));
    EXPECT_FALSE(bar.TryUpdateMilestones(true));

    for (const PombleType type : progress.TypesForProgression()) {
        CharsData().AddAdult(type);
    }
    progress.UpdateProgress();
    EXPECT_TRUE(progress.IsProgressionCompleted());
    EXPECT_TRUE(bar.TryUpdateMilestones(true));
    bar.ShowTemporarily();
    // The bar is full and in place after 3 seconds, and has hidden itself by 4.5.
    test::StepSeconds(3);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1);
    EXPECT_FLOAT_EQ(bar.GetRect().AnchoredPosition().y, MergeProgressBar::SHOW_POSITION_Y);
    test::StepSeconds(1.5f);
    EXPECT_FALSE(bar.GetNode().IsActiveSelf());
}

} // namespace
} // namespace lumbrook
