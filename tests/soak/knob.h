// A number by which the environment lengthens or steers a test that is brief by default; tests/README.md lists them.
#pragma once

#include <cstdlib>
#include <string>

namespace soak {

inline int Knob(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : fallback;
}

}  // namespace soak
