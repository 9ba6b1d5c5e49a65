/*
 * Starts the club in three stages. InstallAtProcessStart registers the start scene's panel
 * template, stores the settings and hooks up the base package, the version list and the
 * integration test. AddPersistentObjects puts the configuration, sign-in and database components
 * on nodes of their own under the first scene. StartAfterFirstScene then starts the panel, A/B
 * testing, sound, assets and safe area services through their AutoInit functions.
 */
#include "maker/club/package/subscription_package.hpp"

#include "maker/base/debug/integration_test.hpp"
#include "maker/base/debug/package_versions.hpp"
#include "maker/base/startup/start_scene_controller.hpp"
#include "maker/club/accounts/authentication.hpp"
#include "maker/club/accounts/cloud/database_connector.hpp"
#include "maker/club/accounts/google/google_sign_in_wrapper.hpp"
#include "maker/club/audio/subscription_sound_manager.hpp"
#include "maker/club/config/subscription_tab.hpp"
#include "maker/club/fitting/safe_area_helper.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"
#include "maker/club/media/subscription_assets.hpp"
#include "maker/club/navigation/subscription_menu_button.hpp"
#include "maker/club/package/base_package_connector.hpp"
#include "maker/club/panel/subscription_root.hpp"
#include "maker/club/tracking/subscription_ab_testing.hpp"

#include "engine/scene/templates.hpp"
#include "engine/ui/rect_transform.hpp"

namespace quillora::subscription {
namespace {

constexpr const char* BUILD_SYMBOL = "GEN_SUBSCRIPTION";

class QuilloraSubscriptionTest final : public IntegrationTest {
public:
    QuilloraSubscriptionTest() : IntegrationTest("Subscription") { needed_scripting_symbols = {BUILD_SYMBOL}; }

private:
    Result CheckIfPackagesWereAdded() override { return Result::Succeeded; }
    Result CheckIfScriptingSymbolsWereAdded() override { return DefineSymbols({BUILD_SYMBOL}); }
    // Looks at isLoaded, whereas BasePackageConnector answers the base package from
    // isLoadedFromServer, so the two can differ.
    Result CheckIfConfigsWereLoaded() override { return SucceededIf(SubscriptionDataConfig::isLoaded); }
};

class QuilloraSubscriptionPackageVersions final : public PackageVersionsOf<QuilloraSubscriptionPackageVersions> {
public:
    static inline const std::vector<PackageVersion> packageVersions{
        {"Quillora Subscription", "3.0.230", ReleaseDate{2024, 7, 1}}, {"Google Play Services", "18.0.0"}};
};

/// What a start scene shows of the club: its button in the top left corner, hidden until the scene asks for it. It
/// slides away while the panel is open.
void BuildSubscriptionPanel(engine::Node& panel) {
    panel.Add<engine::ui::RectTransform>(engine::ui::Fill, engine::Vec2(0));
    // Both positions are offsets from the top left corner with the same y of -125, so the button
    // moves sideways only: from 125 units inside the left edge to 200 beyond it, a slide of 325.
    engine::Node& button = SubscriptionMenuButton::AddTo(panel, {.anchor = engine::ui::TopLeft.Centered(),
                                                                 .appearedAnchoredPos = {125, -125},
                                                                 .disappearedAnchoredPos = {-200, -125}})
                               .GetNode();
    // The name is StartSceneController's own constant, which keeps the button's name the same on
    // both sides.
    button.SetName(StartSceneController::SUBSCRIPTION_BUTTON);
    button.SetActive(false);
}

} // namespace

void SubscriptionPackage::InstallAtProcessStart(const ClubSettings& settings) {
    engine::Templates::Register(StartSceneController::SUBSCRIPTION_PANEL, BuildSubscriptionPanel);
    // Stored before the connector and the localization start, so whatever they read from Current()
    // is already the caller's settings.
    ClubSettings::Current() = settings;
    BasePackageConnector::Init();
    SubscriptionLocalizationManager::AutoInit();
    PackageVersions::Register<QuilloraSubscriptionPackageVersions>();
    IntegrationTest::Register<QuilloraSubscriptionTest>("Quillora.Subscription.QuilloraSubscriptionTest");
}

void SubscriptionPackage::AddPersistentObjects(engine::Node& firstScene) {
    // BuildSubscriptionTab is passed as a function, which leaves it to the configuration component
    // to call it.
    firstScene.AddChild("SubscriptionDataConfig").Add<SubscriptionDataConfig>(BuildSubscriptionTab);
    firstScene.AddChild("Authentication").Add<Authentication>();
    firstScene.AddChild("DatabaseConnector").Add<DatabaseConnector>();
    firstScene.AddChild("GoogleSignInWrapper").Add<GoogleSignInWrapper>();
}

void SubscriptionPackage::StartAfterFirstScene() {
    // Fixes the panel's orientation and tablet mode from the screen as it is at this moment; the
    // tab layouts are chosen by them later.
    SubscriptionRoot::AutoInit();
    SubscriptionABTesting::AutoInit();
    SubscriptionSoundManager::AutoInit();
    SubscriptionAssets::AutoInit();
    SafeAreaHelper::AutoInit();
}

} // namespace quillora::subscription
