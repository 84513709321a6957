/*
 * Binds the libmicrohttpd functions at run time to typed pointers held by one process-wide object,
 * which the first successful call of Get builds and later calls share.
 */
#include "host/web/microhttpd_library.h"

namespace host {

// Initialisation of a local static is thread-safe: callers that arrive together wait while one of
// them loads.
const MicrohttpdLibrary& MicrohttpdLibrary::Get() {
    // One that failed to load is tried again with the next call.
    static const MicrohttpdLibrary library;
    return library;
}

MicrohttpdLibrary::MicrohttpdLibrary() : m_Library("libmicrohttpd.so.12", "libmicrohttpd12") {
    m_Library.Bind(start_daemon, "MHD_start_daemon");
    m_Library.Bind(stop_daemon, "MHD_stop_daemon");
    m_Library.Bind(get_daemon_info, "MHD_get_daemon_info");
    m_Library.Bind(get_timeout, "MHD_get_timeout");
    m_Library.Bind(run, "MHD_run");
    m_Library.Bind(add_connection, "MHD_add_connection");
    m_Library.Bind(get_connection_info, "MHD_get_connection_info");
    m_Library.Bind(lookup_connection_value, "MHD_lookup_connection_value");
    m_Library.Bind(get_connection_values, "MHD_get_connection_values");
    // The member's short name hides the variant: the free callback of this one takes a closure
    // argument of its own, apart from the buffer.
    m_Library.Bind(create_response_from_buffer, "MHD_create_response_from_buffer_with_free_callback_cls");
    m_Library.Bind(create_response_from_fd, "MHD_create_response_from_fd");
    m_Library.Bind(add_response_header, "MHD_add_response_header");
    m_Library.Bind(queue_response, "MHD_queue_response");
    m_Library.Bind(destroy_response, "MHD_destroy_response");
}

}  // namespace host
