#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// What all state machines of the process share. Main thread only.
class StateManager {
public:
    virtual ~StateManager() = default;

    virtual bool IsActive() const = 0;
    virtual std::string Tag() const { return TypeName(typeid(*this)); }

    // The step after every frame: lets the next action in, and ends a change that has completed.
    static void AfterUpdate();

    // An action was handed to a state in this frame.
    static inline bool ActionTriggeredInUpdate = false;
    // From the start of a change that completes later to the end of the frame in which it did.
    static inline bool StateChanging = false;
    // A change was started and has not completed.
    static inline bool StateChangedInternal = false;

protected:
    // Marks an action as being handled, also when its handler throws.
    class ActionScope {
    public:
        ActionScope(StateManager& machine, const Value& data);
        ~ActionScope();

    private:
        StateManager& m_machine;
    };

    bool ActionProcessing = false;
    // The data of the action being handled, which a change without data of its own takes.
    Value PassForwardData;
};

// A state machine over the states `S` (subclasses of its `State`) and the actions `A`. A change has a request half
// (pre-exit, pre-enter) and a completion half (exit, enter), so that a subclass can load something in between.
template <class S, class A>
class StateMachine : public StateManager {
public:
    class State {
    public:
        explicit State(StateMachine* machine) : m_machine(machine) {}
        State(const State&) = delete;
        State& operator=(const State&) = delete;
        virtual ~State() = default;

        virtual void OnEnter(S* previousState, const Value& data) = 0;
        virtual void OnExit(S* nextState, const Value& data) = 0;
        virtual void OnAction(A gameAction, const Value& data) = 0;
        virtual void OnPreEnter(S* /*previousState*/, const Value& /*data*/) {}
        virtual void OnPreExit(S* /*nextState*/, const Value& /*data*/) {}
        virtual void OnAppResume() {}
        virtual void OnAppPause() {}
        virtual void OnUpdate() {}

        bool ChangeState(S* newState, const Value& data = {}) { return m_machine->ChangeState(newState, data); }

    private:
        StateMachine* m_machine;
    };

    // Observers get the other state of the change: the next one on exit, the previous one on entry.
    using StateChangeEvent = Event<S*, const Value&>;
    StateChangeEvent OnStatePreEnter, OnStatePreExit, OnStateExit, OnStateEnter;

    // Only the machine sets these three.
    S* CurrentState = nullptr;
    S* PreviousState = nullptr;
    S* NextState = nullptr;
    // Makes the next change run even when it leads to the current state.
    bool ForceStateReload = false;

    bool IsActive() const override { return CurrentState != nullptr; }

    // False when the change is refused.
    bool ChangeState(S* newState, Value data = {});
    // True when the current state received the action.
    virtual bool FireAction(A action, const Value& data = {});

    virtual void OnUpdate() {
        if (CurrentState && !StateChanging) CurrentState->OnUpdate();
    }
    virtual void OnAppResume() {
        if (CurrentState) CurrentState->OnAppResume();
    }
    virtual void OnAppPause() {
        if (CurrentState) CurrentState->OnAppPause();
    }

protected:
    virtual void HandleFireAction(A action, const Value& data) { CurrentState->OnAction(action, data); }
    virtual bool BlockStateChange(S* newState) const { return newState && StateChanging; }
    virtual void StartStateChange() {
        StateChangedInternal = true;
        OnStateChanged();
    }
    // Completes the change.
    virtual void OnStateChanged();
    virtual void ToNullState() = 0;

    void OnStatePreEnterEvent(S* entering, S* previous, const Value& data) {
        entering->OnPreEnter(previous, data);
        OnStatePreEnter(previous, data);
    }
    void OnStatePreExitEvent(S* leaving, S* next, const Value& data) {
        leaving->OnPreExit(next, data);
        OnStatePreExit(next, data);
    }
    virtual void OnStateExitEvent(S* leaving, S* next, const Value& data) {
        leaving->OnExit(next, data);
        OnStateExit(next, data);
    }

    // The data of the change under way.
    Value Data;
};

template <class S, class A>
bool StateMachine<S, A>::ChangeState(S* newState, Value data) {
    if (BlockStateChange(newState)) return false;
    if (data.Empty()) data = PassForwardData;

    if (!newState) {
        if (CurrentState) {
            OnStatePreExitEvent(CurrentState, nullptr, data);
            OnStateExitEvent(CurrentState, nullptr, data);
        }
        CurrentState = nullptr;
        ToNullState();
    } else if (newState != CurrentState || ForceStateReload) {
        Data = data;
        NextState = newState;
        PreviousState = CurrentState;
        if (CurrentState) OnStatePreExitEvent(CurrentState, NextState, data);
        OnStatePreEnterEvent(NextState, PreviousState, data);
        StartStateChange();
        ForceStateReload = false;
    }
    return true;
}

template <class S, class A>
void StateMachine<S, A>::OnStateChanged() {
    StateChangedInternal = false;
    const Value data = Data;
    if (PreviousState) OnStateExitEvent(PreviousState, NextState, data);
    CurrentState = NextState;
    S* const previous = PreviousState;
    CurrentState->OnEnter(previous, data);
    OnStateEnter(previous, data);
    Data = {};
}

template <class S, class A>
bool StateMachine<S, A>::FireAction(A action, const Value& data) {
    if (!CurrentState || StateChanging) return false;
    const ActionScope scope(*this, data);
    HandleFireAction(action, data);
    ActionTriggeredInUpdate = true;
    return true;
}

}  // namespace tuvo
