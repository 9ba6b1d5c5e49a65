/*
 * Builds an interface from the kit and drives it with touches and stepped time, covering the
 * battery, button, currency bars, popups, the veil behind them and the hint. The fixture makes the
 * parts first and then hands them to the manager. Tests that need the manager running call Start,
 * which saves an energy amount before the manager is initialised; the bar tests work on their
 * parts directly. Results are read from the scene nodes and from the saved data, so both what is
 * shown and what is kept are checked.
 */
#include <gtest/gtest.h>

#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/screen_space.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/product_checker.hpp"
#include "game/foundation/ui/bars/bars_layout.hpp"
#include "game/foundation/ui/battery/battery_layout.hpp"
#include "game/foundation/ui/hints/hint_ui.hpp"
#include "game/foundation/ui/popups/ad_popup_data_holder.hpp"
#include "game/foundation/ui/popups/energy_ad_popup.hpp"
#include "game/foundation/ui/popups/popups_layout.hpp"
#include "game/foundation/ui/ui_kit.hpp"
#include "game/foundation/ui/ui_manager_base.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/engine/ui/fingers.hpp"
#include "tests/support/logs.hpp"

namespace lumbrook {
namespace {

using namespace engine;
using quillora::SavedData;
using test::StepSeconds;

// With ads off, the energy popup asks for coins instead of offering an ad.
struct NoAds : IProductChecker {
    bool IsNoAdsEnabled() const override { return true; }
};

struct TestUI : UIManagerBase<PopupsManagerBase, ButtonsManagerBase, BarsManagerBase> {
    TestUI(const Definition& parts, PopupsManagerBase& popups, ButtonsManagerBase& buttons, BarsManagerBase& bars)
        : UIManagerBase(parts, popups, buttons, bars) {}

    ui::RectTransform* GetUIElementTransform(UIElement element) override {
        return PopupsManager().GetPopupRect(element);
    }
    // Called for the popup whose reward is due. The amount starts at 0, so a failed lookup adds no
    // energy.
    void HandleAdPopupReward(UIElement type) override {
        int amount = 0;
        EXPECT_TRUE(PopupsManager().TryGetAdPopupReward(type, amount));
        AddBatteryEnergyAmount(amount);
    }
};

// Two handlers with the same signature on one object, so that a test can tell whether removing one
// also removes the other.
struct RewardLog : Component {
    std::vector<std::string> heard;
    void Heard(UIElement) { heard.emplace_back("heard"); }
    void Counted(UIElement) { heard.emplace_back("counted"); }
};

/// A whole interface from the kit, with ads off.
struct Interface : testing::Test {
    // The parts have to exist before the manager, which takes them by pointer and reference. They
    // all hang under root, and the members below only point at them.
    Interface() {
        SavedData::Init();
        const kit::InterfaceCanvas screen = kit::AddInterfaceCanvas(root, root.AddChild("Camera").Add<Camera>());
        battery = &BuildBattery(screen.safeArea);
        button = &kit::AddRoundButton(screen.safeArea, {.anchor = ui::BottomRight, .position = {-200, 200}}, true);
        bars = &root.Add<BarsManagerBase>(BuildCurrencyBars(screen.safeArea));
        ui::Image& fade = kit::AddTransparentFade(screen.canvas);
        const PopupFrame shop = BuildPopupFrame(screen.canvas, {.type = UIElement::ShopPopup});
        popups = &root.Add<PopupsManagerBase>(
            std::vector<PopupBase*>{&shop.node.Add<PopupBase>(shop.popup), &BuildEnergyAdPopup(screen.canvas)});
        HintUI& hint = screen.canvas.GetNode().AddChild("Hint").Add<HintUI>();
        manager = &root.Add<TestUI>(TestUI::Definition{.fitting = screen.fitting,
                                                       .canvas = &screen.canvas,
                                                       .battery = battery,
                                                       .hint = &hint,
                                                       .transparentFade = &fade},
                                    *popups, root.Add<ButtonsManagerBase>(), *bars);
    }

    // The energy is saved before Init so that the battery starts from it. The second that follows
    // lets opening animations finish before anything is measured.
    void Start(float energy, float capacity = 10) const {
        HubData().SetEnergy(energy);
        manager->Init(noAds, capacity);
        StepSeconds(1);
    }

