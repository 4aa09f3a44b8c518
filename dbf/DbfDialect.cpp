#include "DbfDialect.h"

namespace dbf {

namespace {

// Texts shared by both programs. Their bytes are plain ASCII, the same in
// every code page.
DbfDialect commonTexts() {
    DbfDialect d;
    d.headerReadFailed = "DBF_UTIL: Chyba pri cteni hlavicky DBF souboru %s !";
    d.notADatabase = "DBF_UTIL: Soubor nevypada jako databazovy !";
    d.recordTooLong = "DBF_UTIL: Prilis dlouha veta souboru !";
    d.tooManyFields = "DBF_UTIL: Prilis velky pocet polozek souboru !";
    d.fieldTooLong = "DBF_UTIL: Prilis velka polozka souboru !";
    return d;
}

} // namespace

DbfDialect DbfDialect::manager() {
    DbfDialect d = commonTexts();
    d.maxRecordLength = 1023;
    d.maxFieldLength = 64;
    d.maxFields = 64;
    d.trimLineFeeds = true;
    // "\nSoubor %s nelze otevřít v režimu %s !" in windows-1250.
    d.openFailed = "\nSoubor %s nelze otev\xF8\xEDt v re\x9E"
                   "imu %s !";
    return d;
}

DbfDialect DbfDialect::editor() {
    DbfDialect d = commonTexts();
    d.maxRecordLength = 4096;
    d.maxFieldLength = 128;
    d.maxFields = 64;
    d.trimLineFeeds = false;
    // "Nelze otevřít soubor %s v režimu %s !" in windows-1250.
    d.openFailed = "Nelze otev\xF8\xEDt soubor %s v re\x9E"
                   "imu %s !";
    return d;
}

} // namespace dbf
