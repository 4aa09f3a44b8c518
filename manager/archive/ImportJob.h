#pragma once

#include "manager/archive/ProgressSink.h"
#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/CatalogueDialogs.h"

namespace manager {

// "Import akce": takes one job of an earlier version's installation into the
// catalogue. The user picks the old program (its folder holds "Config.eqn" or
// "Config.weq", which name the old project and drawings folders) and a row of
// the old job list; the job is created through the job dialog prefilled from
// that row (mode 2), and then the old job's tables, its drawings (renamed from
// "EL" + old code to job code + profession letter) and its other files are
// copied into the job's folders; its project list gets the field DRUH.
//
// Returns true when a job was created (even when its number is not above 0,
// and then no files are copied); false when the user cancelled or a message
// ended the command. The copies report to `progress`; files that could not be
// copied are listed in one message at the end, and a project list that
// cannot be given its field is told.
bool importJob(Catalogue &catalogue, CatalogueDialogs &dialogs, ProgressSink &progress = nullProgress());

} // namespace manager
