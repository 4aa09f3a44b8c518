#pragma once

#include "manager/catalogue/CatalogueImage.h"

#include <QIcon>
#include <QPixmap>
#include <QVector>

namespace manager {

// The pictures of the program, 16 x 16 pixels unless said otherwise. They are
// image files in the program's resources (manager/res/images), so they can be
// redrawn without touching the code.

// The 23 pictures of the catalogue tree, in the order of Image.
QVector<QPixmap> catalogueImages();
QPixmap catalogueImage(Image image);

// The project manager's program icon (16 to 64 pixels) and its picture at
// `size` pixels (the splash shows it at 72, the about box at 32).
QIcon managerIcon();
QPixmap managerIconPixmap(int size);

// Toolbar pictures: new, open, cut, copy, paste, refresh, find, help.
enum class ToolbarImage { New, Open, Cut, Copy, Paste, Refresh, Find, Help };
QIcon toolbarIcon(ToolbarImage image);

} // namespace manager
