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

namespace quillora::debug {
namespace {

namespace ui = engine::ui;
using engine::Node;

constexpr std::string_view SAVED_DATA_KEY = "quill_perfomance_monitor_enabled";
// The switch's caption names what a press does.
constexpr std::string_view TEXT_ENABLED = "Disable Pop Up";
constexpr std::string_view TEXT_DISABLED = "Enable Pop Up";
/// Stamped into the content folder by the build.
constexpr std::string_view BUILD_INFO_FILE = "build_info.txt";
constexpr engine::Color HITBOX_COLOR = engine::Color::Hex(0xff2d78, 0.4F);

bool IsButton(const Node& node) {
    return node.IsActiveInScene() && (node.Get<ui::PressHandler>() || node.Get<ui::ClickHandler>());
}

Node& AddHitbox(Node& button) {
    const auto* image = button.Get<ui::Image>();
    Node& marker = ui::AddImage(button, {.name = "Hitbox",
                                         .sprite = engine::Sprite::White(),
                                         .anchor = ui::Fill,
                                         .margin = image ? -image->TouchMargin() : 0,
                                         .color = HITBOX_COLOR,
                                         .blocksTouches = false})
                       .GetNode();
    marker.Add<ui::LayoutElement>().SetIgnored(true);
    return marker;
}

} // namespace

ContentGeneral::ContentGeneral(Node& consoleCanvas) : _consoleCanvas(consoleCanvas) {
    auto& page = tab::AddPage(GetNode(), "General");
    _popUpButton = tab::AddButton(tab::AddControlRow(tab::AddSection(page, "Performance monitor")), "PopUpSwitch",
                                  TEXT_DISABLED, 300);

    auto& build = tab::AddSection(page, "Build");
    buildInfoText = tab::AddLabel(build, "BuildInfo");
    _copyInfoButton = tab::AddButton(tab::AddControlRow(build), "CopyInfo", "Copy Info", 300);
    _copyInfoButton->Clicked.Subscribe(this, &ContentGeneral::CopyInfo);

    auto& areas = tab::AddControlRow(tab::AddSection(page, "Click areas of the game's buttons"));
    tab::AddButton(areas, "ShowHitboxes", "Show", 300)
        .Clicked.Subscribe(this, &ContentGeneral::TryShowAllButtonsClickArea);
    tab::AddButton(areas, "RemoveHitboxes", "Remove", 300).Clicked.Subscribe(this, &ContentGeneral::RemoveAllHitboxes);
}

void ContentGeneral::Init() {
    if (PopUpEnabled()) {
        EnablePopUp();
    }
    DebugConsole::AddCommand("performance", "Enables performance graph",
                             engine::WhileAlive(this, [this](auto&) { EnablePopUp(); }), true);
}

void ContentGeneral::EnablePopUp() {
    if (!_popUp) {
        _popUp = engine::Instantiate([this] { return &BuildPerformancePopUp(_consoleCanvas); });
    }
    _popUp->SetActive(true);
}

void ContentGeneral::DisablePopUp() {
    if (_popUp) {
        _popUp->SetActive(false);
    }
}

void ContentGeneral::TryShowAllButtonsClickArea() {
    RemoveAllHitboxes();
    for (const Node* root : {&engine::Scenes::Root(), &engine::Scenes::PersistentRoot()}) {
        for (const auto* rect : root->GetAllInChildren<ui::RectTransform>()) {
            if (Node& node = rect->GetNode(); IsButton(node) && !node.IsInside(_consoleCanvas)) {
                _hitboxes.emplace_back(AddHitbox(node));
            }
        }
    }
}

bool ContentGeneral::PopUpEnabled() {
    return SavedData::GetInt(SAVED_DATA_KEY) == 1;
}

void ContentGeneral::PopUpEnabled(bool enabled) {
    SavedData::SetInt(SAVED_DATA_KEY, enabled ? 1 : 0);
}

std::string ContentGeneral::BuildInfo() {
    const std::string stamp = engine::Files::Read(engine::paths::Content(BUILD_INFO_FILE)).value_or("");
    const std::vector<std::string> lines = engine::Split(stamp, "\n");
    const auto line = [&lines](std::size_t index) { return index < lines.size() ? lines[index] : std::string(); };
    return fmt::format("Build Generator: '{}'\nBranch: '{}'\nCommit id: '{}'", line(0), line(1), line(2));
}

void ContentGeneral::OnActivate() {
    _popUpButton->Clicked.Subscribe(this, &ContentGeneral::OnClick);
    ShowCaption();
    buildInfoText->SetText(BuildInfo());
}

void ContentGeneral::OnDeactivate() {
    _popUpButton->Clicked.Unsubscribe(this);
}

void ContentGeneral::CopyInfo() {
    engine::Device::SetClipboardText(buildInfoText->GetText());
    tab::Confirm(*_copyInfoButton, "Copied!", "Copy Info");
}

void ContentGeneral::RemoveAllHitboxes() {
    for (const engine::Ref<Node>& hitbox : std::exchange(_hitboxes, {})) {
        if (hitbox) {
            hitbox->Destroy();
        }
    }
}

void ContentGeneral::OnClick() {
    const bool enable = !PopUpEnabled();
    if (enable) {
        EnablePopUp();
    } else {
        DisablePopUp();
    }
    PopUpEnabled(enable);
    ShowCaption();
}

void ContentGeneral::ShowCaption() {
    _popUpButton->Label()->SetText(PopUpEnabled() ? TEXT_ENABLED : TEXT_DISABLED);
}

} // namespace quillora::debug
