/*
 * Passes a behaviour's requests on to the Stage, which handles its state and removal, and to the
 * Scheduler, which runs its routines and delayed calls. HandlerCall finds its handler by name
 * among the target's fields each time it is called.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

namespace engine {

template class Registry<Behaviour>;

Behaviour::Behaviour() = default;
Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // Before the behaviour is attached, only the flag is kept; the cloner sets it at that point.
    if (m_object) Stage::Instance().Update(*this);
}

void Behaviour::Remove() { Stage::Instance().RemoveLater(*this); }
void Behaviour::RemoveNow() { Stage::Instance().Remove(*this); }

void Behaviour::StartRoutine(std::string_view name, Routine routine) {
    // The refused routine is destroyed unrun.
    if (!Object().ActiveInScene()) return Log::Warning("No routine can start on hidden " + Object().Path());
    Scheduler::Instance().Start(*this, name, std::move(routine));
}

void Behaviour::StopRoutine(std::string_view name) { Scheduler::Instance().Stop(*this, name); }
// No name at all stands for every routine, which differs from an empty name.
void Behaviour::StopAllRoutines() { Scheduler::Instance().Stop(*this, std::nullopt); }

void Behaviour::CallLater(std::string_view name, float delay, Callback call) {
    // An interval of 0 makes it a single call.
    CallRepeatedly(name, delay, 0, std::move(call));
}

void Behaviour::CallRepeatedly(std::string_view name, float delay, float interval, Callback call) {
    Scheduler::Instance().Schedule(*this, name, delay, interval, std::move(call));
}

bool Behaviour::IsCallPending(std::string_view name) const { return Scheduler::Instance().IsPending(*this, name); }
void Behaviour::CancelCall(std::string_view name) { Scheduler::Instance().Cancel(*this, name); }
void Behaviour::CancelAllCalls() { Scheduler::Instance().Cancel(*this, std::nullopt); }

void HandlerCall::Describe(Fields& fields) { fields.Add("Name", Name).Optional("Target", Target); }

void HandlerCall::operator()(const Args& args) const {
    if (!Target) return;
    const Fields fields = FieldsOf(*Target);
    // A name that matches no handler is passed over silently.
    if (const NamedHandler* handler = fields.FindHandler(Name)) handler->Call(args);
}

}  // namespace engine
