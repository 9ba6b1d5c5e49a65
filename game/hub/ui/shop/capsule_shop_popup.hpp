#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/foundation/ui/popups/popup_base.hpp"

#include <functional>
#include <vector>

namespace lumbrook {
class CharactersData;
class IBarsManager;
class IMergeProgressData;
struct ItemGraphicData;
} // namespace lumbrook

namespace lumbrook::hub {

class ShopBag;
class ShopCapsuleButton;
class ShopFoodButton;
class ShopGoodsButton;
struct FoodItemsData;

/// Sells capsules and food for coins. What is bought goes into the area's saved shop bag, which the claw delivers
/// once the shop is closed.
class CapsuleShopPopup final : public PopupBase {
public:
    struct Parts {
        std::vector<ShopCapsuleButton*> buyCapsuleButtons;
        /// Adds a button to the food page.
        std::function<ShopFoodButton&()> foodButtonTemplate;
        engine::Node& capsuleHolder;
        engine::Node& foodHolder;
        BaseUIButton& capsulesButton;
        BaseUIButton& foodButton;
        BaseUIButton& bagButton;
        /// Where it stands while the shop is open.
        ShopBag& bag;
        float bagHidePosY = 0;
    };

    engine::Event<PombleType> CapsuleBought;
    engine::Event<FoodTypes> FoodBought;
    /// For lack of coins.
    engine::Event<> PurchaseFailed;

    CapsuleShopPopup(Definition definition, Parts parts);

    void Init(const CharactersData& charactersData, const FoodItemsData& foodItemsData,
              const std::vector<FoodTypes>& availableFoods, IBarsManager& barsManager,
              const IMergeProgressData& progressData);
    void UpdateButtons() const;
    void UpdateManually() const;

    bool HasUnlockedCapsuleToBuy() const;
    /// Unlocked and affordable.
    bool HasCapsuleToBuy() const;

    void Open() override;
    void Close() override;

private:
    void OnCloseAnimationCompleted() override;

    void UpdateCapsuleButtons() const;
    void UpdateFoodButtons() const;
    void OpenCapsulePage() const;
    void OpenCapsulePageWithSound() const;
    void OpenFoodPage() const;
    void ShowPage(bool isFoodPage) const;
    void TryBuyCapsule(const ShopCapsuleButton& button);
    void TryBuyFood(const ShopFoodButton& button);
    using AddToBag = bool (ShopBag::*)(const ItemGraphicData&);
    /// Nothing is paid while the bag cannot take the good.
    bool TryPayFor(const ShopGoodsButton& good, AddToBag addToBag);
    void ProcessBagButtonClick();

    Parts _shop;
    std::vector<ShopFoodButton*> _buyFoodButtons;
    const IMergeProgressData* _mergeProgressData = nullptr;
    IBarsManager* _barsManager = nullptr;
    float _bagShowPosY;
    int _totalCoinsSpent = 0;
    /// False from the start of closing, when the delivery takes the bag over.
    bool _isSelling = false;
};

} // namespace lumbrook::hub
