#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace quillora {

struct PackageVersion;

/// Gets the whole text that the tester typed.
using CommandCallback = std::function<void(const std::string&)>;
/// Fills the empty node of a new tab.
using TabTemplate = std::function<void(engine::Node& tab)>;

struct DebugConsoleCommand {
    std::string command;
    std::string description;
    CommandCallback commandCallback;
};

struct DebugConsoleTab {
    std::string name;
    TabTemplate build;
    /// Once the console's screen has built it.
    engine::Ref<engine::Node> tab{};
};

/// What the packages and the game register with the QA console or tell it. The console's screen reads the lists and
/// follows the events, so a package may register before that screen exists.
class DebugConsole {
public:
    /// The console's screen, once a scene has made it.
    static inline engine::Ref<engine::Component> instance;
    static inline bool console_open = false;
    static inline engine::Event<> OnShow;
    static inline engine::Event<> OnHide;

    /// In the order of first registration.
    static inline std::vector<DebugConsoleCommand> command_list;
    /// The commands that also run while the console is closed.
    static inline std::vector<DebugConsoleCommand> locked_command_list;

    static inline std::vector<DebugConsoleTab> added_tabs;
    static inline engine::Event<const DebugConsoleTab&> TabAdded;
    static inline engine::Event<const std::string&> TabRemoved;

    /// One text of several lines for each package.
    static inline std::vector<std::string> version_rows;
    static inline engine::Event<const std::string&> VersionAdded;
    static inline std::string last_ad_info;
    /// With the new `last_ad_info`, for the Ads tab.
    static inline engine::Event<std::string_view> LastAdInfoUpdated;

    /// Replaces a command of the same name in its place.
    static void AddCommand(const std::string& name, const std::string& description, const CommandCallback& callback,
                           bool enable_on_locked_console = false);
    /// The new tab, or none while no scene has made the console's screen: it builds the tab when it comes.
    static engine::Ref<engine::Node> AddTab(std::string name, TabTemplate build);
    static void RemoveTab(const std::string& name);
    static void AddSDKVersion(std::span<const PackageVersion> package_versions);
    static void UpdateLastAdInfo(std::string_view ad_network, std::string_view ad_type, bool reward_given);
};

/// A red label at the bottom of the screen that points the tester at the console. It stays when the console closes.
class DebugErrorText {
public:
    static inline std::string labelError = "Check console for errors!";
    static inline bool shown = false;

    /// Ignored unless the console is open. Without a text the label keeps the one that it has.
    static void Show(std::optional<std::string> text = {});
    static void Close() { shown = false; }
    /// Empty while the label is hidden.
    static std::string_view ShownText() { return shown ? std::string_view(labelError) : std::string_view(); }
};

} // namespace quillora
