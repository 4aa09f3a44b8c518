#include "TablePrinter.h"

#include "editor/core/TableModel.h"
#include "platform/qt/QtCodePage.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace editor {

namespace {

struct CharacterCell {
    int width;
    int height;
};

CharacterCell measure(const QFont &font, QPaintDevice *device)
{
    const QFontMetrics metrics(font, device);
    return {std::max(1, metrics.horizontalAdvance(QStringLiteral("Á"))), std::max(1, metrics.height())};
}

} // namespace

TablePrinter::TablePrinter(const TableModel &model, const EditorSettings &settings, platform::CodePage cp)
    : model_(model), settings_(settings), cp_(cp)
{
}

QFont TablePrinter::printFont()
{
    // The size is not the program's to choose: like a font asked for without
    // a height, it is the system's default for fixed-pitch text. Courier New
    // where installed; otherwise the system's fixed-pitch family (DejaVu
    // Sans Mono on Linux), which has the Czech letters.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontDatabase::families().contains(QStringLiteral("Courier New")))
        font.setFamily(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    font.setFixedPitch(true);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

PageLayout TablePrinter::layoutFor(QPrinter &printer) const
{
    const CharacterCell cell = measure(printFont(), &printer);
    const PageLayout::Margins margins{settings_.pointsLeft, settings_.pointsUp, settings_.pointsRight,
                                      settings_.pointsBottom};
    return PageLayout(printer.width(), printer.height(), cell.width, cell.height, margins, model_.rowCount());
}

PageLayout TablePrinter::beginJob(QPrinter &printer) {
    printer.setFullPage(true);
    job_ = layoutFor(printer);
    jobPaper_ = QSize(printer.width(), printer.height());
    return *job_;
}

bool TablePrinter::print(QPrinter &printer) const
{
    // The margins are the table's own: pixels from the paper's edge.
    printer.setFullPage(true);
    const bool samePaper = jobPaper_ == QSize(printer.width(), printer.height());
    const PageLayout layout = job_ && samePaper ? *job_ : layoutFor(printer);
    if (!layout.isPrintable())
        return false;
    int first = 1;
    int last = layout.pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(first, printer.fromPage());
        last = std::min(last, printer.toPage());
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int page = first; page <= last; ++page) {
        if (page > first)
            printer.newPage();
        printPage(painter, layout, page);
    }
    painter.end();
    return true;
}

void TablePrinter::printPage(QPainter &painter, const PageLayout &layout, int page) const
{
    painter.setFont(printFont());
    const CharacterCell cell = measure(painter.font(), painter.device());
    const int x = settings_.pointsLeft;
    int y = settings_.pointsUp;
    const int ascent = QFontMetrics(painter.font(), painter.device()).ascent();
    // Lines run past the right margin when they are longer than the page:
    // the column dialog's two widths let the user avoid that.
    painter.drawText(x, y + ascent, platform::toQString(PageLayout::headingLine(model_, columns_), cp_));
    y += cell.height;
    for (int row = layout.firstRow(page); row <= layout.lastRow(page); ++row) {
        painter.drawText(x, y + ascent, platform::toQString(PageLayout::rowLine(model_, row, columns_), cp_));
        y += cell.height;
    }
}

} // namespace editor
