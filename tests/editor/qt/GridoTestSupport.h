#pragma once

// Helpers for the table editor's window tests: small tables written through
// the DBF library, file bytes, and answering a message box.

#include "dbf/dbf_table.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

#include <string>
#include <vector>

namespace gridotest {

// "NAZEV:C:10", "CENA:N:6:2": a field per text.
dbf::DbfTable layoutOf(const std::vector<std::string> &fields);

// The bytes a table with these values has on disk (values through formatRecord).
std::string tableBytes(const dbf::DbfTable &layout, const std::vector<std::vector<std::string>> &rows);

// Writes the table file; `path` is a UTF-8 file name, values are windows-1250 bytes.
void writeTable(const QString &path, const dbf::DbfTable &layout,
                const std::vector<std::vector<std::string>> &rows);

std::string readBytes(const QString &path);

// Windows-1250 bytes of a UTF-8 text.
std::string cp1250(const char *utf8);

// Presses `button` in the next modal message box (polling, so timing does not
// matter); `seen` receives the box's text.
void answerNextMessageBox(QMessageBox::StandardButton button, QString *seen = nullptr, int timeoutMs = 5000);

// Types the text key by key into the widget; unlike QTest::keyClicks it
// takes letters beyond Latin-1 (č, ř, ...).
void typeText(QWidget *widget, const QString &text);

// Presses `button` in every modal message box shown while it lives (OK in a
// box that has no such button).
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton button);
    ~MessageBoxAnswerer();
    QStringList texts() const { return *texts_; }

private:
    QTimer *timer_;
    std::shared_ptr<QStringList> texts_;
};

} // namespace gridotest
