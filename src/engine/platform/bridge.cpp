#include "engine/platform/bridge.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/services.h"

namespace engine {
namespace {

// A button deep inside a screen may bear the name of a manager or a layer, so the shallowest object that has the
// method takes the call.
bool CallShallowest(const std::string& name, const std::string& method, const std::string& text) {
    std::vector<Object*> queue{&GetScene().Root()};
    for (size_t i = 0; i < queue.size(); ++i) {
        Object& object = *queue[i];
        if (object.Name() == name && object.Call(method, text)) return true;
        for (int child = 0; child < object.ChildCount(); ++child) queue.push_back(&object.Child(child));
    }
    return false;
}

}  // namespace

HostValue Bridge::Ask(const HostCall& call) const {
    HostValue answer;
    if (!m_Host) return answer;
    if (m_Observer) m_Observer(call);
    Guard(nullptr, [&] { answer = m_Host->OnCall(call); });
    return answer;
}

void Bridge::Tell(HostCall call) {
    if (m_Host) m_ToHost.push_back(std::move(call));
}

void Bridge::SendToGame(std::string object, std::string method, std::string text) {
    const std::scoped_lock lock(m_ToGameMutex);
    m_ToGame.push_back({std::move(object), std::move(method), std::move(text)});
}

void Bridge::DeliverToGame() {
    std::vector<GameCall> calls;
    {
        const std::scoped_lock lock(m_ToGameMutex);
        calls.swap(m_ToGame);
    }
    for (const auto& [object, method, text] : calls) {
        // A dialog may have closed while the host was preparing its answer.
        if (!CallShallowest(object, method, text))
            log::Warning("The host called {}.{}, which is not there", object, method);
    }
}

void Bridge::DeliverToHost() {
    for (const HostCall& call : std::exchange(m_ToHost, {})) Ask(call);
}

}  // namespace engine
