/*
 * Keeps the handlers in maps, by method name for calls and by number for messages, and runs the
 * one that fits. Dispatch returns a handler's answer to the game. Two calls are taken here:
 * sendMessage passes its message to Deliver at once, while postMessage queues it until Update
 * finds it due. Signing up twice under one name or number keeps the later handler, but frame and
 * save actions add up and run in the order they were added.
 */
#include "host/base/switchboard.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/errors.h"
#include "engine/services.h"

namespace host {
namespace {

// Integers are counted among themselves, so a string between them shifts nothing: (7, "x", 3)
// gives what 7, arg1 3, arg2 0 and extra "x". The delay of postMessage is an int64_t and so is not
// taken for one of them.
Message MessageOf(const engine::HostCall& call) {
    return {ArgumentOf<int>(call), ArgumentOf<int>(call, 1), ArgumentOf<int>(call, 2), ArgumentOf<std::string>(call)};
}

}  // namespace

void Send(EntryPoint entryPoint, const Message& message) {
    const nlohmann::json json{
        {"what", message.what}, {"arg1", message.arg1}, {"arg2", message.arg2}, {"extra", message.extra}};
    engine::GetBridge().SendToGame(entryPoint.object, entryPoint.method, json.dump());
}

Switchboard::Switchboard() {
    OnCall("sendMessage", [this](const engine::HostCall& call) { Deliver(MessageOf(call)); });
    OnCall("postMessage", [this](const engine::HostCall& call) {
        // Milliseconds become seconds, so 1500 waits 1.5. With no delay given it is 0, and the
        // message is due at the next Update.
        const double delay = static_cast<double>(ArgumentOf<int64_t>(call)) / 1000;
        m_Posted.emplace(engine::RealTime() + delay, MessageOf(call));
    });
}

void Switchboard::Answer(const std::string& method, engine::HostValue answer) {
    OnQuery(method, [answer = std::move(answer)](auto&) { return answer; });
}

void Switchboard::OnQuery(const std::string& method,
                          std::function<engine::HostValue(const engine::HostCall&)> handler) {
    m_Calls[method] = std::move(handler);
}

void Switchboard::OnCall(const std::string& method, std::function<void(const engine::HostCall&)> handler) {
    OnQuery(method, [handler = std::move(handler)](const engine::HostCall& call) {
        handler(call);
        return engine::HostValue();
    });
}

void Switchboard::OnMessage(int what, std::function<void(const Message&)> handler) {
    m_Messages[what] = std::move(handler);
}

void Switchboard::EachFrame(std::function<void()> action) {
    m_FrameActions.push_back(std::move(action));
}

void Switchboard::OnSaved(std::function<void()> action) {
    m_SaveActions.push_back(std::move(action));
}

engine::HostValue Switchboard::Dispatch(const engine::HostCall& call) {
    const auto handler = m_Calls.find(call.method);
    if (handler == m_Calls.end()) throw std::invalid_argument(fmt::format("The host has no method {}", call.method));
    return handler->second(call);
}

void Switchboard::Deliver(const Message& message) {
    const auto handler = m_Messages.find(message.what);
    if (handler == m_Messages.end())
        throw std::invalid_argument(fmt::format("The host takes no message {}", message.what));
    handler->second(message);
}

void Switchboard::Update() {
    // The entry leaves the queue before its handler runs, so a handler may post further messages,
    // and one that throws does not get the same message again. Messages due at the same time go
    // out in the order of posting.
    while (!m_Posted.empty() && m_Posted.begin()->first <= engine::RealTime())
        Deliver(m_Posted.extract(m_Posted.begin()).mapped());
    for (const auto& action : m_FrameActions) engine::Guard(nullptr, action);
}

void Switchboard::Saved() {
    for (const auto& action : m_SaveActions) engine::Guard(nullptr, action);
}

}  // namespace host
