// Waiting, in real time, for what another thread or process does.
#pragma once

#include <chrono>
#include <thread>

namespace support {

// False when the condition still does not hold after far longer than even a busy machine needs.
template <class Condition>
[[nodiscard]] bool WaitUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace support
