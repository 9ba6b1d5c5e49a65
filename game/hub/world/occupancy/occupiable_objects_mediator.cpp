/*
 * Passes questions and interactions on to the toys or to the other objects. Questions that both
 * families answer go through their shared interface, while beginning and ending an interaction go
 * to the concrete managers.
 */
#include "game/hub/world/occupancy/occupiable_objects_mediator.hpp"

#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/toys/base/toy_base.hpp"

namespace lumbrook::hub {

using namespace engine;

bool OccupiableObjectsMediator::HasReachMaxBatteryEnergy() const {
    return _toys.HasReachedMaxEnergy() || _hubObjects.HasReachedMaxEnergy();
}

OccupiableObject* OccupiableObjectsMediator::GetOccupiedObjectByChar(const CharControllerBase& character) const {
    OccupiableObject* object = _hubObjects.GetOccupiedObjectByChar(character);
    // The toys are asked only when no other object seats the character; null means that neither
    // family does.
    return object ? object : TryGetOccupiableToyByChar(character);
}

ToyBase* OccupiableObjectsMediator::TryGetOccupiableToyByChar(const CharControllerBase& character) const {
    return _toys.GetOccupiedObjectByChar(character);
}

OccupiableObject* OccupiableObjectsMediator::GetRandomOccupiableObject() const {
    // The family is drawn before its size is known, so with no toys and five other objects about
    // half the calls give null.
    return Random::Chance(0.5F) ? _toys.GetRandomOccupiableObject() : _hubObjects.GetRandomOccupiableObject();
}

void OccupiableObjectsMediator::BeginOccupiableObjectInteraction(CharControllerBase& character,
                                                                 OccupiableObject& object) {
    if (auto* toy = dynamic_cast<ToyBase*>(&object)) {
        _toysManager.BeginToyInteraction(character, *toy);
    } else {
        _hubObjectsManager.BeginWorldObjectInteraction(character, object);
    }
}

void OccupiableObjectsMediator::EndOccupiableObjectInteraction(CharControllerBase& character, bool immediately) {
    // The toys' manager answers false when it ended nothing, and the request then goes on to the
    // other objects.
    if (!_toysManager.EndToyInteraction(character, immediately)) {
        _hubObjectsManager.EndWorldObjectInteraction(character, immediately);
    }
}

} // namespace lumbrook::hub
