#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <filesystem>

// A copy of the demo installation that the build lays out next to the
// executables, in a temporary folder the test may change.
class DemoInstallation {
public:
    DemoInstallation() {
        const QString binary = qEnvironmentVariable("TEST_BINARY_DIR");
        source_ = binary + "/bin";
        if (binary.isEmpty() || !QFileInfo::exists(source_ + "/Stru")) return;
        namespace fs = std::filesystem;
        const fs::path from = source_.toStdString();
        const fs::path to = dir_.path().toStdString();
        for (const char *entry : {"Stru", "Data", "Project", "Working", "Tmp", "_project.dbf"}) {
            std::error_code ec;
            if (fs::exists(from / entry)) fs::copy(from / entry, to / entry, fs::copy_options::recursive, ec);
        }
        ready_ = QFileInfo::exists(path() + "/Project/_project.dbf");
    }

    bool ready() const { return ready_ && dir_.isValid(); }
    QString path() const { return dir_.path(); }
    std::string folder() const { return dir_.path().toStdString(); }

private:
    QTemporaryDir dir_;
    QString source_;
    bool ready_ = false;
};
