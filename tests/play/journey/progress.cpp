/*
 * Compares the game's saved data and scene with a list of named goals and writes a goal into the
 * diary once it is seen to hold. Update takes in the lesson reports, then notes arrival, reached
 * goals and finally completion for the area on the screen. The questions about what is missing are
 * answered mainly from the diary, so a goal stays achieved even if its state later passes, as a
 * party does.
 */
#include "tests/play/journey/progress.hpp"

#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/hub/toys/toy_data.hpp"
#include "game/hub/world/decorations/decoration.hpp"
#include "game/hub/world/root/area_balance.hpp"
#include "tests/play/journey/diary.hpp"
#include "tests/play/journey/sight.hpp"

#include <algorithm>

namespace journey {
namespace {

using namespace engine;
using namespace lumbrook;
using hub::DecorationType;

struct Goal {
    std::string name;
    /// Only meaningful while the goal's area is the current one.
    bool isReached = false;
};

// Looks at active decorations in the present scene only, so the answer can turn false again.
bool IsUp(DecorationType type) {
    return std::ranges::any_of(All<hub::Decoration>(),
                               [type](const hub::Decoration* one) { return one->Type() == type; });
}

std::vector<Goal> GoalsOf(HubAreaType area) {
    std::vector<Goal> goals;
    const auto add = [&](const std::string& name, bool isReached) {
        goals.push_back({fmt::format("{}: {}", area, name), isReached});
    };
    // These two are looked up as hub-specific and carry the area's name, as in "Home: lesson
    // ShopUnlock". That makes them separate from the bare "lesson ShopUnlock" that NoteLessons
    // writes.
    for (const HubTutorials lesson : {HubTutorials::AreaUnlock, HubTutorials::ShopUnlock}) {
        add(fmt::format("lesson {}", lesson),
            SavedDataManager::Instance().TutorialDataManager().IsCompletedHubTutorials(
                lesson, TutorialExecutionType::HubSpecific));
    }
    for (const PombleType kind : CharactersData::Of(area).CharacterTypes()) {
        add(fmt::format("adult {}", kind), CharsData().AdultCount(kind) > 0);
    }
    for (const hub::ToyData& toy : hub::ToysOf(area)) {
        add(fmt::format("toy {}", toy.type), HubData().IsToyUnlocked(toy.type));
    }
    const auto& spots = CharsData().CapsuleSpots();
    // The balance decides how many spots there are, and the save may list fewer. With three in the
    // balance and one saved, spots 2 and 3 count as locked instead of being read past the end.
    for (std::size_t spot = 0; spot < hub::BalanceOf(area).spots.size(); ++spot) {
        add(fmt::format("spot {}", spot + 1),
            spot < spots.size() && spots[spot].CapsuleSpotState() != CapsuleSpotState::Locked);
    }
    for (const DecorationType type : ValuesOf<DecorationType>()) {
        add(type == DecorationType::DiscoBall ? "party" : fmt::format("decoration {}", type), IsUp(type));
    }
    return goals;
}

template <class Lesson>
std::string LessonName(Lesson lesson) {
    return fmt::format("lesson {}", lesson);
}

std::vector<std::string> LessonsOf(HubAreaType area) {
    std::vector<std::string> lessons;
    if (area == HubAreaType::Home) {
        std::ranges::transform(ValuesOf<HubTutorials>(), std::back_inserter(lessons), LessonName<HubTutorials>);
        std::ranges::transform(ValuesOf<ClawTutorials>(), std::back_inserter(lessons), LessonName<ClawTutorials>);
        // This lesson is expected in the Yard instead. Left in the list, it would hold back the
        // completion of Home until it had been given.
        std::erase(lessons, LessonName(HubTutorials::HouseUpgradeTutorial));
    } else if (area == HubAreaType::Yard) {
        lessons = {LessonName(HubTutorials::HouseUpgradeTutorial), LessonName(MapTutorials::FirstUseTutorial)};
    }
    return lessons;
}

} // namespace

void Progress::Update() {
    // Comes before the scene check, so that reports are also taken in while another scene is
    // showing, and before the completion check, so that a lesson reported just now counts towards
    // it.
    NoteLessons();
    const HubAreaType area = PlayerData().CurrentArea();
    // The goals read live state that fits only the current area, so nothing is noted until that
    // area's own scene is up.
    if (Scenes::CurrentName() != NameOf(area)) {
        return;
    }
    _diary.NoteFirst(fmt::format("{}: arrival", area));
    for (const Goal& goal : GoalsOf(area)) {
        if (goal.isReached) {
            _diary.NoteFirst(goal.name);
        }
    }
    // Must follow the loop above, because MissingIn goes by the diary. Asking for the entry first
    // saves building the list again once the area is complete.
    if (const std::string end = fmt::format("{}: complete", area); !_diary.Has(end) && MissingIn(area).empty()) {
        _diary.NoteFirst(end);
    }
}

void Progress::NoteLessons() {
    // Emptying the list as it is taken means that no report is gone through twice.
    for (const std::string& report : std::exchange(_reports.events, {})) {
        const auto note = [&](auto lessons) {
            for (const auto lesson : lessons) {
                // The bar and the space mark the ends of the name, so "|ShopUnlock " is not found
                // in a report of "|ShopUnlockAgain ".
                if (report.find(fmt::format("|{} ", lesson)) != std::string::npos) {
                    _diary.NoteFirst(LessonName(lesson));
                }
            }
        };
        note(ValuesOf<HubTutorials>());
        note(ValuesOf<ClawTutorials>());
        note(ValuesOf<MapTutorials>());
    }
}

bool Progress::HasLearnt(HubTutorials lesson) const {
    return _diary.Has(LessonName(lesson));
}

std::vector<std::string> Progress::MissingIn(HubAreaType area) const {
    std::vector<std::string> missing = LessonsOf(area);
    // Only the names are used here, not isReached, which is why this also works for an area that
    // is not the current one.
    std::ranges::transform(GoalsOf(area), std::back_inserter(missing), &Goal::name);
    std::erase_if(missing, [this](const std::string& goal) { return _diary.Has(goal); });
    // A child who opens every box without being shown never needs the gift lesson, and it is never completed then.
    if (std::ranges::all_of(hub::ToysOf(area),
                            [](const hub::ToyData& toy) { return HubData().IsToyUnlocked(toy.type); })) {
        std::erase(missing, LessonName(HubTutorials::GiftUnboxTutorial));
    }
    return missing;
}

std::optional<HubAreaType> Progress::FirstUnfinishedArea() const {
    for (const HubAreaType area : ValuesOf<HubAreaType>()) {
        // Goes by the noted completion, in the order of the enum's values, so an area never
        // visited counts as unfinished.
        if (!_diary.Has(fmt::format("{}: complete", area))) {
            return area;
        }
    }
    return std::nullopt;
}

} // namespace journey
