/*
 * Defines the cheat commands and registers them in two places: the debug console, and the list
 * from which the cheats tab makes its buttons. Both lead to the same handler, which receives the
 * whole text and splits it at spaces, so word 0 is the command itself. A handler checks its words
 * before it changes anything, and a bad word ends in a warning.
 */
#include "game/foundation/cheats/debug_command_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/scene/node.hpp"
#include "game/foundation/cheats/cheats_panel.hpp"
#include "game/foundation/cheats/debug_command.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/tracking/ab_testing_manager.hpp"

#include <limits>

namespace lumbrook {
namespace {

using namespace engine;

constexpr int DEFAULT_AMOUNT = 1000;

// The names gathered on the way are used only when no test matches, to list the valid ones in the
// warning.
std::optional<AbTest> ParseTest(std::string_view word) {
    std::string names;
    for (const AbTest test : ValuesOf<AbTest>()) {
        if (EqualsIgnoringCase(word, NameOf(test))) {
            return test;
        }
        names += fmt::format(" {}", test);
    }
    Log::Warning("Incorrect AB test entered, expected one of the following: {}", names);
    return std::nullopt;
}

// Needs four words, the command included, such as "toggle_ab_test", a test name, "true" and "2";
// further words are ignored. The override is set only after all three arguments have parsed.
void ToggleAbTest(const std::string& text) {
    const std::vector<std::string> words = Split(text, " ");
    if (words.size() < 4) {
        Log::Warning("Expected a test name, True or False, and a variant");
        return;
    }
    const std::optional<AbTest> test = ParseTest(words[1]);
    if (!test) {
        return;
    }
    const bool isEnabled = EqualsIgnoringCase(words[2], "True");
    // Without this second comparison, a misspelt state would count as False.
    if (!isEnabled && !EqualsIgnoringCase(words[2], "False")) {
        Log::Warning("Incorrect test state entered, expected True or False");
        return;
    }
    const std::optional<int> variant = ParseInt(words[3]);
    if (!variant) {
        Log::Warning("Incorrect test variant entered, expected a number");
        return;
    }
    AbTestingManager::SetDebugTestOverride(*test, isEnabled, *variant);
    Log::Info("Set test {} state to {}, variant {}", *test, isEnabled ? "True" : "False", *variant);
}

/// The balance after adding the amount that the command names. The amount is logged when it was given.
std::optional<int> TopUp(int balance, const std::string& text, std::string_view formatWarning,
                         std::string_view addedMessage) {
    const std::vector<std::string> words = Split(text, " ");
    // The command word alone means the default amount: a balance of 200 becomes 1200, while
    // "add_coins 50" makes it 250.
    const std::optional<int> amount = words.size() == 1 ? DEFAULT_AMOUNT : ParseInt(words[1]);
    if (!amount) {
        Log::Warning("{}", formatWarning);
        return std::nullopt;
    }
    if (words.size() > 1) {
        Log::Info(fmt::runtime(addedMessage), *amount);
    }
    // Held at the ends of the range, so that a large amount cannot wrap the saved balance round to the other sign.
    using Limits = std::numeric_limits<int>;
    // The balance is widened before the addition, so the sum itself cannot overflow: 2147483000
    // plus 1000 is 2147484000, which is then held at 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{balance} + *amount, Limits::min(), Limits::max()));
}

void AddCoins(const std::string& text) {
    // An empty result means that the amount did not parse, and the saved balance is left alone.
    if (const std::optional<int> coins = TopUp(
            PlayerData().Coins(), text, "Incorrect coins format, expected argument of type int", "Added {0} coins")) {
        PlayerData().SetCoins(*coins);
    }
}

void AddMaterials(const std::string& text) {
    if (const std::optional<int> materials =
            TopUp(PlayerData().Materials(), text, "Incorrect materials format, expected argument of type int",
                  "Added {0} materials")) {
        PlayerData().SetMaterials(*materials);
    }
}

// The third value is requiresArguments. The other two commands leave it false, since they have a
// default amount.
const DebugCommandHolder DEBUG_COMMAND_HOLDER{
    .toggleAbTest = {"toggle_ab_test", "Overrides an A/B test: name, True or False, variant", true},
    .addCoins = {"add_coins", "Adds the given number of coins, or 1000"},
    .addMaterials = {"add_materials", "Adds the given number of materials, or 1000"},
};

} // namespace

// The callback reads the dictionary when it runs, not when it is made here, so it finds the
// commands that OnFirstRun adds later. It holds a pointer to this controller, which must still
// exist at that time.
DebugCommandController::DebugCommandController()
    : _debugCommandHolder(DEBUG_COMMAND_HOLDER),
      _cheatPanel([this](Node& tab) { tab.Add<CheatsPanel>().Init(_commandDictionary); }) {}

void DebugCommandController::OnFirstRun() {
    // A repeated call would register the commands again and give each a second entry in the
    // dictionary.
    if (initComplete) {
        return;
    }
    // The order of this list is also the order of the buttons within a section.
    for (const auto& [command, callback] : {std::pair{_debugCommandHolder.ToggleAbTest(), &ToggleAbTest},
                                            {_debugCommandHolder.AddCoins(), &AddCoins},
                                            {_debugCommandHolder.AddMaterials(), &AddMaterials}}) {
        quillora::DebugConsole::AddCommand(command.command, command.description, callback);
        _commandDictionary.push_back({command, callback});
    }
    initComplete = true;
    // Added last, so that the dictionary is full before the console can build the tab.
    quillora::DebugConsole::AddTab("Cheats", _cheatPanel);
}

} // namespace lumbrook
