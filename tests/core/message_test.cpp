/*
 * Checks that host text becomes a message only if it is an object whose members have the right
 * types, and that a payload is given back only as the type it was stored with.
 */
#include "core/message.h"

#include <gtest/gtest.h>

namespace lexivo {
namespace {

auto FieldsOf(const Message& message) {
    return std::tuple(message.what, message.arg1, message.arg2, message.extra, message.obj.has_value());
}

TEST(Message, ReadsTheMembersThatTheHostSends) {
    // The "obj" in the text is ignored, as a payload can't come from the host.
    EXPECT_EQ(FieldsOf(Message::Obtain(R"({"extra":"x","arg2":-2,"arg1":1,"what":4405,"obj":3})").value()),
              std::tuple(4405, 1, -2, "x", false));
    EXPECT_EQ(FieldsOf(Message::Obtain(R"({"what":13,"extra":null})").value()), std::tuple(13, 0, 0, "", false));
}

TEST(Message, IgnoresMalformedHostText) {
    // 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits.
    for (const char* text :
         {"", "13", "[]", R"({"what":13)", R"({"what":"13"})", R"({"what":13,"arg1":true})",
          R"({"what":13,"arg2":4294967297})", R"({"what":13,"arg2":1.5})", R"({"what":13,"extra":{}})"}) {
        EXPECT_FALSE(Message::Obtain(text)) << text;
    }
}

TEST(Message, GivesItsPayloadOnlyAsItsOwnType) {
    const Message message = Message::Obtain(MsgCode::MSG_SHOW_DICTIONARY, 1, 0, "cat");
    EXPECT_EQ(message.Obj<std::string>(), "cat");
    EXPECT_EQ(message.Obj<const Message*>(), nullptr);
    EXPECT_EQ(message.extra, "");
}

}  // namespace
}  // namespace lexivo
