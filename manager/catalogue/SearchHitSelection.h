#pragma once

#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/CatalogueIndex.h"

namespace manager {

// The node of a search hit, made visible: its job is expanded (its contents
// loaded when they were not) and, for a document, its project too. A hit the
// tree does not show yet (another workstation made it) is looked for again
// after the tree has followed the tables. kNoNode when it is gone.
NodeId revealSearchHit(Catalogue &catalogue, const SearchHit &hit);

} // namespace manager
