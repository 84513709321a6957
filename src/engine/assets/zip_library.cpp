/*
 * Loads libzip at run time and fills a table of function pointers, through which archives call it.
 * The table is built once, on the first successful call to Get, and is constant from then on.
 */
#include "engine/assets/zip_library.h"

namespace engine {

// Initialising a local static is thread-safe, and an exception from the constructor leaves it
// uninitialised for a later attempt.
const ZipLibrary& ZipLibrary::Get() {
    // One that failed to load is tried again with the next call.
    static const ZipLibrary library;
    return library;
}

ZipLibrary::ZipLibrary() : m_Library("libzip.so.4", "libzip4") {
    // The compiler cannot check the string against the member, so both must name the same
    // function. A new function needs a member in the header and a line here, or its pointer stays
    // unset.
    m_Library.Bind(source_buffer_create, "zip_source_buffer_create");
    m_Library.Bind(source_keep, "zip_source_keep");
    m_Library.Bind(source_free, "zip_source_free");
    m_Library.Bind(source_stat, "zip_source_stat");
    m_Library.Bind(source_open, "zip_source_open");
    m_Library.Bind(source_read, "zip_source_read");
    m_Library.Bind(source_close, "zip_source_close");
    m_Library.Bind(open_from_source, "zip_open_from_source");
    m_Library.Bind(get_num_entries, "zip_get_num_entries");
    m_Library.Bind(stat_init, "zip_stat_init");
    m_Library.Bind(stat_index, "zip_stat_index");
    m_Library.Bind(fopen_index, "zip_fopen_index");
    m_Library.Bind(fread, "zip_fread");
    m_Library.Bind(fclose, "zip_fclose");
    m_Library.Bind(file_add, "zip_file_add");
    m_Library.Bind(file_set_dostime, "zip_file_set_dostime");
    m_Library.Bind(close, "zip_close");
    m_Library.Bind(discard, "zip_discard");
    m_Library.Bind(strerror, "zip_strerror");
    m_Library.Bind(file_strerror, "zip_file_strerror");
    m_Library.Bind(error_init, "zip_error_init");
    m_Library.Bind(error_fini, "zip_error_fini");
    m_Library.Bind(error_strerror, "zip_error_strerror");
}

}  // namespace engine
