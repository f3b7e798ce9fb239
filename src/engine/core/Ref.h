#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace engine {

// Tells whether a tracked object still lives. Main thread only.
class Life {
public:
    Life() = default;
    Life(const Life& other) : m_state(other.m_state) {
        if (m_state) ++m_state->holders;
    }
    Life& operator=(Life other) {
        std::swap(m_state, other.m_state);
        return *this;
    }
    ~Life() {
        if (m_state) Release();
    }

    bool Alive() const { return m_state && m_state->alive; }
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;
    struct State {
        int holders = 1;
        bool alive = true;
    };
    void Release();

    State* m_state = nullptr;
};

// Base of everything that can be held weakly, by a `Ref` or a `Delegate`.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    const Life& Lifetime() const { return m_life; }

protected:
    // From here on every handle reads as null, although the memory is still there.
    void EndLife();

private:
    Life m_life;
};

[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

// A handle that reads as null once its target is destroyed, and throws when it is used then.
// T may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target) {
        if (target) m_life = target->Lifetime();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_life.Alive() ? m_target : nullptr; }
    explicit operator bool() const { return m_life.Alive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_life.Alive()) ThrowNullRef(typeid(T*));
        return m_target;
    }

    // Null when the target is of another type.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_target = nullptr;
    Life m_life;
};

}  // namespace engine
