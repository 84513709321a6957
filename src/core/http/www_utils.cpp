/*
 * Looks up the status line among the headers, whatever the case of its name, and takes the code
 * from its second word.
 */
#include "core/http/www_utils.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace lexivo::HttpRequest::WWWUtils {

int GetResponseCode(const std::string& url, const engine::HttpHeaders& headers) {
    if (headers.empty()) return RESPONSE_CODE_INVALID;
    const auto isStatus = [](const auto& header) { return engine::ToUpper(header.first) == KEY_STATUS_CODE; };
    const auto status = std::ranges::find_if(headers, isStatus);
    // The substitute has three words too, so a missing status reads as -1 without a warning.
    const std::string line = status == headers.end() ? "Code -1 ." : status->second;

    const auto words = engine::Split(line, ' ');
    const bool complete = words.size() >= 3;
    // "HTTP/1.1 404 Not Found" gives 404.
    if (const auto code = complete ? engine::ParseInt(words[1]) : std::nullopt) return *code;
    // The query may hold a key.
    engine::log::Warning("{}\nresponse status invalid -> {}", url.substr(0, url.find('?')), line);
    return complete ? 0 : RESPONSE_CODE_INVALID;
}

}  // namespace lexivo::HttpRequest::WWWUtils
