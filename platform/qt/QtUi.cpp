/*
 * Implements the Ui through Qt widgets. Texts arrive in the code page and are converted to QString
 * for message boxes and dialogs, and a path chosen in a dialog is converted back, or refused when
 * the code page cannot hold it. Message boxes map the icon and button enums onto QMessageBox, and
 * map its result, or a close without a button, back onto Answer. The file dialogs share one
 * preparation step and one run step, and the wait cursor is counted so that nested begin/end pairs
 * show it once.
 */
#include "QtUi.h"

#include "QtProgress.h"

#include "QtCodePage.h"
#include "platform/FileFilter.h"
#include "platform/Fs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// The first button is the default, as in Windows message boxes.
QMessageBox::StandardButton defaultButton(MessageButtons buttons) {
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? QMessageBox::Yes
                                                                                      : QMessageBox::Ok;
}

// What closing the box without a button means: Cancel where there is one,
// otherwise the only safe answer.
Answer closedAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return Answer::Ok;
    case MessageButtons::YesNo:
        return Answer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        break;
    }
    return Answer::Cancel;
}

bool hasWildcard(const QString &name) {
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

} // namespace

QtUi::QtUi(CodePage cp, QWidget *parent) : cp_(cp), parent_(parent) {}

QString QtUi::nativePath(const std::string &path) const {
    return QString::fromStdString(Fs(cp_).nativePath(path).string());
}

Answer QtUi::message(const std::string &title, const std::string &text, MessageIcon icon,
                     MessageButtons buttons) {
    QMessageBox box(boxIcon(icon), toQString(title, cp_), toQString(text, cp_), boxButtons(buttons), parent_);
    // Texts are plain: a '<' in a file name must not start markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton(buttons));
    // A Yes/No box has no Cancel button, so Esc is tied to No explicitly; for the other button
    // sets, QMessageBox's own choice of escape button is kept.
    if (buttons == MessageButtons::YesNo) box.setEscapeButton(QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Any result other than the four standard buttons is answered by closedAnswer().
    default:
        return closedAnswer(buttons);
    }
}

std::optional<std::size_t> QtUi::choose(const std::string &title, const std::string &text,
                                        const std::vector<std::string> &buttons) {
    QMessageBox box(QMessageBox::Question, toQString(title, cp_), toQString(text, cp_), QMessageBox::NoButton,
                    parent_);
    box.setTextFormat(Qt::PlainText);
    // The buttons are kept in the order of `buttons`, so a clicked button's position here is the
    // index returned.
    std::vector<QAbstractButton *> added;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The last button cancels (Esc, the close box).
        const QMessageBox::ButtonRole role =
            i + 1 == buttons.size() ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        added.push_back(box.addButton(toQString(buttons[i], cp_), role));
    }
    if (!added.empty()) {
        box.setEscapeButton(added.back());
        // The cancelling button is also the default, so Enter on an untouched box cancels rather
        // than chooses.
        box.setDefaultButton(qobject_cast<QPushButton *>(added.back()));
    }
    box.exec();
    // The last button is left out of the search, so choosing it, Esc or the close box all give
    // nullopt; clicking "Discard" in the example above returns 1. With a single button, the result
    // is always nullopt.
    for (std::size_t i = 0; i + 1 < added.size(); ++i) {
        if (box.clickedButton() == added[i]) return i;
    }
    return std::nullopt;
}

std::unique_ptr<Progress> QtUi::beginProgress(const std::string &text) {
    // parent_ is only a fallback: QtProgress places its window over the active window when there
    // is one.
    return std::make_unique<QtProgress>(toQString(text, cp_), toQString(cancelText_, cp_), parent_);
}

void QtUi::prepareFileDialog(QFileDialog &dialog, const FileDialogRequest &request) const {
    dialog.setWindowTitle(toQString(request.title, cp_));
    // Our own dialog, so that the type filter ignores letter case as the
    // Windows dialogs do ("*.dbf" shows "A.DBF").
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);

    QStringList filters;
    // Each part of the Windows filter text becomes one Qt name filter; when nothing is parsed, the
    // dialog keeps its default filter.
    for (const FileFilter &filter : parseFileFilter(request.filter))
        filters << toQString(filter.qtFilter(), cp_);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.defaultSuffix.empty()) dialog.setDefaultSuffix(toQString(request.defaultSuffix, cp_));

    if (request.initialPath.empty()) return;
    const QFileInfo initial(nativePath(request.initialPath));
    // An initial folder opens as it is. An initial file opens its folder with the name
    // preselected, unless the name is a pattern such as "*.dbf", which is then not offered as a
    // file name.
    if (initial.isDir()) {
        dialog.setDirectory(initial.filePath());
    } else {
        dialog.setDirectory(initial.path());
        if (!hasWildcard(initial.fileName())) dialog.selectFile(initial.fileName());
    }
}

std::optional<std::string> QtUi::runFileDialog(QFileDialog &dialog) {
    // Cancel, or acceptance with no selection, gives nullopt; only the first selected file is
    // used.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    const QByteArray utf8 = chosen.toUtf8();
    // A name holding a character the code page cannot hold is refused with a warning, and the call
    // returns nullopt as if the dialog had been cancelled.
    if (!isRepresentable(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), cp_)) {
        QMessageBox box(QMessageBox::Warning, dialog.windowTitle(),
                        toQString(unusableNameText_, cp_).arg(chosen), QMessageBox::Ok, parent_);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return std::nullopt;
    }
    return fromQString(chosen, cp_);
}

std::optional<std::string> QtUi::openFileName(const FileDialogRequest &request) {
    QFileDialog dialog(parent_);
    prepareFileDialog(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile lets the dialog accept only a file that exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog);
}

std::optional<std::string> QtUi::saveFileName(const FileDialogRequest &request) {
    QFileDialog dialog(parent_);
    prepareFileDialog(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets a new name be typed; the default suffix set in prepareFileDialog is added when
    // the typed name has none.
    dialog.setFileMode(QFileDialog::AnyFile);
    return runFileDialog(dialog);
}

std::optional<std::string> QtUi::pickFolder(const std::string &title, const std::string &initialFolder) {
    QFileDialog dialog(parent_);
    dialog.setWindowTitle(toQString(title, cp_));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    // Folder picking skips prepareFileDialog: it has no name filters and no suffix, just a title
    // and the start folder.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!initialFolder.empty()) dialog.setDirectory(nativePath(initialFolder));
    return runFileDialog(dialog);
}

void QtUi::beginWait() {
    // Only the outermost beginWait sets the override cursor; nested calls only count.
    if (waitDepth_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtUi::endWait() {
    // An endWait without a matching beginWait is ignored, so the count never goes below zero and
    // restoreOverrideCursor is never called more often than the cursor was set.
    if (waitDepth_ == 0) return;
    if (--waitDepth_ == 0) QApplication::restoreOverrideCursor();
}

} // namespace platform
