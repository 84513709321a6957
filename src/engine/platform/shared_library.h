// A shared object opened while the program runs, for a library that the game needs only after its first frame, or
// only now and then. Such a library costs nothing at start: a name that the program links to is loaded, and its
// symbols bound, before main() runs.
#pragma once

#include <string>

namespace engine {

class SharedLibrary {
public:
    // Throws std::runtime_error, which names the package to install, when the file cannot be loaded.
    SharedLibrary(std::string file, std::string package);
    // It stays loaded: a library may keep threads and handlers of its own that outlive whoever opened it.
    ~SharedLibrary() = default;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Throws std::runtime_error when the library has no such function.
    template <class Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

    // Fills a pointer to a function of the same name: Bind(setup, "SetUp").
    template <class Function>
    void Bind(Function*& function, const char* name) const {
        function = Find<Function>(name);
    }

private:
    void* FindSymbol(const char* name) const;

    const std::string m_File;
    void* m_Handle;
};

}  // namespace engine
