// The functions of libzip that archives call. The library is loaded with the first archive, not with the program: it
// brings a cryptography library with it, whose symbols alone took milliseconds to bind before the first frame.
#pragma once

#include <zip.h>

#include "engine/platform/shared_library.h"

namespace engine {

class ZipLibrary {
public:
    // Loads libzip, once for the process. Throws std::runtime_error when it cannot.
    static const ZipLibrary& Get();

    decltype(&zip_source_buffer_create) source_buffer_create;
    decltype(&zip_source_keep) source_keep;
    decltype(&zip_source_free) source_free;
    decltype(&zip_source_stat) source_stat;
    decltype(&zip_source_open) source_open;
    decltype(&zip_source_read) source_read;
    decltype(&zip_source_close) source_close;
    decltype(&zip_open_from_source) open_from_source;
    decltype(&zip_get_num_entries) get_num_entries;
    decltype(&zip_stat_init) stat_init;
    decltype(&zip_stat_index) stat_index;
    decltype(&zip_fopen_index) fopen_index;
    decltype(&zip_fread) fread;
    decltype(&zip_fclose) fclose;
    decltype(&zip_file_add) file_add;
    decltype(&zip_file_set_dostime) file_set_dostime;
    decltype(&zip_close) close;
    decltype(&zip_discard) discard;
    decltype(&zip_strerror) strerror;
    decltype(&zip_file_strerror) file_strerror;
    decltype(&zip_error_init) error_init;
    decltype(&zip_error_fini) error_fini;
    decltype(&zip_error_strerror) error_strerror;

private:
    ZipLibrary();

    SharedLibrary m_Library;
};

}  // namespace engine
