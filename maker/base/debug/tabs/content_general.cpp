/*
 * Runs the page with the performance overlay's switch, the build info and the click-area markers.
 * The saved switch decides both the caption and what a press does: OnClick reads it, shows or
 * hides the overlay, saves the opposite value and refreshes the caption. The overlay is built at
 * its first use and from then on just shown and hidden. Markers are remembered in hitboxes so that
 * they can be taken off the game's buttons again.
 */
#include "maker/base/debug/tabs/content_general.hpp"

#include "engine/core/paths.hpp"
#include "engine/core/strings.hpp"
#include "engine/platform/device.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/storage/files.hpp"
#include "engine/ui/ui.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/debug/performance/performance_layout.hpp"
#include "maker/base/debug/tab_widgets.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "maker/base/startup/quillora.hpp"

namespace quillora::debug {
namespace {

namespace ui = engine::ui;
using engine::Node;

/// Stamped into the content folder by the build.
constexpr std::string_view BUILD_INFO_FILE = "build_info.txt";
constexpr engine::Color HITBOX_COLOR = engine::Color::Hex(0xff2d78, 0.4F);

// A node that is not active in the scene does not count; either handler is enough for one that is.
bool IsButton(const Node& node) {
    return node.IsActiveInScene() && (node.Get<ui::PressHandler>() || node.Get<ui::ClickHandler>());
}

Node& AddHitbox(Node& button) {
    const auto* image = button.Get<ui::Image>();
    // The marker fills the button and, with the image's touch margin negated, reaches past the
    // edges by as much as touches do. It lets touches through, so the button still works beneath
    // it.
    Node& marker = ui::AddImage(button, {.name = "Hitbox",
                                         .sprite = engine::Sprite::White(),
                                         .anchor = ui::Fill,
                                         .margin = image ? -image->TouchMargin() : 0,
                                         .color = HITBOX_COLOR,
                                         .blocksTouches = false})
                       .GetNode();
    // Otherwise a layout on the button would make room for the marker and shift the button's
    // content.
    marker.Add<ui::LayoutElement>().SetIgnored(true);
    return marker;
}

} // namespace

ContentGeneral::ContentGeneral(Node& consoleCanvas) : _consoleCanvas(consoleCanvas) {
    auto& page = tab::AddPage(GetNode(), "General");
    performanceMonitorEnableButton = tab::AddButton(tab::AddControlRow(tab::AddSection(page, "Performance monitor")),
                                                    "PopUpSwitch", TEXT_DISABLED, 300);
    performanceMonitorEnableButtonText = performanceMonitorEnableButton->Label();

    auto& build = tab::AddSection(page, "Build");
    buildInfoText = tab::AddLabel(build, "BuildInfo");
    auto& copyInfo = tab::AddButton(tab::AddControlRow(build), "CopyInfo", "Copy Info", 300);
    copyInfo.Clicked.Subscribe(this, &ContentGeneral::CopyInfo);
    copyInfoText = copyInfo.Label();

    auto& areas = tab::AddControlRow(tab::AddSection(page, "Click areas of the game's buttons"));
    tab::AddButton(areas, "ShowHitboxes", "Show", 300)
        .Clicked.Subscribe(this, &ContentGeneral::TryShowAllButtonsClickArea);
    tab::AddButton(areas, "RemoveHitboxes", "Remove", 300).Clicked.Subscribe(this, &ContentGeneral::RemoveAllHitboxes);
}

void ContentGeneral::Init() {
    if (PopUpEnabled()) {
        EnablePopUp();
    }
    ShowCaption();
    // The command shows the overlay without saving the switch, so the caption and the next start
    // still follow the saved value.
    DebugConsole::AddCommand("performance", "Enables performance graph",
                             engine::WhileAlive(this, [this](const std::string& text) { EnablePopUp(text); }), true);
}

void ContentGeneral::EnablePopUp(const std::string& /*text*/) {
    // An empty reference covers both the first use and an overlay destroyed since.
    if (!popUp) {
        popUp = engine::Instantiate([this] { return &BuildPerformancePopUp(_consoleCanvas); });
    }
    popUp->SetActive(true);
}

void ContentGeneral::DisablePopUp() {
    if (popUp) {
        popUp->SetActive(false);
    }
}

void ContentGeneral::TryShowAllButtonsClickArea() {
    // Starting afresh keeps a second press from laying a second marker over the same button.
    RemoveAllHitboxes();
    // The start-up object and the console's own canvas belong to the packages, not to the game.
    const Quillora* startUp = Quillora::instance.Get();
    const auto isPackages = [&](const Node& node) {
        return node.IsInside(_consoleCanvas) || (startUp && node.IsInside(startUp->GetNode()));
    };
    for (const Node* root : {&engine::Scenes::Root(), &engine::Scenes::PersistentRoot()}) {
        for (const auto* rect : root->GetAllInChildren<ui::RectTransform>()) {
            if (Node& node = rect->GetNode(); IsButton(node) && !isPackages(node)) {
                hitboxes.emplace_back(AddHitbox(node));
            }
        }
    }
}

bool ContentGeneral::PopUpEnabled() {
    // Any value but 1 counts as off.
    return SavedData::GetInt(SAVED_DATA_KEY) == 1;
}

void ContentGeneral::PopUpEnabled(bool enabled) {
    SavedData::SetInt(SAVED_DATA_KEY, enabled ? 1 : 0);
}

std::string ContentGeneral::BuildInfo() {
    const std::string stamp = engine::Files::Read(engine::paths::Content(BUILD_INFO_FILE)).value_or("");
    const std::vector<std::string> lines = engine::Split(stamp, "\n");
    // A missing or short file gives empty strings, not an error: with two lines in it, the commit
    // id shows as ''.
    const auto line = [&lines](std::size_t index) { return index < lines.size() ? lines[index] : std::string(); };
    return fmt::format("Build Generator: '{}'\nBranch: '{}'\nCommit id: '{}'", line(0), line(1), line(2));
}

void ContentGeneral::OnActivate() {
    // Paired with the unsubscribe in OnDeactivate, so that reopening the tab does not make one
    // press count twice, which would switch the overlay on and straight off again.
    performanceMonitorEnableButton->Clicked.Subscribe(this, &ContentGeneral::OnClick);
    ShowCaption();
    buildInfoText->SetText(BuildInfo());
}

void ContentGeneral::OnDeactivate() {
    performanceMonitorEnableButton->Clicked.Unsubscribe(this);
}

void ContentGeneral::CopyInfo() {
    engine::Device::SetClipboardText(buildInfoText->GetText());
    tab::Confirm(*copyInfoText, "Copied!", "Copy Info");
}

void ContentGeneral::RemoveAllHitboxes() {
    for (auto hitbox = hitboxes.rbegin(); hitbox != hitboxes.rend(); ++hitbox) {
        // A marker is a child of its button and may have gone with it; its reference is then
        // empty.
        if (*hitbox) {
            (*hitbox)->Destroy();
        }
    }
    hitboxes.clear();
}

void ContentGeneral::OnClick() {
    const bool enable = !PopUpEnabled();
    if (enable) {
        EnablePopUp();
    } else {
        DisablePopUp();
    }
    // Saved before ShowCaption, which reads the value back.
    PopUpEnabled(enable);
    ShowCaption();
}

void ContentGeneral::ShowCaption() {
    performanceMonitorEnableButtonText->SetText(PopUpEnabled() ? TEXT_ENABLED : TEXT_DISABLED);
}

} // namespace quillora::debug
