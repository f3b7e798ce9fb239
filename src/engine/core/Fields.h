#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Args.h"
#include "engine/core/Delegate.h"
#include "engine/core/FieldType.h"

namespace engine {

// One member of a described object.
struct Field {
    std::string_view Name;  // empty for a member that is only cloned
    void* Address = nullptr;
    const FieldType* Type = nullptr;
    bool Required = true;
    int Number = 0;  // its number on the wire
};

// An operation that content and messages can call by name.
struct NamedHandler {
    std::string_view Name;
    std::function<void(const Args&)> Call;
};

// The list that a type's `Describe` fills. That one list serves content loading, cloning, stored records and the wire:
//
//   void Describe(Fields& fields) override {
//       WindowBase::Describe(fields);
//       fields.Add("Title", Title).Optional("Icon", Icon).Handler("OnOk", this, &Shop::OnOk);
//   }
//
// FieldType.h lists the types a field can have. Names must be literals.
class Fields {
public:
    // A `Ref` added this way must be bound by content; any other field keeps its default when content is silent.
    template <class T>
    Fields& Add(std::string_view name, T& member, int number = 0) {
        return Push({name, &member, &TypeOf<T>(), true, number});
    }
    // A `Ref` that may stay unbound.
    template <class T>
    Fields& Optional(std::string_view name, T& member, int number = 0) {
        return Push({name, &member, &TypeOf<T>(), false, number});
    }
    // A member of any copyable type that clones take over but content cannot set.
    template <class T>
    Fields& Keep(T& member) {
        return Push({{}, &member, &OpaqueType<T>(), false, 0});
    }
    // The method's parameters are read from the call's arguments; surplus arguments are ignored.
    template <class Owner, class Base, class R, class... A>
    Fields& Handler(std::string_view name, Owner* owner, R (Base::*method)(A...)) {
        return Handler(name, [owner, method](const Args& args) {
            CallWith(static_cast<Base*>(owner), method, args, std::index_sequence_for<A...>());
        });
    }
    Fields& Handler(std::string_view name, std::function<void(const Args&)> call);

    const std::vector<Field>& All() const { return m_fields; }
    // The exact name wins; otherwise case, hyphens and underscores are ignored, so "font-size" finds "FontSize".
    const Field* Find(std::string_view name) const;
    const NamedHandler* FindHandler(std::string_view name) const;

private:
    Fields& Push(const Field& field);

    template <class Base, class R, class... A, std::size_t... I>
    static void CallWith(Base* owner, R (Base::*method)(A...), [[maybe_unused]] const Args& args,
                         std::index_sequence<I...>) {
        (owner->*method)(args[I].template As<std::decay_t<A>>()...);
    }

    std::vector<Field> m_fields;
    std::vector<NamedHandler> m_handlers;
};

template <class T>
Fields FieldsOf(T& described) {
    Fields fields;
    described.Describe(fields);
    return fields;
}

}  // namespace engine
