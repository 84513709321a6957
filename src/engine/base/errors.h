// The boundary between the engine and game code. An exception that reaches it is logged with the path of the
// object concerned, that one callback ends, and the game goes on.
#pragma once

#include <exception>
#include <string>

namespace engine {

class Referable;

// Logs a fault and adds it to the running engine's list, which tests check. Main thread only.
void ReportError(const std::string& text);
// The same, led by the path of `where` when that is an object or a component.
void ReportError(const Referable* where, const std::string& text);

template <class Action>
void Guard(const Referable* where, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        ReportError(where, error.what());
    }
}

}  // namespace engine
