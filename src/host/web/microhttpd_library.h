// The functions of GNU libmicrohttpd that the local web server calls. The library is loaded once the game's first frame
// is up, not with the program: it brings a TLS library and half a dozen others with it.
#pragma once

#include <microhttpd.h>
#include <sys/socket.h>

#include "engine/platform/shared_library.h"

namespace host {

class MicrohttpdLibrary {
public:
    // Loads the library, once for the process. Throws std::runtime_error when it cannot.
    static const MicrohttpdLibrary& Get();

    decltype(&MHD_start_daemon) start_daemon;
    decltype(&MHD_stop_daemon) stop_daemon;
    decltype(&MHD_get_daemon_info) get_daemon_info;
    decltype(&MHD_get_timeout) get_timeout;
    decltype(&MHD_run) run;
    decltype(&MHD_add_connection) add_connection;
    decltype(&MHD_get_connection_info) get_connection_info;
    decltype(&MHD_lookup_connection_value) lookup_connection_value;
    decltype(&MHD_get_connection_values) get_connection_values;
    decltype(&MHD_create_response_from_buffer_with_free_callback_cls) create_response_from_buffer;
    decltype(&MHD_create_response_from_fd) create_response_from_fd;
    decltype(&MHD_add_response_header) add_response_header;
    decltype(&MHD_queue_response) queue_response;
    decltype(&MHD_destroy_response) destroy_response;

private:
    MicrohttpdLibrary();

    engine::SharedLibrary m_Library;
};

}  // namespace host
