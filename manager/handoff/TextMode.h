#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace manager {

// The files that the CAD add-on and the word processor read were written and
// read in the C library's text mode on Windows. These helpers give the same
// bytes here: reading turns CR LF into LF and ends at a Ctrl-Z byte, writing
// turns every LF into CR LF. Everything else passes unchanged.

// The text a text-mode read of `bytes` gives, cut the way a line reader with
// a buffer of `maxPiece` characters cuts it: each piece ends after its line
// feed or after `maxPiece` characters, whichever comes first. A line longer
// than the buffer thus comes as several pieces, the line feed in the last.
std::vector<std::string> readTextPieces(std::string_view bytes, std::size_t maxPiece);

// The bytes a text-mode write of `text` puts into a file.
std::string toTextModeBytes(std::string_view text);

} // namespace manager
