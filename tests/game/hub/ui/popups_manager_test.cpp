/*
 * Builds a popups manager with no popups at all and checks that its queries and updates cope.
 * Lookups give null or false and log an error, and nothing counts as open.
 */
#include "game/hub/ui/popups/popups_manager.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/logs.hpp"

#include <gtest/gtest.h>

namespace lumbrook::hub {
namespace {

TEST(HubPopupsManager, APopupMissingFromTheSceneIsReportedAndLeftAlone) {
    const PopupsManager& popups = test::AddNode().Add<PopupsManager>(std::vector<PopupBase*>{});
    // Expected errors have to appear, while the allowed text below only tolerates the same message
    // for the other popups that are asked for.
    test::ExpectError("ShopPopup popup was not found in popups dictionary!");
    test::ExpectError("SkipTimePopup popup was not found in popups dictionary!");
    test::AllowError("popup was not found in popups dictionary!");

    EXPECT_EQ(popups.GetShopPopup(), nullptr);
    EXPECT_EQ(popups.GetInventoryPopup(), nullptr);
    EXPECT_EQ(popups.GetSkipTimePopup(), nullptr);
    EXPECT_EQ(popups.CapsuleBoughtInShop(), nullptr);
    EXPECT_EQ(popups.InventoryItemPressed(), nullptr);
    EXPECT_FALSE(popups.HasCapsuleToBuyInShop() || popups.HasUnlockedCapsuleToBuyInShop());
}

TEST(HubPopupsManager, RefreshingAMissingShopOrCollectionDoesNothing) {
    PopupsManager& popups = test::AddNode().Add<PopupsManager>(std::vector<PopupBase*>{});
    test::ExpectError("CollectionPopup popup was not found in popups dictionary!");
    test::AllowError("popup was not found in popups dictionary!");

    // Neither popup exists, so these updates have nothing to refresh and must return without
    // touching a null popup. Only the report for CollectionPopup is required.
    popups.UpdatePopupState(UIElement::ShopPopup);
    popups.UpdatePopupState(UIElement::CollectionPopup);
    popups.UpdateManually();
    EXPECT_EQ(popups.FrontmostOpenPopup(), std::nullopt);
}

} // namespace
} // namespace lumbrook::hub
