#pragma once

#include "manager/catalogue/DialogFields.h"
#include "manager/lang/TextId.h"

#include <QHash>
#include <QSize>
#include <QString>

#include <functional>
#include <string>

class QDialog;
class QLineEdit;
class QWidget;

namespace manager {

class LanguageBuild;

// The edit controls of a catalogue dialog, each bound to one control of the
// dialog's model: an edit takes at most the model's limit, refuses characters
// the code page cannot hold, is enabled as the model says and hands every
// edit to the model at once.
class CatalogueFieldEdits {
public:
    using Store = std::function<void(CatalogueField, const std::string &)>;

    CatalogueFieldEdits(const LanguageBuild &language, Store store)
        : language_(language), store_(std::move(store)) {}

    // A new edit for `field`, showing the model's text.
    QLineEdit *create(const DialogFields &fields, CatalogueField field, QWidget *parent);
    // Null for a field without an edit.
    QLineEdit *edit(CatalogueField field) const { return edits_.value(int(field)); }
    // Every edit shows the model's text again (after the model changed it).
    void show(const DialogFields &fields);

private:
    const LanguageBuild &language_;
    Store store_;
    QHash<int, QLineEdit *> edits_;
};

// A build's text for the widgets.
QString widgetText(const LanguageBuild &language, TextId id);
// Code-page bytes for the widgets.
QString widgetText(const LanguageBuild &language, const std::string &bytes);

// "OK" in the build's language.
QString okButtonText(const LanguageBuild &language);

// The pixel size of a dialog of `width` x `height` dialog units in the
// dialog's font: a horizontal unit is a quarter of the average character
// width, a vertical unit an eighth of the character height.
QSize dialogUnitSize(const QWidget &dialog, int width, int height);

// Gives the dialog its designed size in dialog units, or the size its layout
// needs when that is larger.
void resizeToDialogUnits(QDialog &dialog, int width, int height);

} // namespace manager
