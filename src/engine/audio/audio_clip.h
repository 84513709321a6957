// A sound as its file holds it: Ogg, MP3 or WAV. Making one costs nothing, since a mixer decodes it when it is first
// played. A clip belongs to no mixer and may outlive any.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, std::string encodedBytes)
        : m_Name(std::move(name)), m_EncodedBytes(std::move(encodedBytes)) {}

    // Whether the bytes begin like one of the three formats, and not, say, like a server's error page.
    static bool IsPlayable(std::string_view bytes);

    const std::string& Name() const { return m_Name; }
    std::string_view EncodedBytes() const { return m_EncodedBytes; }

private:
    std::string m_Name;
    std::string m_EncodedBytes;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