    // Gives the place a finger would touch. The name must exist under root, as the result of the
    // search is dereferenced unchecked.
    Vec2 PointOf(std::string_view name) const { return ui::ScreenPointOf(*root.FindDeep(name)); }
    // A node counts as shown only if its parents are active as well.
    bool Shows(std::string_view name) const { return root.FindDeep(name)->IsActiveInScene(); }
    // The key names Home, so this is right only while the current area is Home.
    static double SavedEnergy() { return SavedData::GetDouble("Area_Home_Energy"); }

    Node& root = test::AddNode();
    NoAds noAds;
    Battery* battery;
    BaseUIButton* button;
    BarsManagerBase* bars;
    PopupsManagerBase* popups;
    TestUI* manager;
};

TEST_F(Interface, TheBatterySavesEveryChangeAndAChargeBringsOneBarHoweverFarItGoes) {
    // An energy of 3.4 shows as three bars and a fill of 0.4.
    Start(3.4f);
    EXPECT_EQ(battery->ActiveBarsCount(), 3);
    EXPECT_NEAR(battery->FillAmount(), 0.4f, 1e-4f);
    manager->SetBatteryType(BatteryType::Regular);
    EXPECT_EQ(battery->ActiveBarsCount(), 3);

    // Crossing a unit shows the fill full at once, then fades it out and leaves it empty.
    manager->UpdateBatteryEnergyProgress(0.7f);
    EXPECT_EQ(battery->ActiveBarsCount(), 4);
    EXPECT_FLOAT_EQ(battery->FillAmount(), 1);
    EXPECT_NEAR(SavedEnergy(), 4.1, 1e-4);
    StepSeconds(0.5f);
    EXPECT_EQ(battery->FillAmount(), 0);

    manager->RemoveBatteryBar();
    EXPECT_EQ(battery->ActiveBarsCount(), 3);
    EXPECT_NEAR(SavedEnergy(), 3.1, 1e-4);

    // The save takes the whole charge, 3.1 + 2.5 = 5.6, while the battery gains a single bar, from
    // 3 to 4.
    manager->UpdateBatteryEnergyProgress(2.5f);
    EXPECT_EQ(battery->ActiveBarsCount(), 4);
    EXPECT_NEAR(SavedEnergy(), 5.6, 1e-4);

    StepSeconds(1);
    // 5.6 + 20 is cut to the capacity of 10, and again one bar is added. At capacity the fill
    // stays full, and a further charge changes nothing.
    manager->UpdateBatteryEnergyProgress(20);
    StepSeconds(1);
    EXPECT_EQ(battery->ActiveBarsCount(), 5);
    EXPECT_EQ(SavedEnergy(), 10);
    EXPECT_FLOAT_EQ(battery->FillAmount(), 1);
    manager->UpdateBatteryEnergyProgress(1);
    EXPECT_EQ(SavedEnergy(), 10);

    // The saved 10 stays as it is, although the amount given here is 5.
    manager->SetBatteryEnergyAmount(5);
    EXPECT_EQ(battery->ActiveBarsCount(), 5);
    EXPECT_EQ(SavedEnergy(), 10);
}

TEST_F(Interface, AFlashPutsTheOutlineBackAndFadesFromWhiteToClear) {
    Start(3);
    ui::RectTransform& outline = root.FindDeep("Outline")->Get<ui::Image>()->GetRect();
    const Vec2 regular = outline.OffsetMax();
    // Pushes the outline out by 20, as if an earlier flash had been caught halfway; the next flash
    // has to put it back before it starts.
    outline.SetOffsets(outline.OffsetMin(), regular + Vec2(20, 20));
    manager->AddBatteryEnergyAmount(1);
    EXPECT_EQ(outline.OffsetMax(), regular);
    StepSeconds(0.25f);
    const Color halfway = outline.GetNode().Get<ui::Image>()->GetColor();
    // Red stays at 1 while alpha falls, so the outline fades from white by transparency and not by
    // darkening.
    EXPECT_TRUE(halfway.r == 1 && halfway.a > 0.3f && halfway.a < 0.7f);
}

TEST_F(Interface, ARemovedBarKeepsItsRoomUntilItIsTheNextOneUsed) {
    Start(3);
    const ui::RectTransform& body = *root.FindDeep("Body")->Get<ui::RectTransform>();
    const Node& row = *root.FindDeep("Bars");
    const float width = body.Width();
    manager->RemoveBatteryBar();
    StepSeconds(1);
    EXPECT_EQ(body.Width(), width);
    // The third bar keeps its node and only its icon shrinks to nothing, which is why the body's
    // width does not change.
    EXPECT_EQ(row.Child(2).Find("Icon")->LocalScale().x, 0);

    manager->AddBatteryEnergyAmount(1);
    StepSeconds(1);
    // The emptied bar is used again; a newly added one would make the count 4.
    EXPECT_EQ(row.ChildCount(), 3);
    EXPECT_EQ(row.Child(2).Find("Icon")->LocalScale().x, 1);
    EXPECT_EQ(body.Width(), width);
}

TEST_F(Interface, AButtonClicksOnlyForAPressThatEndsOnItOrIsHeld) {
    Start(0);
    int clicks = 0;
    button->Clicked.Subscribe(root, [&] { ++clicks; });
    const Vec2 point = PointOf("Button");
    // The finger leaves the button but stays down, so the button is still shrunk. Lifting it
    // elsewhere restores the size without a click.
    test::Drag(point, {500, 500});
    EXPECT_LT(button->GetNode().LocalScale().x, 1);
    test::Up({500, 500});
    StepSeconds(0.5f);
    EXPECT_EQ(button->GetNode().LocalScale().x, 1);
    EXPECT_EQ(clicks, 0);

    test::Tap(point);
    EXPECT_EQ(clicks, 1);
    test::Down(point);
    // Holding for 2.1 seconds clicks by itself, and the release that follows must not add another
    // click.
    StepSeconds(2.1f);
    EXPECT_EQ(clicks, 2);
    test::Up(point);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Interface, ThePermanentBarComesBackWhileItIsPermitted) {
    bool isPermitted = true;
    // The last listener's answer counts, whatever the earlier ones said.
    bars->PermanentBarVisibilityChanging.Subscribe(root, [](bool& answer) { answer = false; });
    bars->PermanentBarVisibilityChanging.Subscribe(root, [&](bool& answer) { answer = isPermitted; });
    // Steps a second before it looks, so two calls in a row show two successive moments and not
    // the same one twice.
    const auto shown = [&] {
        StepSeconds(1);
        return std::pair(Shows("CoinsBar"), Shows("MaterialsBar"));
    };
    bars->ShowBarPermanently(BarTypes::Coins);
    // Another bar takes the permanent one's place while it is shown; hiding it brings Coins back.
    bars->UpdateAndShowBar(BarTypes::Materials, 1000, true);
    EXPECT_EQ(shown(), std::pair(false, true));
    EXPECT_EQ(root.FindDeep("MaterialsBar")->GetInChildren<ui::Text>()->GetText(), "+999");
    bars->HideBar(BarTypes::Materials);
    EXPECT_EQ(shown(), std::pair(true, false));

    // A value that is neither names no bar: nothing is shown, and the shown bar is not the one it names.
    const auto noBar = static_cast<BarTypes>(2);
    bars->UpdateAndShowBar(noBar, 5, false);
    bars->HideBar(noBar);
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_EQ(root.FindDeep("MaterialsBar")->GetInChildren<ui::Text>()->GetText(), "+999");

    // The materials bar is up after the first second and gone after the next, with the permanent
    // bar back in its place.
    bars->PlayMaterialsShortageAnimation();
    EXPECT_EQ(shown(), std::pair(false, true));
    EXPECT_EQ(shown(), std::pair(true, false));

    isPermitted = false;
    // The listeners are asked again here, and now that the answer is no, even the permanent bar
    // stays away.
    bars->Toggle(true);
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(Interface, ACurrencyBarCapsItsCountAndIsWholeAgainAfterEachAnimation) {
    CurrencyBar& coins = *root.FindDeep("CoinsBar")->Get<CurrencyBar>();
    const ui::Text& label = *root.FindDeep("CoinsBar")->GetInChildren<ui::Text>();
    // 999 is the last amount written out; from 1000 on the label reads "+999" and sizes itself to
    // fit. The closing 5 checks that the self-sizing is switched off again.
    for (const auto& [amount, text, sizesItself] :
         {std::tuple{999, "999", false}, {1000, "+999", true}, {25000, "+999", true}, {5, "5", false}}) {
        coins.SetAmount(amount);
        EXPECT_EQ(label.GetText(), text);
        EXPECT_EQ(label.Style().minFontSize > 0, sizesItself) << amount;
    }

    const Color textColor = label.GetColor();
    coins.SetAmountWithAnimation(7);
    // Asked for while the count is still animating, the flash is dropped and its callback never
    // runs.
    coins.PlayNotEnoughAnimation([] { ADD_FAILURE() << "A flash asked for during the count's animation ran"; });
    StepSeconds(0.1f);
    EXPECT_GT(coins.GetNode().LocalScale().x, 1);
    StepSeconds(0.4f);
    EXPECT_EQ(coins.GetNode().LocalScale().x, 1);
    EXPECT_EQ(label.GetColor(), textColor);
    EXPECT_EQ(label.GetText(), "7");

    bool flashed = false;
    coins.PlayNotEnoughAnimation([&] { flashed = true; });
    // At 0.3 seconds the flash colour is on; by 0.9 the callback has run and the colour and icon
    // size are restored.
    StepSeconds(0.3f);
    EXPECT_NE(label.GetColor(), textColor);
    StepSeconds(0.6f);
    EXPECT_TRUE(flashed);
    EXPECT_EQ(label.GetColor(), textColor);
    EXPECT_EQ(coins.Icon().GetNode().LocalScale().x, 1);
}

TEST_F(Interface, WithAdsOffEnergyIsSoldToThoseWhoCanPay) {
    Start(0);
    int price = 0;
    ASSERT_TRUE(popups->TryGetAdPopupFallbackData(UIElement::EnergyAdPopup, price));
    // One coin short of the price keeps the popup shut. With 5 more than the price it opens, and
    // those 5 are what must be left after paying.
    PlayerData().SetCoins(price - 1);
    EXPECT_FALSE(manager->TryOpenEnergyPopup());
    PlayerData().SetCoins(price + 5);
    ASSERT_TRUE(manager->TryOpenEnergyPopup());
    StepSeconds(0.5f);
    EXPECT_FALSE(Shows("WatchAd"));

    // A handler goes by naming it again; another member of the same object keeps listening.
    auto& log = root.Add<RewardLog>();
    popups->AddEventToAdPopups(&log, &RewardLog::Heard);
    popups->AddEventToAdPopups(&log, &RewardLog::Counted);
    popups->RemoveEventFromAdPopups(&log, &RewardLog::Heard);
    const Vec2 pay = PointOf("Pay");
    test::Tap(pay);
    // The second tap lands before the popup has closed and must not pay or reward again; the coins
    // and the energy below would both show it.
    test::Tap(pay);
    EXPECT_TRUE(popups->IsAnyPopupOpen());
    StepSeconds(0.5f);
    EXPECT_FALSE(popups->IsAnyPopupOpen());
    EXPECT_EQ(PlayerData().Coins(), 5);
    int reward = 0;
    ASSERT_TRUE(popups->TryGetAdPopupReward(UIElement::EnergyAdPopup, reward));
    // The energy started at 0, so the saved amount equals one reward.
    EXPECT_EQ(SavedEnergy(), reward);
    EXPECT_EQ(log.heard, std::vector<std::string>{"counted"});
}

TEST(AdPopupData, EachPopupGivesWhatItsFirstRowSays) {
    AdPopupDataHolder data;
    // Each row gives a name, a popup, the reward, the price and whether paying is allowed. For
    // EnergyAdPopup that is 2, 15 and true; the later 9, 1 and false must not replace them.
    data.popupData = {{"Energy", UIElement::EnergyAdPopup, 2, 15, true},
                      {"Coins", UIElement::CoinsAdPopup, 25, 0, false},
                      {"Energy again", UIElement::EnergyAdPopup, 9, 1, false}};
    test::ExpectError("The ad popups data holds EnergyAdPopup twice; the first row is kept.");
    const AdPopupDataHolder::Fallback& energy = *data.FallbackData().Find(UIElement::EnergyAdPopup);
    EXPECT_EQ(std::pair(energy.price, energy.isFallbackEnabled), std::pair(15, true));
    EXPECT_EQ(*data.RewardData().Find(UIElement::EnergyAdPopup), 2);
    // The maps are kept once built.
    data.popupData.clear();
    EXPECT_EQ(*data.RewardData().Find(UIElement::CoinsAdPopup), 25);
    // A popup without a row gives a null pointer, so a caller has to check before reading the
    // amount.
    EXPECT_EQ(data.RewardData().Find(UIElement::SkipTimePopup), nullptr);
}

TEST_F(Interface, TheVeilLiesBehindTheTopPopupUntilTheLastOneCloses) {
    Start(0);
    PlayerData().SetCoins(1000);
    std::vector<UIElement> closedByUser;
    manager->PopupClosedByUser.Subscribe(root, [&](UIElement type) { closedByUser.push_back(type); });
    popups->TryOpenPopup(UIElement::ShopPopup);
    manager->TryOpenEnergyPopup();
    StepSeconds(0.5f);
    Node& energy = *root.FindDeep("EnergyAdPopup");
    // The energy popup was opened last, so the veil is the sibling just before it: over the shop
    // but under the popup in use.
    EXPECT_EQ(root.FindDeep("TransparentFade")->SiblingIndex(), energy.SiblingIndex() - 1);

    test::Tap(ui::ScreenPointOf(*energy.FindDeep("Close")));
    StepSeconds(1);
    // The shop is still open, so closing the popup above it must not take the veil away.
    EXPECT_TRUE(Shows("TransparentFade"));

    // Opening while the veil is on its way out leaves just the new hold.
    popups->CloseAllPopups();
    // Short enough for the veil to be still fading when the shop opens again; the old fade must
    // not hide it afterwards.
    StepSeconds(0.4f);
    ASSERT_TRUE(popups->TryOpenPopup(UIElement::ShopPopup));
    StepSeconds(1);
    EXPECT_TRUE(Shows("TransparentFade"));
    popups->CloseAllPopups();
    StepSeconds(1);
    EXPECT_FALSE(Shows("TransparentFade"));
    // Only the tap on Close counts as the user's doing; CloseAllPopups adds nothing to the list.
    EXPECT_EQ(closedByUser, std::vector{UIElement::EnergyAdPopup});
}

TEST_F(Interface, TheVeilForAPopupThatTheSceneLacksStaysWhereItIs) {
    Start(0);
    test::ExpectError("SkipTimePopup popup was not found in popups dictionary!");
    const int order = root.FindDeep("TransparentFade")->SiblingIndex();
    // The popup cannot be found, so there is no place to move the veil to. It is shown all the
    // same, and its order among its siblings stays unchanged.
    manager->ShowTransparentFade(UIElement::SkipTimePopup);
    manager->UpdateTransparentFadeOrder(UIElement::SkipTimePopup);
    StepSeconds(1);
    EXPECT_TRUE(Shows("TransparentFade"));
    EXPECT_EQ(root.FindDeep("TransparentFade")->SiblingIndex(), order);
}

TEST_F(Interface, TheHintStaysOnItsTargetWhenTheScreenChanges) {
    Start(0);
    manager->ShowHint(button->Rect());
    int refits = 0;
    manager->AspectChanged.Subscribe(root, [&] { ++refits; });
    Screen::FitToWindow(1440, 1080);
    // A few frames let the new layout settle before the hint is compared with the button.
    test::StepFrames(5);
    EXPECT_EQ(refits, 1);
    // The button has moved with the layout, and the hint has to follow to within one pixel.
    EXPECT_LT(glm::distance(PointOf("Hint"), PointOf("Button")), 1);
    Screen::SetFlipped(true);
    test::StepFrames(5);
    EXPECT_EQ(refits, 2) << "turning the device round is a change of its own";
}

} // namespace
} // namespace lumbrook
