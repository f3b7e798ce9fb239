/*
 * Checks in which order an event bus calls its listeners and what happens when they change or fail
 * during a round. Listeners append their letter to one shared string, so the string returned by
 * Fire is the order of the calls.
 */
#include "framework/EventBus.h"

#include <gmock/gmock.h>

#include "framework/Errors.h"

namespace tuvo {
namespace {

struct Listener : Tracked {
    Listener(std::string& heard, char name) : Heard(heard), Name(name) {}

    void Hear() {
        Heard += Name;
        Then();
    }
    // Add and Remove each convert anew, so removal depends on two OnEvent values with the same
    // object and method comparing equal.
    operator OnEvent() { return {this, &Listener::Hear}; }

    std::string& Heard;
    char Name;
    Callback Then;
};

class EventBusTest : public testing::Test {
protected:
    void Add(Listener& listener) { Bus.AddListener(1, listener); }
    void Remove(Listener& listener) { Bus.RemoveListener(1, listener); }
    std::string Fire() {
        Heard.clear();
        Bus.FireEvent(1);
        return Heard;
    }

    EventBus Bus;
    std::string Heard;
    Listener A{Heard, 'A'}, B{Heard, 'B'}, C{Heard, 'C'}, D{Heard, 'D'};
};

TEST_F(EventBusTest, ListenersHoldOnePlaceAndNewcomersTakeTheOneFreedLast) {
    for (Listener* listener : {&A, &B, &C, &A}) Add(*listener);
    EXPECT_EQ(Fire(), "ABC");
    Remove(A);
    Remove(B);
    // Places 0 and 1 were freed in that order. D takes 1, the one freed last, and B gets 0, which
    // gives B, D, C.
    Add(D);
    Add(B);
    EXPECT_EQ(Fire(), "BDC");
}

TEST_F(EventBusTest, ChangesDuringARoundCountFromTheNext) {
    Add(A);
    Add(B);
    A.Then = [&] {
        // B is still heard in this round although it is removed before its turn.
        Remove(A);
        Remove(B);
        Add(C);
    };
    EXPECT_EQ(Fire(), "AB");
    EXPECT_EQ(Fire(), "C");
}

TEST_F(EventBusTest, ListenerDestroyedDuringARoundIsSkipped) {
    auto doomed = std::make_unique<Listener>(Heard, 'X');
    Add(A);
    Add(*doomed);
    A.Then = [&] { doomed.reset(); };
    EXPECT_EQ(Fire(), "A");
}

TEST_F(EventBusTest, ErrorsReachTheCaller) {
    EXPECT_THROW(Bus.AddListener(1, nullptr), ArgumentNullError);
    EXPECT_FALSE(Bus.HasEvent(1));
    Add(A);
    Add(B);
    A.Then = [] { throw std::runtime_error("broken"); };
    EXPECT_THROW(Fire(), std::runtime_error);
    EXPECT_EQ(Heard, "A");
}

}  // namespace
}  // namespace tuvo
