#include "CMainFrame.h"

#include "manager/app/Settings.h"
#include "manager/lang/LanguageBuild.h"
#include "platform/CodePage.h"

#include <QLabel>
#include <QStatusBar>
#include <QTreeView>

namespace manager {
namespace {

QString fromCodePage(const std::string &bytes, const LanguageBuild &language) {
    return QString::fromStdString(platform::toUtf8(bytes, language.codePage()));
}

} // namespace

CMainFrame::CMainFrame(const LanguageBuild &language, const Settings &settings, QWidget *parent)
    : QMainWindow(parent), language_(language) {
    setWindowTitle(windowTitleFor(language, settings));
    auto *tree = new QTreeView(this);
    tree->setHeaderHidden(true);
    setCentralWidget(tree);
    createStatusBar(settings);
    resize(720, 540);
}

QString CMainFrame::windowTitleFor(const LanguageBuild &language, const Settings &settings) {
    const std::string_view documentTitle = language.utf8(TextId::AppTitle);
    return QString::fromUtf8(documentTitle.data(), qsizetype(documentTitle.size())) + " - " +
           fromCodePage(settings.frameTitle(), language);
}

void CMainFrame::createStatusBar(const Settings &settings) {
    // The idle text is a normal pane, so command prompts cover it only while they show.
    statusBar()->addWidget(new QLabel(QStringLiteral("TresslaRuvane - AutoCAD 2000,2000i,2002,2004, BricsCad V 5"), this), 1);
    manufacturerPane_ = new QLabel(fromCodePage(settings.currProd, language_), this);
    manufacturerPane_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Výrobce")) + 8);
    statusBar()->addPermanentWidget(manufacturerPane_);
}

} // namespace manager
