#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// The active behaviours of one type, in order of activation, for the system that steps or draws them.
// The type calls Add in OnActivate and Remove in OnDeactivate.
template <class T>
class ActiveList {
public:
    static void Add(T* behaviour) { Items().push_back(behaviour); }
    static void Remove(T* behaviour) { std::erase(Items(), behaviour); }

    // For walks that call no game code.
    static const std::vector<T*>& All() { return Items(); }
    // For walks during which behaviours may come and go.
    static std::vector<Ref<T>> Snapshot() { return {Items().begin(), Items().end()}; }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
