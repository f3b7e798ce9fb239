/*
 * Maps class names and types to functions that make the object, with one pair of maps for each
 * Base. REGISTER_CLASS fills them during static initialization; the two Create overloads then look
 * up by name or by type. Nothing here locks.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// The subclasses of `Base` that content can name and cloning can make.
template <class Base>
class Registry {
public:
    using Factory = std::unique_ptr<Base> (*)();

    template <class T>
    static bool Add(std::string_view name) {
        // The lambda captures nothing, so it converts to a plain Factory pointer. The object is
        // later deleted as a Base, which therefore needs a virtual destructor.
        return Add(name, typeid(T), [] { return std::unique_ptr<Base>(std::make_unique<T>().release()); });
    }
    static bool Add(std::string_view name, const std::type_info& type, Factory factory);

    // Null for a class that is not registered.
    static std::unique_ptr<Base> Create(std::string_view name);
    static std::unique_ptr<Base> Create(const std::type_info& type);

private:
    struct Factories {
        // The transparent comparison lets a string_view be looked up without building a string.
        std::map<std::string, Factory, std::less<>> byName;
        std::map<std::type_index, Factory> byType;
    };
    static Factories& All();
};

template <class Base>
bool Registry<Base>::Add(std::string_view name, const std::type_info& type, Factory factory) {
    All().byType.emplace(type, factory);
    // For a name already taken, the first factory stays and the result is false, though the type
    // has been recorded by then.
    return All().byName.emplace(name, factory).second;
}

template <class Base>
std::unique_ptr<Base> Registry<Base>::Create(std::string_view name) {
    const auto found = All().byName.find(name);
    return found == All().byName.end() ? nullptr : found->second();
}

template <class Base>
std::unique_ptr<Base> Registry<Base>::Create(const std::type_info& type) {
    const auto found = All().byType.find(type);
    return found == All().byType.end() ? nullptr : found->second();
}

template <class Base>
typename Registry<Base>::Factories& Registry<Base>::All() {
    // Built on the first call, so registrations from different source files work in whatever order
    // their static initializers run.
    static Factories factories;
    return factories;
}

}  // namespace engine

// Put in the class's source file, inside its namespace.
#define REGISTER_CLASS(Base, Class) \
    [[maybe_unused]] static const bool registered##Class = ::engine::Registry<Base>::Add<Class>(#Class)
