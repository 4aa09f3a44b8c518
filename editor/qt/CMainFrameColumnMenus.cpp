// The column menu and the find commands of the main window, kept apart from
// the window's other menus.

#include "CMainFrame.h"

#include "ColumnMenu.h"

#include <QLabel>
#include <QMenuBar>

namespace editor {

namespace {

QAction *menuNamed(QMenuBar *bar, const QString &title)
{
    for (QAction *action : bar->actions()) {
        if (action->menu() && action->text() == title)
            return action;
    }
    return nullptr;
}

} // namespace

void CMainFrame::createColumnMenus()
{
    columnMenu_ = new ColumnMenu(doc_, *view_, *this);
    QAction *edit = menuNamed(menuBar(), QStringLiteral("Úp&ravy"));
    // The column menu comes before the help menu, the last of the bar.
    columnMenu_->create(edit ? edit->menu() : nullptr, menuNamed(menuBar(), QStringLiteral("Nápo&věda")));
    connect(columnMenu_, &ColumnMenu::message, messagePane_, &QLabel::setText);
}

} // namespace editor
