/*
 * Sets up the base package in two steps: InstallBasePackage puts the settings and the version
 * entry in place, and BuildBaseObjects hangs the components under the given root, each on a named
 * child node.
 */
#include "maker/base/startup/base_package.hpp"

#include "engine/ui/builders.hpp"
#include "maker/base/ads/test_ads/test_ads_controller.hpp"
#include "maker/base/analytics/firebase_wrapper.hpp"
#include "maker/base/debug/package_versions.hpp"
#include "maker/base/files/file_wrapper.hpp"
#include "maker/base/native/quill_tools.hpp"
#include "maker/base/startup/overlay_orders.hpp"
#include "maker/base/startup/quillora.hpp"

namespace quillora {
namespace {

namespace ui = engine::ui;

/// Keeps touches from the game in the moments before and after a network's own screen.
void BuildAdOverlay(engine::Node& parent) {
    auto& canvas = ui::AddCanvas(parent, {.name = Quillora::AD_OVERLAY_NAME, .order = overlay_order::AD_OVERLAY});
    ui::AddImage(canvas, {.name = "Shade",
                          .sprite = engine::Sprite::White(),
                          .anchor = ui::Fill,
                          .color = engine::Color::Hex(0x2b2050, 0.6F)});
}

} // namespace

void InstallBasePackage(const BaseSettings& settings) {
    // Replaces the current settings as a whole with a copy. The built-in privacy URLs and the
    // event address are read from there, so this must come before either is used.
    BaseSettings::Current() = settings;
    PackageVersions::Register<QuilloraBasePackageVersions>();
}

void BuildBaseObjects(engine::Node& root) {
    engine::Node& startUp = root.AddChild("Quillora");
    // The overlay becomes a child of the node that carries Quillora, under the name that class
    // defines, and is there before the component is added.
    BuildAdOverlay(startUp);
    startUp.Add<Quillora>();
    root.AddChild("FileWrapper").Add<FileWrapper>();
    root.AddChild("QuillTools").Add<QuillTools>();
    root.AddChild("FirebaseWrapper").Add<FirebaseWrapper>();
    root.AddChild("TestAdsController").Add<TestAdsController>();
}

} // namespace quillora
