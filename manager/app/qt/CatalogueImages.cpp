/*
 * Loads the program's pictures from Qt resources under :/images/. The tree pictures are found by
 * their position in Image, and each ToolbarImage has a file name of its own. The program icon
 * exists in a few drawn sizes and is scaled for any other size.
 */
#include "CatalogueImages.h"

#include <QString>

#include <array>

namespace manager {
namespace {

// The tree's picture files, in the order of Image.
constexpr std::array<const char *, kImageCount> kTreeImageFiles = {
    "00-job",          "01-project",      "02-document",     "03-table",         "04-roots",
    "05-open-folder",  "06-missing-file", "07-report",       "08-budget",        "09-drawing",
    "10-profession-v", "11-profession-z", "12-pipe-legend",  "13-device-legend", "14-profession-e",
    "15-profession-p", "16-profession-k", "17-profession-m", "18-profession-c",  "19-profession-s",
    "20-profession-t", "21-number-table", "22-radiator",
};

// The sizes the program icon is drawn in.
constexpr int kIconSizes[] = {16, 32, 48, 64, 72};

QPixmap resourceImage(const QString &path) {
    // A missing resource gives a null pixmap, not an error.
    return QPixmap(QStringLiteral(":/images/") + path + ".png");
}

const char *toolbarFile(ToolbarImage image) {
    switch (image) {
    case ToolbarImage::New:
        return "new";
    case ToolbarImage::Open:
        return "open";
    case ToolbarImage::Cut:
        return "cut";
    case ToolbarImage::Copy:
        return "copy";
    case ToolbarImage::Paste:
        return "paste";
    case ToolbarImage::Refresh:
        return "refresh";
    case ToolbarImage::Find:
        return "find";
    case ToolbarImage::Help:
        return "help";
    }
    // Reached only for a value outside the enum; it falls back to the first picture.
    return "new";
}

} // namespace

QPixmap catalogueImage(Image image) {
    const auto index = static_cast<std::size_t>(image);
    // An index beyond the table gives a null pixmap.
    if (index >= kTreeImageFiles.size()) return {};
    return resourceImage(QStringLiteral("tree/") + kTreeImageFiles[index]);
}

QVector<QPixmap> catalogueImages() {
    QVector<QPixmap> images;
    // Each position in the vector equals its Image value, so a model can index it by int(image).
    for (int i = 0; i < kImageCount; ++i)
        images.push_back(catalogueImage(static_cast<Image>(i)));
    return images;
}

QPixmap managerIconPixmap(int size) {
    // The nearest drawn size at or above the one asked for, scaled when it differs.
    int drawn = kIconSizes[std::size(kIconSizes) - 1];
    // Example: 40 picks 48 and scales it down to 40; 32 uses the 32 picture as drawn; 100 finds no
    // size at or above and scales the 72 picture up.
    for (int candidate : kIconSizes)
        if (candidate >= size) {
            drawn = candidate;
            break;
        }
    const QPixmap pixmap = resourceImage(QStringLiteral("icon/TresslaRuvane-%1").arg(drawn));
    if (drawn == size) return pixmap;
    return pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QIcon managerIcon() {
    QIcon icon;
    // The 72-pixel picture is left out of the icon.
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(managerIconPixmap(size));
    return icon;
}

QIcon toolbarIcon(ToolbarImage image) {
    return QIcon(resourceImage(QStringLiteral("toolbar/") + toolbarFile(image)));
}

} // namespace manager
