#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

namespace detail {
/// The current generation of each id slot. Slot 0 matches no id.
extern const std::uint32_t* slotGenerations;
} // namespace detail

/// Names one life of one `Tracked` object. The default id is never alive.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return detail::slotGenerations[index] == generation; }
    bool operator==(const ObjectId&) const = default;
};

/// The base of whatever a `Ref` can point at, and of whatever can own subscriptions, tweens and routines.
/// It costs one table slot. Create and destroy such objects on the main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    ObjectId Id() const { return _id; }

protected:
    /// Ends this life before the memory goes: every handle to it, old or new, reads as none.
    void Expire();
    /// Ends this life and begins another.
    void Renew();

private:
    ObjectId _id;
};

/// A life of its own, held as a member: the owner of a group of subscriptions, tweens and routines that end together,
/// or one use of a pooled object.
class Lifetime final : public Tracked {
public:
    using Tracked::Expire;
    using Tracked::Renew;
};

/// Whoever a subscription, tween or routine ends with; made from a pointer or a reference.
struct Owner {
    ObjectId id;

    Owner(const Tracked& object) : id(object.Id()) {}
    Owner(const Tracked* object) : id(object ? object->Id() : ObjectId{}) {}
    explicit Owner(ObjectId object) : id(object) {}

    /// An owner that never ends, for static facades.
    static Owner Process();
};

[[noreturn]] void ThrowDeadRef();

/// A checked weak pointer: it reads as none once its object is destroyed. Dereferencing none throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    /// `U` derives from `Tracked`, or is an interface of an object that does.
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* object) : _object(object) {
        if (!object) {
            return;
        }
        if constexpr (std::is_convertible_v<U*, const Tracked*>) {
            _id = static_cast<const Tracked*>(object)->Id();
        } else {
            _id = dynamic_cast<const Tracked&>(*object).Id();
        }
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : _object(other.Get()), _id(other.Id()) {}

    /// Points at `object` for as long as `life` lasts.
    Ref(T* object, const Tracked& life) : _object(object), _id(life.Id()) {}

    T* Get() const { return _id.IsAlive() ? _object : nullptr; }
    ObjectId Id() const { return _id; }
    explicit operator bool() const { return _id.IsAlive(); }

    T* operator->() const {
        if (!_id.IsAlive()) {
            ThrowDeadRef();
        }
        // The analyzer cannot see that a freed object's generation has moved on, so that the check above throws.
        return _object; // NOLINT(clang-analyzer-cplusplus.NewDelete)
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !_id.IsAlive(); }

private:
    T* _object = nullptr;
    ObjectId _id;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(Owner owner, Callback callback) {
    return [id = owner.id, callback = static_cast<Callback&&>(callback)](auto&&... args) mutable {
        if (id.IsAlive()) {
            callback(static_cast<decltype(args)&&>(args)...);
        }
    };
}

} // namespace engine
