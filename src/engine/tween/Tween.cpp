/*
 * Runs one-off tweens. Every factory goes through Start, which puts a handle in the running list;
 * StepAll advances the listed ones each frame through State::Seek and then drops those that have
 * ended. Copies of a handle share one State, so a setter works through any of them. Inserting a
 * tween into a sequence takes it off the list, and from then on the sequence seeks it.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

// Exists for its initialiser, which hooks StepAll into the frame before main code asks for any
// tween.
const bool registered = Frame::AddSystem(Frame::Phase::Tweens, &Tween::StepAll);

}  // namespace

struct Tween::State {
    struct Part {
        float start;
        std::shared_ptr<State> state;
    };

    // The first three fields are filled by position in Start, so their order matters.
    Ref<SceneObject> object;
    float duration = 0;
    // Called at the first Show, not at Start, so the start value is read after the delay. Null for
    // a sequence.
    std::function<Apply()> begin;
    // What begin returned. It is kept, so later runs start from the same value as the first.
    Apply apply;
    std::vector<Part> parts;  // of a sequence
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int runs = 1;
    bool pingPong = false;
    Callback completed;
    float time = 0;
    int run = 0;
    bool ended = false;

    // The delay counts once, not for each run.
    float Length() const { return runs < 0 ? std::numeric_limits<float>::infinity() : delay + duration * runs; }

    // Moves to a time counted from the start, delay included. With a delay of 1, a duration of 2
    // and 3 runs, time 4.5 gives position 1.75: run 1 at t = 0.75, shown as 0.25 with pingPong.
    void Seek(float to) {
        time = to;
        ended = ended || !object;
        if (ended || time < delay) return;
        // The tolerance absorbs rounding in the summed frame times, which could otherwise stop
        // just short of the end.
        const bool over = time >= Length() - 1e-5f;
        const float position = duration > 0 ? (time - delay) / duration : 1;
        const int current = over ? runs - 1 : static_cast<int>(position);
        // Must come before Show, so the parts of a sequence are ready to play again when the new
        // run reaches them.
        if (current != std::exchange(run, current)) Rewind();
        const float t = over ? 1 : position - run;
        Show(pingPong && run % 2 ? 1 - t : t);
        // Marked as ended before the call, so a callback that completes this tween again does not
        // call itself.
        if (over && !std::exchange(ended, true)) completed();
    }

    void Show(float t) {
        if (begin && !apply) apply = begin();
        if (apply) apply(Eased(ease, t));
        // Works on a copy, since a part's callback may add to this sequence. `ended` is asked
        // again for each part, since a callback may also kill it.
        for (const Part& part : std::vector(parts)) {
            // Parts are placed by plain t, so the ease of a sequence does not bend their timing.
            if (!ended && t * duration >= part.start - 1e-5f)
                part.state->Seek(std::max(t * duration - part.start, 0.f));
        }
    }

    // Parts that the last frame left unfinished jump to their end first, so their callbacks still
    // come when a frame steps over the seam between two runs.
    void Rewind() {
        for (const Part& part : parts) {
            part.state->Seek(part.state->Length());
            part.state->ended = false;
        }
    }
};

std::vector<Tween>& Tween::Running() {
    static std::vector<Tween> running;
    return running;
}

Tween Tween::Start(SceneObject& object, float seconds, std::function<Apply()> begin) {
    // The list holds a handle of its own, so the caller may drop the returned one and the tween
    // plays on.
    Tween tween;
    tween.m_state = std::make_shared<State>(State{object, seconds, std::move(begin)});
    return Running().emplace_back(tween);
}

Tween Tween::Between(SceneObject& object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3), Vec3 to,
                     float seconds) {
    // The outer function reads the start value when the tween first shows; the inner one keeps it.
    // The plain reference is used only from Seek, which stops once the object is gone.
    return Start(object, seconds, [&object, get, set, to]() -> Apply {
        return [&object, set, to, from = (object.*get)()](float t) { (object.*set)(glm::mix(from, to, t)); };
    });
}

Tween Tween::Move(SceneObject& object, Vec3 to, float seconds) {
    return Between(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween Tween::LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return Between(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Tween::ScaleTo(SceneObject& object, Vec3 to, float seconds) {
    return Between(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Tween::LocalRotate(SceneObject& object, Vec3 to, float seconds) {
    return Between(object, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler, to, seconds);
}

Tween Tween::LocalJump(SceneObject& object, Vec3 to, float height, int hops, float seconds) {
    return Start(object, seconds, [=, &object]() -> Apply {
        return [=, &object, from = object.LocalPosition()](float t) {
            // With 2 hops, t = 0.25 is halfway through the first: 4 * height * 0.5 * 0.5 is the
            // full height. Each hop begins and ends at 0.
            const float hop = Repeat(t * hops, 1);
            object.SetLocalPosition(glm::mix(from, to, t) + Vec3(0, 4 * height * hop * (1 - hop), 0));
        };
    });
}

Tween Tween::Number(SceneObject& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Start(owner, seconds, [=]() -> Apply { return [=](float t) { set(glm::mix(from, to, t)); }; });
}

Tween Tween::Sequence(SceneObject& owner) { return Start(owner, 0, nullptr); }

// Reads the part's length now, so its delay and loops must be set before it is inserted. The part
// leaves the running list, or it would be stepped twice a frame.
Tween Tween::Insert(float time, const Tween& part) {
    if (!m_state || !part.m_state) return *this;
    m_state->parts.push_back({time, part.m_state});
    m_state->duration = std::max(m_state->duration, time + part.m_state->Length());
    std::erase_if(Running(), [state = part.m_state](const Tween& tween) { return tween.m_state == state; });
    return *this;
}

Tween Tween::Append(const Tween& next) { return m_state ? Insert(m_state->duration, next) : *this; }

// Starts with the part inserted last, not at the end: after parts of 0.3 and 0.5 seconds, a joined
// one starts at 0.3.
Tween Tween::Join(const Tween& other) {
    return Insert(m_state && !m_state->parts.empty() ? m_state->parts.back().start : 0, other);
}

Tween Tween::AppendInterval(float seconds) {
    if (m_state) m_state->duration += seconds;
    return *this;
}

// The call is the completion of an empty sequence, which has no length and so completes as soon as
// it is reached.
Tween Tween::AppendCallback(Callback call) {
    return IsPlaying() ? Append(Sequence(*m_state->object).OnComplete(std::move(call))) : *this;
}

Tween Tween::SetEase(Ease ease) {
    if (m_state) m_state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    if (m_state) m_state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int runs, bool pingPong) {
    if (m_state) m_state->runs = runs;
    if (m_state) m_state->pingPong = pingPong;
    return *this;
}

Tween Tween::OnComplete(Callback call) {
    if (m_state) m_state->completed = std::move(call);
    return *this;
}

bool Tween::IsPlaying() const { return m_state && !m_state->ended && m_state->object; }

void Tween::Kill() {
    if (m_state) m_state->ended = true;
}

void Tween::Complete() {
    const std::shared_ptr<State> state = m_state;  // the callback may replace this handle
    if (!state) return;
    // An endless one ends where it began.
    if (state->runs < 0) state->runs = state->pingPong ? 2 : 1;
    // For an endless pingPong the two runs make the last one a backward run, so t = 1 is shown as
    // 0.
    state->Seek(state->Length());
}

// Only marks them; StepAll removes them later. Parts of a sequence are not in the list, so they
// are reached through the sequence's owner alone.
void Tween::KillAll(const SceneObject& object) {
    for (Tween& tween : Running()) {
        if (tween.m_state->object == &object) tween.Kill();
    }
}

void Tween::CompleteAll(const SceneObject& object) {
    // A copy, since completion callbacks may start tweens and so grow the list.
    for (Tween& tween : std::vector(Running())) {
        if (tween.m_state->object == &object) tween.Complete();
    }
}

void Tween::StepAll() {
    // Tweens started during this pass are not in the copy and take their first step in the next
    // one.
    for (const Tween& tween : std::vector(Running())) {
        Log::Guard("Tween", [&] { tween.m_state->Seek(tween.m_state->time + Clock::DeltaTime()); });
    }
    std::erase_if(Running(), [](const Tween& tween) { return !tween.IsPlaying(); });
}

}  // namespace engine
