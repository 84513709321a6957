/*
 * Checks SharedLibrary against the C library: Find returns a typed function pointer, Bind fills
 * one that is already declared, and failures throw a message naming the library and the function,
 * or the package.
 */
#include "engine/platform/shared_library.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(SharedLibrary, CallsWhatItFindsAndNamesWhatIsMissing) {
    const SharedLibrary c("libc.so.6", "libc6");
    EXPECT_EQ(c.Find<size_t(const char*)>("strlen")("four"), 4u);
    size_t (*length)(const char*) = nullptr;
    // The signature comes from the pointer's own type.
    c.Bind(length, "strlen");
    EXPECT_EQ(length("seven"), 5u);

    EXPECT_THAT([&] { c.Find<void()>("no_such_function"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("libc.so.6 lacks no_such_function")));
    // The player learns what to install.
    EXPECT_THAT([] { SharedLibrary("libnot-there.so.7", "not-there7"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("(package not-there7)")));
}

}  // namespace
}  // namespace engine
