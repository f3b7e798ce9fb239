#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// Whether the device is strong enough for the higher frame rate that some games ask for.
struct GameDeviceInfo {
    enum class State { Low, High };

    static void Init() {
        DeviceState = Device::ProcessorCount > 4 || Device::GraphicsMemoryMegabytes > 512 ? State::High : State::Low;
    }

    static inline State DeviceState = State::Low;
};

}  // namespace tuvo
