#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// Who a callback belongs to and which of the owner's operations it is.
class CallbackId {
public:
    CallbackId() = default;
    template <class Owner, class Method>
    CallbackId(Owner* owner, Method method) : m_owner(owner) {
        static_assert(sizeof method <= sizeof m_method);
        std::memcpy(m_method.data(), &method, sizeof method);
        if constexpr (std::is_base_of_v<Tracked, Owner>) {
            m_owner = static_cast<const Tracked*>(owner);
            m_life = owner->Lifetime();
        }
    }
    // An identity that nothing else has.
    static CallbackId Unique();

    const void* Owner() const { return m_owner; }
    bool OwnerGone() const { return m_life != Life() && !m_life.Alive(); }
    bool operator==(const CallbackId&) const = default;

private:
    const void* m_owner = nullptr;
    std::array<std::size_t, 2> m_method{};
    Life m_life;
};

template <class Signature>
class Delegate;

// A callback that can be compared, so it can be removed again or kept from being added twice.
//   {this, &Shop::OnPaid}   equal by (owner, method); the method may also take no arguments at all
//   {this, [=] { ... }}     equal by (owner, place of the lambda in the source)
//   [=] { ... }             no owner; equal only to its own copies
// A `Tracked` owner is held weakly: once it is gone the delegate reads as empty. Calling an empty one does nothing.
template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}
    Delegate(R (*function)(A...)) : m_id(static_cast<void*>(nullptr), function), m_call(function) {}

    template <class F>
    requires(std::is_class_v<F> && !std::same_as<F, Delegate> && std::is_invocable_r_v<R, F&, A...>)
        Delegate(F callable)
        : m_id(CallbackId::Unique()), m_call(std::move(callable)) {}

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(Owner* owner, Method method)
        : m_id(owner, method), m_call([owner, method]([[maybe_unused]] A... args) -> R {
              if constexpr (std::is_invocable_v<Method, Owner*, A...>) {
                  return static_cast<R>((owner->*method)(std::forward<A>(args)...));
              } else {
                  return static_cast<R>((owner->*method)());
              }
          }) {}

    template <class Owner, class F>
    requires std::is_class_v<F> Delegate(Owner* owner, F callable)
        : m_id(owner, &typeid(F)), m_call(std::move(callable)) {}

    explicit operator bool() const { return m_call && !m_id.OwnerGone(); }
    bool operator==(const Delegate& other) const { return m_id == other.m_id; }
    const CallbackId& Id() const { return m_id; }

    R operator()(A... args) const {
        if (!*this) return R();
        const auto call = m_call;  // the callee may replace the delegate that is running
        return call(std::forward<A>(args)...);
    }

private:
    CallbackId m_id;
    std::function<R(A...)> m_call;
};

using Callback = Delegate<void()>;

// A list of listeners, each at most once. They may add and remove listeners while they are being called.
template <class... A>
class Event {
public:
    using Listener = Delegate<void(A...)>;

    void Add(Listener listener) {
        Remove(listener);
        m_listeners.push_back(std::move(listener));
    }
    void Remove(const Listener& listener) {
        std::erase_if(m_listeners, [&](const Listener& other) { return !other || other == listener; });
    }
    void Clear() { m_listeners.clear(); }
    bool Empty() const { return m_listeners.empty(); }

    void operator()(A... args) const {
        const auto snapshot = m_listeners;
        for (const Listener& listener : snapshot) listener(args...);
    }

private:
    std::vector<Listener> m_listeners;
};

}  // namespace engine
