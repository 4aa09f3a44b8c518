#pragma once

#include <QIcon>
#include <QPixmap>
#include <QVector>

namespace manager {

// The 23 pictures of the catalogue tree, 16 x 16 pixels, in the order of the
// indices in CatalogueImage.h. They are drawn here rather than loaded so the
// program needs no image files.
QVector<QPixmap> catalogueImages();

// The project manager's and the table editor's program icons (32 x 32 and up).
QIcon managerIcon();
QPixmap managerIconPixmap(int size);

// Toolbar pictures (16 x 16): new, open, cut, copy, paste, help.
enum class ToolbarImage { New, Open, Cut, Copy, Paste, Help };
QIcon toolbarIcon(ToolbarImage image);

} // namespace manager
