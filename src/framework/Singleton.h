#pragma once

namespace tuvo {

// Base of a manager that is created on first use and lives for the rest of the run. Main thread only.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        // Never destroyed, so that no manager outlives another that it calls.
        if (!s_instance) s_instance = new T;
        return *s_instance;
    }

protected:
    Singleton() = default;

private:
    static inline T* s_instance = nullptr;
};

}  // namespace tuvo
