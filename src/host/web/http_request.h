// What the local web server takes from a request of HTTP/1.0 or 1.1: its request line and the two headers that decide
// what becomes of the connection. The head comes from outside the game, so anything unusual in it is refused rather
// than guessed at.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

struct HttpRequest {
    std::string method;
    // Percent-decoded, without the query; never holds a NUL.
    std::string path;
    // Whether another request may follow on the same connection. Never after a request with a body: bodies are not
    // read, so the connection ends with the answer.
    bool keepAlive = false;

    // The head is everything before the blank line that ends it. Nothing comes of a head that breaks the syntax of
    // HTTP/1.x or is of another version, whose target is not a path, or whose path does not decode.
    static std::optional<HttpRequest> Parse(std::string_view head);
};

}  // namespace host
