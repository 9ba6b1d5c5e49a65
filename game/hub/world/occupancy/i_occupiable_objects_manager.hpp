#pragma once

#include "engine/core/ordered_map.hpp"

namespace lumbrook::hub {

class InteractableCharBase;

/// What the mediator and the toys' users ask of a manager of occupiable objects, whatever its family.
template <class TObjectType, class TObject, class TObjectData>
class IOccupiableObjectsManager {
public:
    virtual ~IOccupiableObjectsManager() = default;

    virtual bool HasReachedMaxEnergy() const = 0;
    /// Each type's data, in the order of the manager's list.
    virtual const engine::OrderedMap<TObjectType, TObjectData>& OccupiableObjectsData() const = 0;
    /// None if the character sits on none of them.
    virtual TObject* GetOccupiedObjectByChar(const InteractableCharBase& character) const = 0;
    /// Any of them, free or not; none only if there are none.
    virtual TObject* GetRandomOccupiableObject() const = 0;
};

} // namespace lumbrook::hub
