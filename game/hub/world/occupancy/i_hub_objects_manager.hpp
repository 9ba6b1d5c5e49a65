#pragma once

namespace lumbrook::hub {

class CharControllerBase;
class OccupiableObject;

/// How the mediator seats characters on the hub's own occupiable objects, those that are no toys.
class IHubObjectsManager {
public:
    virtual ~IHubObjectsManager() = default;

    virtual void BeginWorldObjectInteraction(CharControllerBase& character, OccupiableObject& object) = 0;
    /// False if the character occupies none of these objects.
    virtual bool EndWorldObjectInteraction(CharControllerBase& character, bool immediately) = 0;
};

} // namespace lumbrook::hub
