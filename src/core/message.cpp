#include "core/message.h"

#include "core/json.h"
#include "engine/base/log.h"

namespace lexivo {
namespace {

// Both readers take a missing or null member as well, and leave the field alone then.
bool Read(const Json& member, int& field) {
    field = AsInt(member, field);
    return member.is_null() || (member.is_number() && member == field);
}

bool Read(const Json& member, std::string& field) {
    field = AsText(member, field);
    return member.is_null() || member.is_string();
}

}  // namespace

std::optional<Message> Message::Obtain(std::string_view json) {
    const auto object = ParseJsonObject(json);
    const auto read = [&object](std::string_view key, auto& field) { return Read(JsonMember(*object, key), field); };
    Message message;
    if (object && read("what", message.what) && read("arg1", message.arg1) && read("arg2", message.arg2) &&
        read("extra", message.extra)) {
        return message;
    }
    // The text itself may hold a receipt or a code, and stays out of the log.
    engine::log::Warning("Ignored a malformed message from the host (code {}, {} bytes)", message.what, json.size());
    return std::nullopt;
}

Message Message::Obtain(int what, int arg1, int arg2, std::any obj) {
    if (const auto* literal = std::any_cast<const char*>(&obj)) obj = std::string(*literal);
    return {.what = what, .arg1 = arg1, .arg2 = arg2, .obj = std::move(obj)};
}

}  // namespace lexivo
