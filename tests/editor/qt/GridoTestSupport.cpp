/*
 * Builds table layouts from "name:type:length[:decimals]" texts, writes tables through the DBF
 * library's header and record formatting, reads files back as bytes, and answers Qt message boxes.
 * tableBytes chains writeTable into a temporary folder and readBytes. Both message box helpers
 * poll the active modal widget with a 10 ms timer: answerNextMessageBox answers at most once and
 * then deletes its timer, while MessageBoxAnswerer answers every box and records the texts for as
 * long as it lives.
 */
#include "GridoTestSupport.h"

#include "platform/CodePage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <sstream>

namespace gridotest {

// "CENA:N:6:2" gives name CENA, type 'N', length 6 and decimals 2; with no decimals part the
// decimals are 0. An empty type makes at(0) throw, and a non-numeric length makes stoi throw.
dbf::DbfTable layoutOf(const std::vector<std::string> &fields) {
    dbf::DbfTable table;
    for (const std::string &text : fields) {
        std::stringstream in(text);
        std::string name, type, length, decimals;
        std::getline(in, name, ':');
        std::getline(in, type, ':');
        std::getline(in, length, ':');
        std::getline(in, decimals, ':');
        table.fields.push_back(dbf::DbfField{name, type.at(0), std::stoi(length),
                                             decimals.empty() ? 0 : std::stoi(decimals), 0});
    }
    // Offsets and the record and header lengths are derived only after every field is in place.
    table.updateOffsets();
    table.recordLength = table.computedRecordLength();
    table.headerLength = table.computedHeaderLength();
    return table;
}

void writeTable(const QString &path, const dbf::DbfTable &layout,
                const std::vector<std::vector<std::string>> &rows) {
    dbf::DbfTable table = layout;
    // The record count is set before the header is written, so the header counts the rows.
    table.recordCount = static_cast<std::uint32_t>(rows.size());
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    QVERIFY2(file, qPrintable(path));
    dbf::Dbf::writeHeader(file, table);
    for (const auto &row : rows) {
        table.values = row;
        // Short rows are padded with empty values and extra values are dropped, so each record
        // matches the field count.
        table.values.resize(table.fields.size());
        const std::string record = dbf::Dbf::formatRecord(table).text;
        std::fwrite(record.data(), 1, record.size(), file);
    }
    std::fclose(file);
}

std::string tableBytes(const dbf::DbfTable &layout, const std::vector<std::vector<std::string>> &rows) {
    // The temporary folder and the file are removed when `dir` goes out of scope, after the bytes
    // are read.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.dbf"));
    writeTable(path, layout, rows);
    return readBytes(path);
}

std::string readBytes(const QString &path) {
    QFile file(path);
    // An unreadable file gives an empty string, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

std::string cp1250(const char *utf8) {
    return platform::toCodePage(utf8, platform::CodePage::Windows1250);
}

void answerNextMessageBox(QMessageBox::StandardButton button, QString *seen, int timeoutMs) {
    auto *timer = new QTimer(qApp);
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The helper keeps polling while no box is shown and time is left. After the deadline it
        // stops without clicking.
        if (!box && !deadline.hasExpired()) return;
        timer->stop();
        timer->deleteLater();
        if (!box) return;
        // `seen` is captured as a pointer, so it must stay valid until a box is answered or the
        // deadline passes.
        if (seen) *seen = box->text();
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    });
    timer->start(10);
}

void typeText(QWidget *widget, const QString &text) {
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

MessageBoxAnswerer::MessageBoxAnswerer(QMessageBox::StandardButton button)
    : timer_(new QTimer), texts_(std::make_shared<QStringList>()) {
    auto texts = texts_;
    QObject::connect(timer_, &QTimer::timeout, timer_, [texts, button] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The "answered" mark stops a box that is still visible at the next 10 ms poll from being
        // clicked twice.
        if (!box || !box->isVisible() || box->property("answered").toBool()) return;
        box->setProperty("answered", true);
        texts->append(box->text());
        // A box without that button (a message with OK only) gets OK.
        QAbstractButton *target = box->button(button);
        if (!target && !box->buttons().isEmpty()) target = box->buttons().first();
        QTest::mouseClick(target, Qt::LeftButton);
    });
    timer_->start(10);
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
    // Deleting the timer ends its connection, so no box is answered after the object is gone.
    delete timer_;
}

} // namespace gridotest
