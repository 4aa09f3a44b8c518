/*
 * Builds the about box from the language build's texts and the live settings. Fixed texts are read
 * as UTF-8, while the settings strings are converted from the language's code page. programText is
 * static, so the program label's text can be produced without making a dialog.
 */
#include "CAboutDlg.h"

#include "CatalogueImages.h"
#include "manager/context/Settings.h"
#include "manager/lang/LanguageBuild.h"
#include "platform/qt/QtCodePage.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace manager {
namespace {

// Takes an explicit length, so the view need not end in a null character.
QString utf8Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QString CAboutDlg::programText(const LanguageBuild &language, const Settings &settings) {
    // The settings strings are in the language's code page, not UTF-8, so each one passes through
    // toQString with that code page.
    const platform::CodePage cp = language.codePage();
    // With an empty language code the line ends with the version and a blank.
    const QString versionLine = utf8Text(language.utf8(TextId::AboutVersionLine))
                                    .arg(platform::toQString(settings.applicationName, cp),
                                         platform::toQString(settings.versionText, cp),
                                         platform::toQString(settings.languageCode, cp));
    // The maker's lines start on their own line. The whole text becomes one label that can be
    // selected with the mouse.
    return versionLine + "\n" + utf8Text(language.utf8(TextId::AboutMakerLines));
}

CAboutDlg::CAboutDlg(const LanguageBuild &language, const Settings &settings, QWidget *parent)
    : QDialog(parent) {
    setWindowTitle(utf8Text(language.utf8(TextId::AboutCaption)));
    auto *grid = new QGridLayout(this);
    auto *icon = new QLabel(this);
    // A 32-pixel icon, kept at the top of its cell so it lines up with the first line of text.
    icon->setPixmap(managerIconPixmap(32));
    grid->addWidget(icon, 0, 0, Qt::AlignTop);
    programLabel_ = new QLabel(programText(language, settings), this);
    programLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(programLabel_, 0, 1);
    distributorLabel_ = new QLabel(utf8Text(language.utf8(TextId::AboutDistributorLines)), this);
    distributorLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(distributorLabel_, 1, 1);
    auto *ok = new QPushButton(utf8Text(language.utf8(TextId::LabelOk)), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(ok, 1, 2, Qt::AlignBottom);
    // Only the text column stretches, which keeps OK at the right edge, aligned to the bottom of
    // the distributor's row.
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(14);
    setLayout(grid);
}

} // namespace manager
