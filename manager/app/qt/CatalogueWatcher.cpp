/*
 * Watches the catalogue tables in two ways: QFileSystemWatcher notifications and a timer both call
 * check(). check() asks TableWatch whether a table changed, refreshes the watched folders and
 * emits the signals. start() has to come once the tree is filled.
 */
#include "CatalogueWatcher.h"

#include "manager/catalogue/Catalogue.h"

namespace manager {

CatalogueWatcher::CatalogueWatcher(Catalogue &catalogue, QObject *parent)
    : QObject(parent), catalogue_(catalogue) {
    poll_.setInterval(kPollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, &CatalogueWatcher::check);
    connect(&files_, &QFileSystemWatcher::directoryChanged, this, &CatalogueWatcher::check);
    connect(&files_, &QFileSystemWatcher::fileChanged, this, &CatalogueWatcher::check);
}

void CatalogueWatcher::start() {
    watch_.changed(catalogue_); // what is there now counts as seen
    followFolders();
    poll_.start();
}

void CatalogueWatcher::check() {
    const bool changed = watch_.changed(catalogue_);
    // The folders are recomputed on every look, so the watched set follows the catalogue's current
    // folders.
    followFolders();
    if (changed) emit tablesChanged();
    emit looked();
}

void CatalogueWatcher::followFolders() {
    QStringList wanted;
    // directories() is compared by exact string, so every path is built through the same native
    // conversion each time.
    for (const std::string &folder : TableWatch::watchedFolders(catalogue_)) {
        const std::string native = catalogue_.context().fs().nativePath(folder).string();
        wanted << QString::fromStdString(native);
    }
    const QStringList watched = files_.directories();
    QStringList gone;
    for (const QString &folder : watched)
        if (!wanted.contains(folder)) gone << folder;
    if (!gone.isEmpty()) files_.removePaths(gone);
    QStringList added;
    for (const QString &folder : wanted)
        if (!watched.contains(folder)) added << folder;
    if (!added.isEmpty()) files_.addPaths(added); // a folder that does not exist is simply not watched
}

} // namespace manager
