// An X display of its own that passes every connection on to a real one, and reads the text that the clients draw. A
// window that draws its text by itself, as a message box does, holds it in no property, but asks the server to draw it.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace support {

class DisplayTap {
public:
    // display is the real one's, as ":1".
    explicit DisplayTap(std::string display);
    DisplayTap(const DisplayTap&) = delete;
    ~DisplayTap();

    // As DISPLAY takes it.
    const std::string& Name() const { return m_Name; }
    // Whether one client has drawn this text, in one piece or in several that follow each other.
    bool HasDrawn(std::string_view text) const;

private:
    void Accept();
    void Pass(int from, int to, std::string* drawn);

    std::string m_Display;
    std::string m_Name;
    std::string m_Socket, m_Lock;
    int m_Listener = -1;
    mutable std::mutex m_Mutex;
    // Of each connection, all that it has drawn, in order.
    std::vector<std::unique_ptr<std::string>> m_Drawn;
    std::vector<int> m_Connections;
    std::vector<std::thread> m_Passes;
    std::thread m_Acceptor;
};

}  // namespace support
