#pragma once

#include "CodePage.h"

#include <string>
#include <vector>

namespace platform {

// One file to make as a copy of another.
struct NewFileCopy {
    std::string from, to; // paths in the program's code page
};

// Makes files that do not exist yet as copies, safely and as a group: each
// copy is written beside its target under a name of its own and put on the
// disk, then linked to its name only where no file of that name exists by
// then (a file another program or workstation made meanwhile is kept as it
// is), and each folder is synced once. A crash leaves each target either
// missing or complete.
//
// The answer says, for each copy in order, whether its target exists now.
// On a file system without hard links nothing is made (every answer false
// unless the target was there already): the caller makes the copies one by
// one its own way.
std::vector<bool> makeNewFilesAsCopies(const std::vector<NewFileCopy> &copies, CodePage cp);

} // namespace platform
