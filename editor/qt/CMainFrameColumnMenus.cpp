// The column menu and the find commands of the main window, kept apart from
// the window's other menus.

#include "CMainFrame.h"

#include "CGridoDoc.h"
#include "ColumnMenu.h"
#include "QtEditorDialogs.h"

#include <QLabel>
#include <QMenu>

namespace editor {

void CMainFrame::createColumnMenus() {
    columnMenu_ = new ColumnMenu(doc_.document().model(), doc_.ui(), dialogs_, *view_, *this);
    // The column menu comes before the help menu, the last of the bar.
    QMenu *help = menuNamed("helpMenu");
    columnMenu_->create(menuNamed("editMenu"), help ? help->menuAction() : nullptr, doc_.codePage());
    connect(columnMenu_, &ColumnMenu::message, messagePane_, &QLabel::setText);
}

} // namespace editor
