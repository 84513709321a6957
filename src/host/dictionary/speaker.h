// Says a word with Flite and encodes it with LAME. Flite's voice is megabytes of tables that take milliseconds to link,
// so it is loaded with the first word and not with the program. Any thread may ask; words are spoken one at a time,
// and a thread that asks while another word is being spoken is not kept waiting, so that clients that keep asking
// hold up one thread of the server at most.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace host {

class Speaker {
public:
    Speaker();
    ~Speaker();

    // Nothing when Flite is not installed, or while another word is being spoken.
    std::optional<std::string> SayAsMp3(const std::string& word);

private:
    class Voice;

    std::mutex m_Mutex;
    std::unique_ptr<Voice> m_Voice;
};

}  // namespace host
