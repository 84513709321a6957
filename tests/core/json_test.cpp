/*
 * Checks how the readers turn a JSON value of one type into another and when they give the
 * fallback instead. Each row of the table is parsed, stored under "k" and read as every type in
 * turn; the fallback for numbers is 7, so a 7 marks a value that can't be read that way. Parsing
 * is also tried on text that is broken, nested too deeply or not UTF-8.
 */
#include "core/json.h"

#include <gtest/gtest.h>

namespace lexivo {
namespace {

TEST(Json, ReadsAnyValueAsAnyTypeOrFallsBack) {
    struct Case {
        const char* value;
        int asInt;
        int64_t asLong;
        float asFloat;
        bool asBool;
        const char* asText;
    };
    // Fractions are cut off, and a number beyond a type's range gives the fallback instead of
    // wrapping: 4294967296 is 2^32, too big for an int, and 9223372036854775808 is 2^63, one more
    // than an int64_t holds.
    const Case cases[] = {{"12", 12, 12, 12, true, "12"},
                          {R"("-12")", -12, -12, -12, true, "-12"},
                          {R"("0")", 0, 0, 0, false, "0"},
                          {"2.5", 2, 2, 2.5f, true, "2.5"},
                          {R"("2.5")", 2, 2, 2.5f, true, "2.5"},
                          {"4294967296", 7, 4294967296, 0x1p32f, true, "4294967296"},
                          {"9223372036854775808", 7, 7, 0x1p63f, true, "9223372036854775808"},
                          {"1e300", 7, 7, 7, false, "1e+300"},
                          {"true", 7, 7, 7, true, "true"},
                          {R"("TRUE")", 7, 7, 7, true, "TRUE"},
                          {R"("nan")", 7, 7, 7, false, "nan"},
                          {"null", 7, 7, 7, false, "none"},
                          {"[1]", 7, 7, 7, false, "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Json object = {{"k", ParseJson(c.value).value()}};
        EXPECT_EQ(JsonInt(object, "k", 7), c.asInt);
        EXPECT_EQ(JsonLong(object, "k", 7), c.asLong);
        EXPECT_EQ(JsonFloat(object, "k", 7), c.asFloat);
        EXPECT_EQ(JsonBool(object, "k"), c.asBool);
        EXPECT_EQ(JsonText(object, "k", "none"), c.asText);
    }
}

TEST(Json, GivesEmptyContainersForWhatIsMissingOrOfAnotherType) {
    const Json object = {{"list", {1, 2}}, {"off", false}};
    EXPECT_EQ(JsonArray(object, "list").size(), 2u);
    EXPECT_EQ(JsonArray(object, "off"), Json::array());
    EXPECT_EQ(JsonObject(object, "list"), Json::object());
    EXPECT_EQ(JsonInt(JsonArray(object, "list"), "k", 7), 7);
    EXPECT_TRUE(JsonBool(object, "missing", true));
    EXPECT_FALSE(JsonBool(object, "off", true));
}

TEST(Json, SurvivesHostileText) {
    const std::string opening(100'000, '[');
    for (const char* text : {"", "{", "[1]", "7", "{} x", "{\"k\":\"\xFF\"}"})
        EXPECT_FALSE(ParseJsonObject(text)) << text;
    // Each bracket is closed, so the depth alone gets this refused.
    EXPECT_FALSE(ParseJson(opening + std::string(opening.size(), ']')));
    EXPECT_TRUE(ParseJsonObject(R"({"k":"\")" + opening + R"("})")) << "brackets in a text are no nesting";
    EXPECT_EQ(DumpJson("a\xFF"), "\"a\uFFFD\"");
}

TEST(JsonUtil, CountsTheRunsOfAMember) {
    // The runs are "", "a", 1 and the last "a". The missing member adds no run beside the empty
    // text, and "a" counts again after the 1.
    EXPECT_EQ(JsonUtil::CountIdentity(*ParseJson(R"([{}, {"k":""}, {"k":"a"}, {"k":"a"}, {"k":1}, {"k":"a"}])"), "k"),
              4);
}

}  // namespace
}  // namespace lexivo
