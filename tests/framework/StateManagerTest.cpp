/*
 * Checks the order of hooks, the data passed along and the reentry rules of the state machine. The
 * fixture is itself the machine, and its two states write each hook call into one shared trace
 * that Take reads and empties.
 */
#include "framework/StateManager.h"

#include <gmock/gmock.h>

#include "framework/Errors.h"

namespace tuvo {
namespace {

struct Step;
using Base = StateMachine<Step, int>;

struct Step : Base::State {
    Step(Base* machine, std::string name, std::string& trace) : State(machine), Name(name), Trace(trace) {}

    void Note(const char* hook, const Step* other, const Value& data) {
        Trace += Format("{}.{}({},{}) ", Name, hook, other ? other->Name : "", data.Or(0));
    }
    void OnPreExit(Step* next, const Value& data) override { Note("preExit", next, data); }
    void OnPreEnter(Step* previous, const Value& data) override { Note("preEnter", previous, data); }
    void OnExit(Step* next, const Value& data) override { Note("exit", next, data); }
    void OnEnter(Step* previous, const Value& data) override { Note("enter", previous, data); }
    void OnAction(int, const Value&) override { Act(); }

    std::string Name;
    std::string& Trace;
    Callback Act;
};

struct StateManagerTest : testing::Test, Base {
    void ToNullState() override { Trace += "null"; }
    void SetUp() override {
        // Entering A leaves hook calls in the trace, so it is cleared before the test begins.
        ChangeState(&A);
        Trace.clear();
    }
    std::string Take() { return std::exchange(Trace, ""); }

    std::string Trace;
    Step A{this, "A", Trace}, B{this, "B", Trace};
};

TEST_F(StateManagerTest, ChangeRunsTheHooksInOrderWithTheActionsData) {
    OnStateEnter.Add([&](Step* previous, const Value&) { Trace += "from " + previous->Name; });
    // The change names no data of its own, so the 7 of the running action reaches the hooks. The 9
    // given explicitly further down takes precedence over it.
    A.Act = [&] { ChangeState(&B); };
    EXPECT_TRUE(FireAction(1, 7));
    EXPECT_EQ(Take(), "A.preExit(B,7) B.preEnter(A,7) A.exit(B,7) B.enter(A,7) from A");

    B.Act = [&] { ChangeState(nullptr, 9); };
    FireAction(1, 7);
    EXPECT_EQ(Take(), "B.preExit(,9) B.exit(,9) null");
    EXPECT_FALSE(FireAction(1));
}

TEST_F(StateManagerTest, CurrentStateIsEnteredAgainOnlyWhenForced) {
    // The flag serves for one change: the first call runs all four hooks on A, and the second
    // returns true without running any.
    ForceStateReload = true;
    ChangeState(&A);
    EXPECT_EQ(Take(), "A.preExit(A,0) A.preEnter(A,0) A.exit(A,0) A.enter(A,0) ");
    EXPECT_TRUE(ChangeState(&A));
    EXPECT_EQ(Take(), "");
}

TEST_F(StateManagerTest, NestedActionFailsAndLeavesTheMachineUsable) {
    A.Act = [&] { FireAction(2); };
    EXPECT_THROW(FireAction(1, 7), ArgumentError);
    // The machine must have left the failed action behind, or this later one would be refused as
    // nested too.
    A.Act = {};
    EXPECT_TRUE(FireAction(1));
}

}  // namespace
}  // namespace tuvo
