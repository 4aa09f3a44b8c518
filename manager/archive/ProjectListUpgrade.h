#pragma once

#include "manager/catalogue/Catalogue.h"

#include <string>

namespace manager {

enum class ProjectListUpgrade {
    Upgraded,     // DRUH was appended
    AlreadyHasIt, // the list has a field DRUH: left as it was
    Unreadable,   // missing, not a table, cut short or full: left as it was
    WriteFailed,  // the new list could not be written: the old one is unchanged, errno says why
};

// Project lists of the earlier versions have no profession field. Appends the
// field DRUH (numeric, 2 digits, no decimals) with the value " 0" in every
// record to a list that has no field of that name (letter case ignored).
// The list is written anew beside the old one and replaces it only when
// complete, so an interrupted upgrade leaves the old list intact. Shows
// nothing but what the DBF library reports about a damaged header.
ProjectListUpgrade addProjectKindField(Catalogue &catalogue, const std::string &path);

} // namespace manager
