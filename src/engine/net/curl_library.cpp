#include "engine/net/curl_library.h"

#include <stdexcept>

namespace engine {

const CurlLibrary& CurlLibrary::Get() {
    // One that failed to load is tried again with the next call.
    static const CurlLibrary library;
    return library;
}

CurlLibrary::CurlLibrary() : m_Library("libcurl.so.4", "libcurl4") {
    m_Library.Bind(easy_init, "curl_easy_init");
    m_Library.Bind(easy_setopt, "curl_easy_setopt");
    m_Library.Bind(easy_getinfo, "curl_easy_getinfo");
    m_Library.Bind(easy_strerror, "curl_easy_strerror");
    m_Library.Bind(easy_cleanup, "curl_easy_cleanup");
    m_Library.Bind(slist_append, "curl_slist_append");
    m_Library.Bind(slist_free_all, "curl_slist_free_all");
    m_Library.Bind(multi_init, "curl_multi_init");
    m_Library.Bind(multi_add_handle, "curl_multi_add_handle");
    m_Library.Bind(multi_remove_handle, "curl_multi_remove_handle");
    m_Library.Bind(multi_perform, "curl_multi_perform");
    m_Library.Bind(multi_poll, "curl_multi_poll");
    m_Library.Bind(multi_wakeup, "curl_multi_wakeup");
    m_Library.Bind(multi_info_read, "curl_multi_info_read");
    m_Library.Bind(multi_strerror, "curl_multi_strerror");
    m_Library.Bind(multi_cleanup, "curl_multi_cleanup");
    // Never undone: a name look-up that was abandoned may still be running when the client is gone.
    if (m_Library.Find<decltype(curl_global_init)>("curl_global_init")(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        throw std::runtime_error("libcurl cannot be set up");
    }
}

}  // namespace engine
