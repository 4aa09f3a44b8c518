#pragma once

#include "platform/Fs.h"

#include <optional>
#include <string>
#include <string_view>

namespace manager {

// The two folders of an earlier version's installation that an import reads.
struct OldFolders {
    std::string project;  // entry PROJECT: the old job list and tables
    std::string drawings; // entry DRAWINGS: the old drawing files
};

// The configuration file of an earlier version in the folder of its program:
// "Config.eqn" (version 12) when it exists, else "Config.weq" (version 13);
// nullopt when neither exists.
std::optional<std::string> findOldConfiguration(const platform::Fs &fs, const std::string &programFolder);

// Reads the PROJECT and DRAWINGS entries of a configuration text: the first
// line whose first word is the entry's name (letter case ignored), its value
// the rest of the line after the word, without surrounding blanks. Lines
// beginning with '@' and lines of four characters or fewer (line end counted
// as one) are skipped; lines are taken in pieces of at most 255 characters.
// Nullopt when an entry is missing or empty.
std::optional<OldFolders> parseOldConfiguration(std::string_view text, platform::CodePage cp);

// Reads the configuration file; a relative folder in it is taken relative to
// `programFolder`, where the old program ran. Nullopt when the file cannot be
// read or an entry is missing.
std::optional<OldFolders> readOldConfiguration(const platform::Fs &fs, const std::string &configPath,
                                               const std::string &programFolder);

} // namespace manager
