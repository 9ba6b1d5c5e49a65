#pragma once

#include <span>

namespace lumbrook::hub {

class CharControllerBase;
class OccupiableObject;

/// How the mediator seats characters on the hub's own occupiable objects, those that are no toys.
class IHubObjectsManager {
public:
    virtual ~IHubObjectsManager() = default;

    /// The first of the objects, in their order, that is a `T`.
    template <class T>
    T* TryGetOccupiableObjectOfType() const {
        for (OccupiableObject* object : WorldObjects()) {
            if (auto* match = dynamic_cast<T*>(object)) {
                return match;
            }
        }
        return nullptr;
    }

    virtual void BeginWorldObjectInteraction(CharControllerBase& character, OccupiableObject& object) = 0;
    /// False if the character occupies none of these objects.
    virtual bool EndWorldObjectInteraction(CharControllerBase& character, bool immediately) = 0;

protected:
    /// The occupiable objects, in list order.
    virtual std::span<OccupiableObject* const> WorldObjects() const = 0;
};

} // namespace lumbrook::hub
