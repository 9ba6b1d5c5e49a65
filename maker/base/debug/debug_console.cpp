#include "maker/base/debug/debug_console.hpp"

#include "maker/base/debug/package_versions.hpp"
#include "maker/base/system/system_utils.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace quillora {
namespace {

void Put(std::vector<DebugConsoleCommand>& list, const DebugConsoleCommand& command) {
    const auto known = std::ranges::find(list, command.command, &DebugConsoleCommand::command);
    if (known == list.end()) {
        list.push_back(command);
    } else {
        *known = command;
    }
}

} // namespace

void DebugConsole::AddCommand(const std::string& name, const std::string& description, const CommandCallback& callback,
                              bool enable_on_locked_console) {
    const DebugConsoleCommand command{name, description, callback};
    if (enable_on_locked_console) {
        Put(locked_command_list, command);
    }
    Put(command_list, command);
}

engine::Ref<engine::Node> DebugConsole::AddTab(std::string name, TabTemplate build) {
    const DebugConsoleTab tab{std::move(name), std::move(build)};
    added_tabs.push_back(tab);
    TabAdded.Raise(tab);
    const auto added = std::ranges::find(added_tabs, tab.name, &DebugConsoleTab::name);
    return added == added_tabs.end() ? nullptr : added->tab;
}

void DebugConsole::RemoveTab(const std::string& name) {
    if (const auto tab = std::ranges::find(added_tabs, name, &DebugConsoleTab::name); tab != added_tabs.end()) {
        added_tabs.erase(tab);
    }
    TabRemoved.Raise(name);
}

void DebugConsole::AddSDKVersion(std::span<const PackageVersion> package_versions) {
    std::string& row = version_rows.emplace_back();
    for (const PackageVersion& version : package_versions) {
        row += version.ToString() + "\n";
    }
    VersionAdded.Raise(row);
}

void DebugConsole::UpdateLastAdInfo(std::string_view ad_network, std::string_view ad_type, bool reward_given) {
    last_ad_info = fmt::format("Last completed ad info:\nAd network: {}\nAd type: {}\nReward given: {}\n", ad_network,
                               ad_type, TrueOrFalse(reward_given));
    LastAdInfoUpdated.Raise(last_ad_info);
}

void DebugErrorText::Show(std::optional<std::string> text) {
    if (!DebugConsole::console_open) {
        return;
    }
    if (text) {
        labelError = std::move(*text);
    }
    shown = true;
}

} // namespace quillora
