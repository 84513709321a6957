// The functions of libcurl that the network thread calls. The library is loaded with the first request, not with the
// program: it brings some twenty others with it, which would otherwise all be loaded before the first frame.
#pragma once

#include <curl/curl.h>

#include "engine/platform/shared_library.h"

namespace engine {

class CurlLibrary {
public:
    // Loads and sets up libcurl, once for the process. Throws std::runtime_error when it cannot.
    static const CurlLibrary& Get();

    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_strerror) multi_strerror;
    decltype(&curl_multi_cleanup) multi_cleanup;

private:
    CurlLibrary();

    SharedLibrary m_Library;
};

// For the network thread, once the library is loaded.
inline const CurlLibrary& Curl() {
    return CurlLibrary::Get();
}

}  // namespace engine
