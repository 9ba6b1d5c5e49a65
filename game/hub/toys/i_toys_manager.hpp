#pragma once

#include <vector>

namespace lumbrook::hub {

class CharControllerBase;
class GiftBox;
class ToyBase;

/// How characters and the hub's mediator reach an area's toys.
class IToysManager {
public:
    virtual ~IToysManager() = default;

    /// The unopened boxes. Opening one changes the list, and the box is destroyed soon after.
    virtual const std::vector<GiftBox*>& Gifts() const = 0;
    virtual void BeginToyInteraction(CharControllerBase& character, ToyBase& toy) = 0;
    /// False if the character occupies no toy.
    virtual bool EndToyInteraction(CharControllerBase& character, bool immediately) = 0;
};

} // namespace lumbrook::hub
