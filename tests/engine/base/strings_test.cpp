/*
 * Checks number parsing, splitting, replacing, letter case and UTF-8 on input at the edges. The
 * number parsers answer malformed text with an empty optional, and the UTF-8 functions put U+FFFD
 * where they cannot convert.
 */
#include "engine/base/strings.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Strings, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(ParseInt(" +42\r\n"), 42);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(ParseLong("2147483648"), 2'147'483'648);
    EXPECT_EQ(ParseFloat("-1.5e2 "), -150.0f);
    // The last text is one more than an int32_t holds.
    for (const char* text : {"", " ", "+", "+-1", "1 2", "12a", "1.0", "0x10", "2147483648"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    }
    for (const char* text : {"1,5", "1e99", ".", "nan", "-inf", "Infinity"}) {
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    }
}

TEST(Strings, SplitsAndReplacesAtTheEdges) {
    EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Split("", ','), ElementsAre(""));
    EXPECT_THAT(SplitWords(" one\t\ntwo  3"), ElementsAre("one", "two", "3"));
    EXPECT_THAT(SplitWords("  "), ElementsAre());
    // Text that was put in is not searched again, or replacing "a" by "aa" would never end.
    EXPECT_EQ(ReplaceAll("aaa-a", "a", "aa"), "aaaaaa-aa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    // The characters right beside the ASCII letters, and letters outside ASCII, stay as they are.
    EXPECT_EQ(ToUpper("`az{é"), "`AZ{é");
    EXPECT_EQ(ToLower("@AZ[É"), "@az[É");
}

TEST(Strings, DecodesUtf8AndReplacesWhatIsNot) {
    EXPECT_EQ(DecodeUtf8("aé€😀"), U"aé€😀");
    EXPECT_EQ(EncodeUtf8(U"aé€😀"), "aé€😀");
    EXPECT_EQ(EncodeUtf8(std::u32string(1, 0xD800)), "\uFFFD");
    // A stray continuation, a cut character, an overlong slash, a surrogate, one past the last, and no lead at all.
    for (const std::string bad : {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        // A bad sequence gives one replacement character however many bytes it has, and must not
        // swallow the x behind it.
        EXPECT_EQ(DecodeUtf8(bad + "x" + bad), U"\uFFFDx\uFFFD") << testing::PrintToString(bad);
    }
}

}  // namespace
}  // namespace engine
