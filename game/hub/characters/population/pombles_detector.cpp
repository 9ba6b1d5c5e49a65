/*
 * Answers questions about a list of characters by filtering it into a new list and, where one
 * character is wanted, picking from that. The searches for a single character return null when
 * nobody fits. Nothing is kept between calls, and the results are plain pointers that are good
 * only as long as the characters live.
 */
#include "game/hub/characters/population/pombles_detector.hpp"

#include "game/hub/characters/char_controller_base.hpp"

namespace lumbrook::hub::PomblesDetector {

using namespace engine;

namespace {

// The test may be a lambda or a pointer to a member function, hence std::invoke. The list must
// hold no null pointers, since the entries are dereferenced; a null ignored leaves nobody out.
template <class Test>
PombleList Filter(const PombleList& pombles, const CharControllerBase* ignored, Test test) {
    PombleList found;
    std::ranges::copy_if(pombles, std::back_inserter(found), [&](const CharControllerBase* character) {
        return character != ignored && std::invoke(test, *character);
    });
    return found;
}

CharControllerBase* FirstOf(const PombleList& pombles) {
    return pombles.empty() ? nullptr : pombles.front();
}

} // namespace

// A character exactly on the radius counts, and height is part of the distance.
PombleList FindPomblesInCircle(const PombleList& pombles, Vec3 targetPos, float radius,
                               const CharControllerBase* ignored) {
    return Filter(pombles, ignored, [&](const CharControllerBase& character) {
        return glm::distance(character.Position(), targetPos) <= radius;
    });
}

PombleList FindPomblesInBounds(const PombleList& pombles, const Bounds& bounds, const CharControllerBase* ignored) {
    return Filter(pombles, ignored, [&](const CharControllerBase& character) {
        return bounds.Intersects({character.Position(), character.Position()});
    });
}

CharControllerBase* FindPombleOfType(const PombleList& pombles, PombleType pombleType, CharType charType,
                                     const CharControllerBase* ignored) {
    return FirstOf(Filter(pombles, ignored, [&](const CharControllerBase& character) {
        return character.PombleType() == pombleType && character.CharType() == charType;
    }));
}

CharControllerBase* FindClosestPomble(const PombleList& pombles, Vec3 targetPos, float maxDistance,
                                      const CharControllerBase* ignored) {
    const PombleList near = FindPomblesInCircle(pombles, targetPos, maxDistance, ignored);
    // Distances of 4, 2 and 2 give the second character. For an empty list the search returns the
    // end, which becomes null below.
    const auto closest = std::ranges::min_element(
        near, {}, [&](const CharControllerBase* character) { return glm::distance(character->Position(), targetPos); });
    return closest == near.end() ? nullptr : *closest;
}

// The ignored one is dropped along with the busy ones, so it need not be passed on to the distance
// search.
CharControllerBase* FindClosestFreePomble(const PombleList& pombles, Vec3 targetPos, float maxDistance,
                                          const CharControllerBase* ignored) {
    return FindClosestPomble(Filter(pombles, ignored, &CharControllerBase::IsCharacterIsFree), targetPos, maxDistance);
}

CharControllerBase* FindAnyFreePomble(const PombleList& pombles, const CharControllerBase* ignored) {
    return FirstOf(Filter(pombles, ignored, &CharControllerBase::IsCharacterIsFree));
}

} // namespace lumbrook::hub::PomblesDetector
