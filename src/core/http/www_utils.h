// Reads the status of a download from the line that its response began with.
#pragma once

#include "core/http/download.h"

namespace lexivo::HttpRequest::WWWUtils {

inline constexpr int RESPONSE_CODE_SUCCESS = 200;
inline constexpr int RESPONSE_CODE_INVALID = -1;
inline constexpr char KEY_STATUS_CODE[] = "STATUS";

// -1 without a response or for a line of fewer than three words, and 0 when the second word is no number.
int GetResponseCode(const std::string& url, const engine::HttpHeaders& headers);

inline int GetResponseCode(const Download& download) {
    return GetResponseCode(download.Url(), download.Response().headers);
}

}  // namespace lexivo::HttpRequest::WWWUtils
