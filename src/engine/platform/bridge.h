// The bridge between the game and its host application. The game calls the host by method name with boxed
// arguments; the host calls a method of a named object with one text, always in a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// As an argument, the empty value stands for the host's own activity.
using HostValue = std::variant<std::monostate, bool, int, int64_t, float, std::string, std::vector<int64_t>>;

struct HostCall {
    // Empty for a method of the host's activity.
    std::string hostClass;
    std::string method;
    std::vector<HostValue> args;
};

// Every call arrives on the main thread, with the engine running.
class Host {
public:
    virtual ~Host() = default;

    virtual HostValue OnCall(const HostCall& call) = 0;
    // Once a frame, after input and ahead of the game.
    virtual void OnUpdate() {}
    // After each frame whose save has held: the save has all that the game has done, with what the host had sent it
    // before the frame. The frame's messages follow.
    virtual void OnSaved() {}
    // The window has been minimised or has lost the focus, or is back.
    virtual void OnFocusChanged(bool /*focused*/) {}
};

class Bridge {
public:
    // There may be no host.
    Bridge(Host* host, std::function<void(const HostCall&)> observer) : m_Host(host), m_Observer(std::move(observer)) {}

    Host* GetHost() const { return m_Host; }

    // A question, answered at once; the empty value without a host.
    HostValue Ask(const HostCall& call) const;
    // The same, with the type's default for a missing answer or one of another type. An int serves as a
    // long or a float too.
    template <class T>
    T Ask(const HostCall& call) const {
        const HostValue answer = Ask(call);
        if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, float>) {
            if (const int* number = std::get_if<int>(&answer)) return static_cast<T>(*number);
        }
        return std::holds_alternative<T>(answer) ? std::get<T>(answer) : T{};
    }
    // A message. It reaches the host when this frame's changes have been saved.
    void Tell(HostCall call);

    // For the host, from any thread. The object need not be active.
    void SendToGame(std::string object, std::string method, std::string text);

    // For the engine.
    void DeliverToGame();
    void DeliverToHost();

private:
    struct GameCall {
        std::string object, method, text;
    };

    Host* m_Host;
    std::function<void(const HostCall&)> m_Observer;
    std::vector<HostCall> m_ToHost;
    std::mutex m_ToGameMutex;
    std::vector<GameCall> m_ToGame;
};

}  // namespace engine
