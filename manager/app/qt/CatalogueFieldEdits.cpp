/*
 * Builds the line edits of a catalogue dialog and keeps them in step with the dialog's model.
 * create() sets up one edit from the model's limit, enabled state and text, and sends each user
 * edit back through the store callback as code-page bytes. show() rewrites the edits after the
 * model changed them. The free functions convert build texts and code-page bytes for widgets, and
 * size dialogs in dialog units.
 */
#include "CatalogueFieldEdits.h"

#include "manager/lang/LanguageBuild.h"
#include "platform/qt/CodePageValidator.h"
#include "platform/qt/QtCodePage.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>

namespace manager {

QLineEdit *CatalogueFieldEdits::create(const DialogFields &fields, CatalogueField field, QWidget *parent) {
    auto *lineEdit = new QLineEdit(parent);
    lineEdit->setObjectName(
        QString::fromLatin1(catalogueFieldName(field).data(), qsizetype(catalogueFieldName(field).size())));
    // One code-page byte is one character, so the byte limit is the character limit.
    const int limit = fields.limit(field);
    // A limit of zero or less leaves the edit without a maximum length.
    if (limit > 0) lineEdit->setMaxLength(limit);
    lineEdit->setValidator(new platform::CodePageValidator(language_.codePage(), lineEdit));
    lineEdit->setEnabled(fields.isEnabled(field));
    lineEdit->setText(widgetText(language_, fields.text(field)));
    // A long value shows from its beginning.
    lineEdit->setCursorPosition(0);
    // textEdited fires only for the user's own typing, not for setText, so show() rewriting an
    // edit does not send the model's text back to the model.
    QObject::connect(lineEdit, &QLineEdit::textEdited, lineEdit, [this, field](const QString &value) {
        store_(field, platform::fromQString(value, language_.codePage()));
    });
    edits_.insert(int(field), lineEdit);
    return lineEdit;
}

void CatalogueFieldEdits::show(const DialogFields &fields) {
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it) {
        const QString text = widgetText(language_, fields.text(CatalogueField(it.key())));
        // An edit that already shows the text is left alone, so its cursor does not jump back to
        // the start.
        if (it.value()->text() == text) continue;
        it.value()->setText(text);
        it.value()->setCursorPosition(0);
    }
}

QString widgetText(const LanguageBuild &language, TextId id) {
    const std::string_view text = language.utf8(id);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString widgetText(const LanguageBuild &language, const std::string &bytes) {
    return platform::toQString(bytes, language.codePage());
}

QString okButtonText(const LanguageBuild &language) {
    const std::string_view text = language.utf8(TextId::LabelOk);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QSize dialogUnitSize(const QWidget &dialog, int width, int height) {
    const QFontMetrics metrics(dialog.font());
    // Example: an average character width of 6 and a height of 16 pixels turn 200 x 100 dialog
    // units into 300 x 200 pixels.
    return {width * metrics.averageCharWidth() / 4, height * metrics.height() / 8};
}

void resizeToDialogUnits(QDialog &dialog, int width, int height) {
    // expandedTo takes the larger value of each dimension separately, so a layout that needs more
    // width still keeps the designed height when that is taller.
    dialog.resize(dialogUnitSize(dialog, width, height).expandedTo(dialog.sizeHint()));
}

} // namespace manager
