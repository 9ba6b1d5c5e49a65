#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/foundation/ui/item_graphic.hpp"
#include "game/foundation/ui/popups/popup_base.hpp"

#include <functional>
#include <map>
#include <span>
#include <vector>

namespace lumbrook {
class CharactersData;
class IBarsManager;
class IMergeProgressData;
} // namespace lumbrook

namespace lumbrook::hub {

class ShopBag;
class ShopCapsuleButton;
class ShopFoodButton;
struct FoodItemsData;

/// Sells capsules and food for coins. What is bought goes into the area's saved shop bag, which the claw delivers
/// once the shop is closed.
class CapsuleShopPopup final : public PopupBase {
public:
    struct Parts {
        std::vector<ShopCapsuleButton*> buyCapsuleButtons;
        /// Adds a button to the food page, under `foodGridTransform`.
        std::function<ShopFoodButton&(engine::Node& foodGridTransform)> foodButtonTemplate;
        engine::Node& foodHolder;
        engine::Node& foodGridTransform;
        engine::Node& capsuleHolder;
        BaseUIButton& bagButton;
        BaseUIButton& capsulesButton;
        BaseUIButton& foodButton;
        float bagHidePosY = 0;
        /// Where it stands in the scene is where it stands while the shop is open.
        ShopBag& bag;
    };

    CapsuleShopPopup(Definition definition, Parts parts);

    void Init(const CharactersData& data, const FoodItemsData& foodItemsData, const UISoundsPackData& soundsPack,
              const std::vector<FoodTypes>& availableFoods, IBarsManager& barsManager,
              const IMergeProgressData& progressData);
    void UpdateButtons() const;
    void UpdateManually() const;

    bool HasUnlockedCapsuleToBuy() const;
    /// Unlocked and affordable.
    bool HasCapsuleToBuy() const;

    void OnActivate() override;
    void OnDeactivate() override;
    void Open() override;
    void Close() override;

    /// For lack of coins.
    engine::Event<> PurchaseFailed;
    engine::Event<FoodTypes> FoodBought;
    engine::Event<PombleType> CapsuleBought;

private:
    void OnCloseAnimationCompleted() override;

    void InitCapsuleButtons();
    void InitFoodButtons();
    void UpdateCapsuleButtons(int coins) const;
    void UpdateFoodButtons(int coins) const;
    void UpdateButtonState(ShopCapsuleButton& button, int coins) const;
    /// The buttons that sell a kind: one for each character, as far as there are buttons.
    std::span<ShopCapsuleButton* const> SellingCapsuleButtons() const;
    void OpenCapsulePage() const;
    void OpenCapsulePageWithSound() const;
    void OpenFoodPage() const;
    void TryBuyCapsule(PombleType pombleType, int price);
    void TryBuyFood(FoodTypes food, int price);
    /// Nothing is paid while the bag cannot take the good.
    bool TryPay(int price, const std::function<bool()>& addToBag);
    void ProcessBagButtonClick();

    std::vector<ShopCapsuleButton*> buyCapsuleButtons;
    std::function<ShopFoodButton&(engine::Node&)> foodButtonTemplate;
    engine::Node& foodHolder;
    engine::Node& foodGridTransform;
    engine::Node& capsuleHolder;
    BaseUIButton& bagButton;
    BaseUIButton& capsulesButton;
    BaseUIButton& foodButton;
    float bagHidePosY;
    ShopBag& bag;
    std::map<PombleType, ItemGraphicData> pomblesGraphicData;
    std::map<FoodTypes, ItemGraphicData> foodGraphicData;
    std::vector<ShopFoodButton*> buyFoodButtons;
    const CharactersData* charactersData = nullptr;
    const FoodItemsData* foodItemsData = nullptr;
    const UISoundsPackData* soundsPack = &UISoundsPackData::Get();
    std::vector<FoodTypes> availableFoods;
    const IMergeProgressData* mergeProgressData = nullptr;
    IBarsManager* barsManager = nullptr;
    float bagShowPosY = 0;
    int totalCoinsSpent = 0;
    /// False from the start of closing, when the delivery takes the bag over.
    bool _isSelling = false;
};

} // namespace lumbrook::hub
