#pragma once

#include <string>

namespace dbf {

// The limits and texts that differ between the two programs that use the
// library: the project manager (1023/64/64) and the table editor (4096/128/64).
// The title of the error boxes names the program, so the program supplies
// it: the factories below leave it empty.
struct DbfDialect {
    int maxRecordLength = 1023;
    int maxFieldLength = 64;
    int maxFields = 64;
    bool trimLineFeeds = true; // the editor's trimRight removes trailing spaces only

    std::string errorTitle; // title of every error box, set by the program
    // Texts, in the program's code page; "%s" placeholders as noted.
    std::string openFailed;       // path, mode
    std::string headerReadFailed; // path
    std::string notADatabase;
    std::string recordTooLong;
    std::string tooManyFields;
    std::string fieldTooLong;

    // The project manager's limits with its Czech texts. All texts are bytes of
    // windows-1250; only the open-failure text has letters outside ASCII.
    static DbfDialect manager();
    // The table editor's limits and texts.
    static DbfDialect editor();
};

} // namespace dbf
