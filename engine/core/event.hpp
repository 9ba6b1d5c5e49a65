#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.hpp"

namespace engine {

/// Names one subscription, for an owner that holds several on the same event.
enum class SubscriptionId : std::uint32_t { None };

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&& other) noexcept : _list(std::exchange(other._list, nullptr)) {}
    EventBase& operator=(EventBase&& other) noexcept {
        std::swap(_list, other._list);
        return *this;
    }
    ~EventBase();

    /// Ends all of this owner's subscriptions.
    void Unsubscribe(Owner owner);
    void Unsubscribe(SubscriptionId id);
    void Clear();
    bool HasSubscribers() const;

protected:
    struct Handler {
        virtual ~Handler() = default;
        ObjectId owner;
        SubscriptionId id = SubscriptionId::None;
    };

    /// Takes ownership of `handler`.
    SubscriptionId Add(Owner owner, Handler* handler);
    void Dispatch(void (*call)(Handler&, void* context), void* context) const;

private:
    struct List;
    List* _list = nullptr;
};

/// A multicast notice. A subscription ends with its owner. While the event is raised, handlers may subscribe (called
/// from the next raise on), unsubscribe (not called any more) and destroy the event itself. An exception in one handler
/// is logged and the others still run.
template <class... Args>
class Event : public EventBase {
public:
    /// `callback` takes the event's arguments, or none.
    template <class Callback>
    SubscriptionId Subscribe(Owner owner, Callback callback) {
        struct Bound final : Typed {
            explicit Bound(Callback&& bound) : callback(std::move(bound)) {}
            void Call(Args... args) override {
                if constexpr (std::is_invocable_v<Callback&, Args&...>) {
                    callback(args...);
                } else {
                    (static_cast<void>(args), ...);
                    callback();
                }
            }
            Callback callback;
        };
        return Add(owner, new Bound(std::move(callback)));
    }

    /// `event.Subscribe(this, &Capsule::OnTapped)`.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> SubscriptionId Subscribe(T* owner, Method method) {
        if constexpr (std::is_invocable_v<Method, T*, Args&...>) {
            return Subscribe(Owner(owner), [owner, method](Args&... args) { (owner->*method)(args...); });
        } else {
            return Subscribe(Owner(owner), [owner, method] { (owner->*method)(); });
        }
    }

    void Raise(Args... args) const {
        auto call = [&](Handler& handler) { static_cast<Typed&>(handler).Call(args...); };
        Dispatch([](Handler& handler, void* context) { (*static_cast<decltype(call)*>(context))(handler); }, &call);
    }

    /// Raises the event with `onException` in place of the log: it is called inside the catch of each handler that
    /// throws, and the others still run.
    template <class OnException>
    void RaiseCatching(OnException onException, Args... args) const {
        auto call = [&](Handler& handler) {
            try {
                static_cast<Typed&>(handler).Call(args...);
            } catch (...) {
                onException();
            }
        };
        Dispatch([](Handler& handler, void* context) { (*static_cast<decltype(call)*>(context))(handler); }, &call);
    }

private:
    struct Typed : Handler {
        virtual void Call(Args... args) = 0;
    };
};

namespace detail {
template <class Callback>
struct EventOfCallback;
template <class... Args>
struct EventOfCallback<std::function<void(Args...)>> {
    using type = Event<Args...>;
};
} // namespace detail

/// The event that calls its handlers as a callback of that type is called.
template <class Callback>
using EventFor = typename detail::EventOfCallback<Callback>::type;

} // namespace engine
