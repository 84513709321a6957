// One event, from the host to the game or from layer to layer. `what` is a MsgCode, which gives the rest its meaning.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "core/msg_code.h"

namespace lexivo {

struct Message {
    int what = 0;
    int arg1 = 0;
    int arg2 = 0;
    std::string extra;
    // Only within the game: the host neither sends nor receives it.
    std::any obj;

    // Reads the host's text, such as {"what":4405,"arg1":1,"arg2":0,"extra":""}, in which any member may be missing.
    // Text that is not an object, or has a member of the wrong type, is logged and gives nothing.
    static std::optional<Message> Obtain(std::string_view json);
    // A literal given as `obj` is kept as a std::string.
    static Message Obtain(int what = 0, int arg1 = 0, int arg2 = 0, std::any obj = {});

    // The payload, or the default of T when there is none or it is of another type.
    template <class T>
    T Obj() const {
        const T* payload = std::any_cast<T>(&obj);
        return payload ? *payload : T{};
    }

    // Messages are plain values, so there is nothing to give back.
    void Recycle() const {}
};

}  // namespace lexivo
