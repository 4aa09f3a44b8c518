/*
 * Turns an errno value into a text for the user: systemReason maps the common values to catalogue
 * texts and leaves the rest to the system's description, and withReason puts that reason on a line
 * under a message.
 */
#include "SystemReason.h"

#include "manager/lang/TextFormat.h"

#include <cerrno>
#include <cstring>

namespace manager {

std::string systemReason(const LanguageBuild &language, int error) {
    switch (error) {
    case ENOSPC:
        return language.text(TextId::ReasonNoSpace);
    case EDQUOT:
        return language.text(TextId::ReasonQuota);
    case EFBIG:
        return language.text(TextId::ReasonTooLarge);
    case EIO:
        return language.text(TextId::ReasonInputOutput);
    case EACCES:
    case EPERM:
        return language.text(TextId::ReasonAccess);
    case EROFS:
        return language.text(TextId::ReasonReadOnly);
    case EBUSY:
    case ETXTBSY:
        return language.text(TextId::ReasonBusy);
    case ENOENT:
        return language.text(TextId::ReasonMissing);
    default:
        break;
    }
    // glibc's strerrordesc_np returns null for an unknown number, which then shows as "errno "
    // followed by the number.
    const char *description = ::strerrordesc_np(error);
    return description ? std::string(description) : "errno " + std::to_string(error);
}

std::string withReason(const LanguageBuild &language, const std::string &message, int error, TextId line) {
    // The reason fills the "%s" of the chosen catalogue line.
    return message + "\n" + formatText(language.text(line), {systemReason(language, error)});
}

} // namespace manager
