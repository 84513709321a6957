/*
 * Opens a library through dlopen and resolves names in it, turning either failure into an
 * exception.
 */
#include "engine/platform/shared_library.h"

#include <stdexcept>

#include <dlfcn.h>
#include <fmt/format.h>

namespace engine {

// RTLD_NOW binds the library's undefined symbols here, so that one missing shows now and not in a
// later call.
SharedLibrary::SharedLibrary(std::string file, std::string package)
    : m_File(std::move(file)), m_Handle(dlopen(m_File.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!m_Handle) throw std::runtime_error(fmt::format("{} (package {})", dlerror(), package));
}

void* SharedLibrary::FindSymbol(const char* name) const {
    void* symbol = dlsym(m_Handle, name);
    if (!symbol) throw std::runtime_error(fmt::format("{} lacks {}", m_File, name));
    return symbol;
}

}  // namespace engine
