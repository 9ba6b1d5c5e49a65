/*
 * Puts an event through raises whose handlers rewire it, destroy it or throw, and checks that the
 * raise under way still runs its course. A subscription belongs to an owner and ends with it.
 */
#include "engine/core/event.hpp"

#include <gtest/gtest.h>

#include "tests/support/logs.hpp"

namespace engine {
namespace {

TEST(Event, HandlersMayChangeTheSubscriptionsDuringARaise) {
    Event<int> event;
    Lifetime first;
    Lifetime second;
    std::string calls;
    event.Subscribe(first, [&](int value) {
        calls += fmt::format("a{}", value);
        event.Unsubscribe(first);
        event.Unsubscribe(second);
        // Added while the raise is under way, so it is first called by the next one, whereas
        // second is dropped before its turn and stays silent.
        event.Subscribe(first, [&] { calls += "c"; });
    });
    event.Subscribe(second, [&] { calls += "b"; });
    event.Raise(1);
    EXPECT_EQ(calls, "a1");
    event.Raise(2);
    EXPECT_EQ(calls, "a1c");
}

TEST(Event, ARaiseOutlivesItsEventAndAThrowingHandler) {
    test::ExpectError("broken handler");
    auto event = std::make_unique<Event<std::string>>();
    std::string heard;
    // The event dies in the first handler, yet the last one must still run and receive the text
    // intact.
    event->Subscribe(Owner::Process(), [&] { event.reset(); });
    event->Subscribe(Owner::Process(), [] { throw std::runtime_error("broken handler"); });
    event->Subscribe(Owner::Process(), [&](const std::string& text) { heard = text; });
    event->Raise("still here");
    EXPECT_EQ(heard, "still here");
}

TEST(Event, SubscriptionsAndHandlesEndWithTheirOwnerEvenIfItsSlotIsReused) {
    Event<> event;
    auto owner = std::make_unique<Lifetime>();
    const Ref<Lifetime> handle = owner.get();
    event.Subscribe(*owner, [] { ADD_FAILURE(); });
    owner.reset();
    // Made straight after the old owner has gone, so that it may take over the same slot.
    const Lifetime successor;
    event.Raise();
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Renew(), std::logic_error);
}

} // namespace
} // namespace engine
