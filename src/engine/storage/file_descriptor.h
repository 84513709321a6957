// Owns a POSIX file descriptor and closes it.
#pragma once

#include <unistd.h>

namespace engine {

class FileDescriptor {
public:
    // Takes the result of open() as it is, failure included.
    explicit FileDescriptor(int descriptor) : m_Descriptor(descriptor) {}
    ~FileDescriptor() {
        if (IsOpen()) close(m_Descriptor);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return m_Descriptor >= 0; }
    int Get() const { return m_Descriptor; }

private:
    int m_Descriptor;
};

}  // namespace engine
