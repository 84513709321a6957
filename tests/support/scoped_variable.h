// Sets an environment variable, and puts back what was there at the end of the scope.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace support {

class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::string& value) : m_Name(std::move(name)) {
        if (const char* before = std::getenv(m_Name.c_str())) m_Before = before;
        Set(value);
    }
    ~ScopedVariable() { Set(m_Before); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        value ? setenv(m_Name.c_str(), value->c_str(), 1) : unsetenv(m_Name.c_str());
        if (m_Name == "TZ") tzset();
    }

    std::string m_Name;
    std::optional<std::string> m_Before;
};

}  // namespace support
