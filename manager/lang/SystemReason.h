#pragma once

#include "manager/lang/LanguageBuild.h"

#include <string>

namespace manager {

// The system's reason for an errno in the build's language and code page:
// the common ones from the text catalogue, others in the system's own
// (English) words.
std::string systemReason(const LanguageBuild &language, int error);

// `message`, then on a line of its own the reason, in the words of `line`
// (by default: writing failed, so the user knows the file had been opened).
std::string withReason(const LanguageBuild &language, const std::string &message, int error,
                       TextId line = TextId::WriteFailedBecause);

} // namespace manager
