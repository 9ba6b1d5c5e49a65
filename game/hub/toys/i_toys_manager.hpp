#pragma once

#include <span>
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
    /// The first of the toys, in their order, that is a `T`.
    template <class T>
    T* TryGetToyOfType() const {
        for (ToyBase* toy : Toys()) {
            if (auto* match = dynamic_cast<T*>(toy)) {
                return match;
            }
        }
        return nullptr;
    }
    virtual void BeginToyInteraction(CharControllerBase& character, ToyBase& toy) = 0;
    /// False if the character occupies no toy.
    virtual bool EndToyInteraction(CharControllerBase& character, bool immediately) = 0;

protected:
    /// The spawned toys, in list order.
    virtual std::span<ToyBase* const> Toys() const = 0;
};

} // namespace lumbrook::hub
