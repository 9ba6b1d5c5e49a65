/*
 * Keeps the table that tells whether an object is still alive. Each life takes a slot and
 * remembers the slot's generation; ending it raises that generation, so old ids stop matching even
 * after the slot is reused.
 */
#include "engine/core/ref.hpp"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Slot 0 matches no id; slot 1 is the process's, which never ends.
constexpr std::uint32_t RESERVED_SLOTS[] = {1, 1};
constexpr ObjectId PROCESS{1, 1};

struct Slots {
    std::vector<std::uint32_t> generations{std::begin(RESERVED_SLOTS), std::end(RESERVED_SLOTS)};
    std::vector<std::uint32_t> unused;
};

/// Never freed: static objects give their slots back during exit, in any order.
Slots& AllSlots() {
    static Slots* slots = new Slots;
    return *slots;
}

ObjectId TakeSlot() {
    Slots& slots = AllSlots();
    if (slots.unused.empty()) {
        // The new slot's index is the size before it grows, so the first one handed out is 2.
        slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growth may move the vector, and `IsAlive` reads through this pointer.
        detail::slotGenerations = slots.generations.data();
    }
    const std::uint32_t index = slots.unused.back();
    slots.unused.pop_back();
    return {index, slots.generations[index]};
}

} // namespace

// Points at the constant table first, so ids can be checked before any slot is taken.
constinit const std::uint32_t* detail::slotGenerations = RESERVED_SLOTS;

Tracked::Tracked() : _id(TakeSlot()) {}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    // A life that has already ended must not put its slot in `unused` twice.
    if (_id.IsAlive()) {
        Slots& slots = AllSlots();
        ++slots.generations[_id.index];
        slots.unused.push_back(_id.index);
    }
}

void Tracked::Renew() {
    Expire();
    // Usually takes back the slot just freed: {5, 3} becomes {5, 4}.
    _id = TakeSlot();
}

Owner Owner::Process() {
    return Owner(PROCESS);
}

void ThrowDeadRef() {
    throw std::logic_error("A handle was used whose object is gone");
}

} // namespace engine
