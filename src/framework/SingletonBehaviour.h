#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// Base of a behaviour of which a scene holds one. It is looked up on first use, and again once it is destroyed.
template <class T>
class SingletonBehaviour : public Behaviour {
public:
    // Null when the scene has none.
    static Ref<T> Get() {
        if (!Instance) Instance = Scenes::FindFirst<T>();
        if (!Instance) Log::Error("场景中不存在" + TypeName(typeid(T)) + "的实例！");
        return Instance;
    }

private:
    static inline Ref<T> Instance;
};

}  // namespace tuvo
