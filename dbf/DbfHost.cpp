/*
 * Default file opening passes the path and mode straight to stdio fopen.
 */
#include "DbfHost.h"

namespace dbf {

std::FILE *DbfHost::open(const std::string &path, const char *mode) {
    // The path's bytes reach fopen unchanged, with no code-page conversion.
    return std::fopen(path.c_str(), mode);
}

} // namespace dbf
