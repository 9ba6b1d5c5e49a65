/*
 * Stores an event's handlers and calls them in order of subscription, while letting them change
 * the list during the call. Ending a subscription only clears the handler's owner; Sweep erases
 * the entry once no raise is running. Raises can nest, so the list counts them, and the last to
 * finish deletes a list whose event is gone.
 */
#include "engine/core/event.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {

/// On the heap, so that a raise can finish after a handler has destroyed the event.
struct EventBase::List {
    std::vector<std::unique_ptr<Handler>> handlers;
    std::uint32_t lastId = 0;
    int raising = 0;
    bool orphaned = false;

    template <class Predicate>
    void EndWhere(Predicate matches) {
        for (const auto& handler : handlers) {
            if (matches(*handler)) {
                // Dispatch tests the owner just before each call, so this takes effect even within
                // the raise that is running.
                handler->owner = {};
            }
        }
    }

    void Sweep() {
        // Erasing during a raise would shift the indices and could destroy the handler being
        // executed.
        if (raising == 0) {
            std::erase_if(handlers, [](const auto& handler) { return !handler->owner.IsAlive(); });
        }
    }
};

EventBase::~EventBase() {
    if (_list && _list->raising > 0) {
        _list->orphaned = true;
    } else {
        delete _list;
    }
}

void EventBase::Unsubscribe(Owner owner) {
    if (_list) {
        _list->EndWhere([owner](const Handler& handler) { return handler.owner == owner.id; });
    }
}

void EventBase::Unsubscribe(SubscriptionId id) {
    if (_list) {
        _list->EndWhere([id](const Handler& handler) { return handler.id == id; });
    }
}

void EventBase::Clear() {
    if (_list) {
        _list->EndWhere([](const Handler&) { return true; });
        _list->Sweep();
    }
}

bool EventBase::HasSubscribers() const {
    return _list && std::ranges::any_of(_list->handlers, [](const auto& handler) { return handler->owner.IsAlive(); });
}

SubscriptionId EventBase::Add(Owner owner, Handler* handler) {
    if (!_list) {
        _list = new List;
    }
    _list->Sweep();
    handler->owner = owner.id;
    // Counting starts at 1, because 0 is SubscriptionId::None.
    handler->id = SubscriptionId{++_list->lastId};
    _list->handlers.emplace_back(handler);
    return handler->id;
}

void EventBase::Dispatch(void (*call)(Handler&, void*), void* context) const {
    // A handler may destroy this event, so the rest uses only the local pointer.
    List* list = _list;
    if (!list) {
        return;
    }
    ++list->raising;
    // The count is taken beforehand, so handlers added meanwhile wait for the next raise; an index
    // also survives reallocation of the vector.
    for (std::size_t i = 0, count = list->handlers.size(); i < count; ++i) {
        if (Handler& handler = *list->handlers[i]; handler.owner.IsAlive()) {
            Guarded([&] { call(handler, context); });
        }
    }
    if (--list->raising == 0 && list->orphaned) {
        delete list;
    } else {
        list->Sweep();
    }
}

} // namespace engine
