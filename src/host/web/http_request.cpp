/*
 * Turns the raw text of a request's head into a method, a decoded path and a verdict on reusing
 * the connection, or into nothing at the first rule it breaks. The head is cut into lines; the
 * first yields method, target and version, and the rest pass one by one through a Framing that
 * gathers flags. The lines are views into the caller's text, which must outlive the parse, while
 * the result owns its strings. No state outlasts a call.
 */
#include "host/web/http_request.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/base/strings.h"

namespace host {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kTokenMarks = "!#$%&'*+-.^_`|~";
constexpr unsigned char kDelete = 0x7f;
constexpr int kHexBase = 16;

bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               kTokenMarks.find(c) != std::string_view::npos;
    });
}

// Blanks, line breaks and other control characters have no place in a target.
bool IsVisibleAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) {
        // Where char is signed, a byte such as 0xE9 would be negative; as unsigned it is 233 and
        // fails the upper bound.
        const auto byte = static_cast<unsigned char>(c);
        return byte > ' ' && byte < kDelete;
    });
}

// A header's value may hold tabs and bytes beyond ASCII, but no other control character.
bool IsFieldValue(std::string_view text) {
    return std::ranges::all_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '\t' || (byte >= ' ' && byte != kDelete);
    });
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The query is cut off before decoding, so an encoded question mark stays in the path:
// "/a%3Fb?x=1" gives "/a?b".
std::optional<std::string> DecodePath(std::string_view target) {
    if (!target.starts_with('/') || !IsVisibleAscii(target)) return std::nullopt;
    const std::string_view path = target.substr(0, target.find('?'));
    std::string decoded;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] != '%') {
            decoded += path[i];
            continue;
        }
        const int high = i + 2 < path.size() ? HexValue(path[i + 1]) : -1;
        const int low = i + 2 < path.size() ? HexValue(path[i + 2]) : -1;
        // Two zero digits are "%00", refused so that no NUL gets into the path. A "%" with fewer
        // than two characters after it fails here too.
        if (high < 0 || low < 0 || high + low == 0) return std::nullopt;
        decoded += static_cast<char>(high * kHexBase + low);
        // With the loop's own step this passes the whole escape. Decoded text is not decoded
        // again: "%2541" gives "%41".
        i += 2;
    }
    return decoded;
}

// Returns at least one line, even for an empty head, so Parse may take the front unchecked.
std::vector<std::string_view> SplitLines(std::string_view head) {
    std::vector<std::string_view> lines;
    for (size_t end = head.find(kLineEnd); end != std::string_view::npos; end = head.find(kLineEnd)) {
        lines.push_back(head.substr(0, end));
        head.remove_prefix(end + kLineEnd.size());
    }
    lines.push_back(head);
    return lines;
}

// What the headers say of the connection and of a body.
struct Framing {
    // Flags are only ever raised, so a repeated header cannot take back an earlier one.
    bool close = false;
    bool keepAlive = false;
    bool hasBody = false;

    bool Read(std::string_view name, std::string_view value) {
        const std::string key = engine::ToLower(name);
        if (key == "connection") {
            for (const std::string& option : engine::Split(engine::ToLower(value), ',')) {
                close = close || engine::Trim(option) == "close";
                keepAlive = keepAlive || engine::Trim(option) == "keep-alive";
            }
        } else if (key == "content-length") {
            if (value.empty() || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; })) return false;
            // The length is never converted, so no number of digits can overflow: "000" means no
            // body, "010" means one.
            hasBody = hasBody || value.find_first_not_of('0') != std::string_view::npos;
        } else if (key == "transfer-encoding") {
            hasBody = true;
        }
        return true;
    }
};

}  // namespace

std::optional<HttpRequest> HttpRequest::Parse(std::string_view head) {
    const std::vector<std::string_view> lines = SplitLines(head);
    const std::vector<std::string> parts = engine::Split(lines.front(), ' ');
    if (parts.size() != 3 || !IsToken(parts[0])) return std::nullopt;
    const std::string& version = parts[2];
    if (version != "HTTP/1.1" && version != "HTTP/1.0") return std::nullopt;
    std::optional<std::string> path = DecodePath(parts[1]);
    if (!path) return std::nullopt;

    Framing framing;
    for (const std::string_view line : std::span(lines).subspan(1)) {
        const size_t colon = line.find(':');
        // A blank before the colon, or a continuation line that starts with one, fails as a token.
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) return std::nullopt;
        const std::string_view value = line.substr(colon + 1);
        if (!IsFieldValue(value) || !framing.Read(line.substr(0, colon), engine::Trim(value))) return std::nullopt;
    }
    // "close" outweighs "keep-alive" when both are sent; without either, 1.1 stays open and 1.0
    // ends.
    const bool keepAlive = !framing.close && !framing.hasBody && (version == "HTTP/1.1" || framing.keepAlive);
    return HttpRequest{parts[0], std::move(*path), keepAlive};
}

}  // namespace host
