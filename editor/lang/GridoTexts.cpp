/*
 * Turns the UTF-8 texts into the editor's code page and fills their "%s" placeholders, and words
 * errno failures as reasons for the message boxes.
 */
#include "GridoTexts.h"

#include "dbf/dbf_table.h"
#include "platform/CodePage.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace editor::texts {

std::string text(std::string_view utf8, std::initializer_list<std::string> args) {
    // Only the pattern is converted: the args are code-page bytes already and would be spoiled by
    // a second conversion.
    const std::string pattern = platform::toCodePage(utf8, platform::CodePage::Windows1250);
    // Without args the pattern is returned as it is, so any "%s" in it stays.
    if (args.size() == 0) return pattern;
    return dbf::formatMessage(pattern, std::vector<std::string>(args));
}

std::string systemReason(int error) {
    switch (error) {
    case ENOSPC:
        return text(kReasonNoSpace);
    case EDQUOT:
        return text(kReasonQuota);
    case EFBIG:
        return text(kReasonTooLarge);
    case EIO:
        return text(kReasonInputOutput);
    case EACCES:
    case EPERM:
        return text(kReasonAccess);
    case EROFS:
        return text(kReasonReadOnly);
    case EBUSY:
    case ETXTBSY:
        return text(kReasonBusy);
    case ENOENT:
        return text(kReasonMissing);
    default:
        break;
    }
    // The common numbers get Czech words above; the rest get the system's English text, or "errno
    // " and the number when strerrordesc_np gives null for an unknown number.
    const char *description = ::strerrordesc_np(error);
    return description ? std::string(description) : "errno " + std::to_string(error);
}

std::string withReason(const std::string &message, int error, std::string_view line) {
    // `line` needs exactly one "%s" for the reason: with ENOSPC the default gives the message, a
    // newline, then kWriteFailedBecause filled with kReasonNoSpace.
    return message + "\n" + text(line, {systemReason(error)});
}

} // namespace editor::texts
