#pragma once

#include "manager/catalogue/TableWatch.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace manager {

class Catalogue;

// Notices when another workstation rewrote a catalogue table the tree
// shows. The file system's notifications (the folders of the job list and
// of the loaded jobs) make it look at once; a look every few seconds finds
// what they miss: a network file system tells only of this machine's own
// changes.
class CatalogueWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollMilliseconds = 2000;

    explicit CatalogueWatcher(Catalogue &catalogue, QObject *parent = nullptr);

    // Starts watching (after the tree has been filled).
    void start();
    // Looks at the tables now; emits tablesChanged() when one changed.
    void check();

signals:
    void tablesChanged();
    // Every look, changed or not (the window retries a refresh it had to put off).
    void looked();

private:
    void followFolders();

    Catalogue &catalogue_;
    TableWatch watch_;
    QFileSystemWatcher files_;
    QTimer poll_;
};

} // namespace manager
