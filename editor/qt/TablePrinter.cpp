#include "TablePrinter.h"

#include "editor/core/PrintRun.h"
#include "editor/core/TableModel.h"
#include "platform/qt/QtCodePage.h"

#include <QFile>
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

CharacterCell measure(const QFont &font, QPaintDevice *device) {
    const QFontMetrics metrics(font, device);
    return {std::max(1, metrics.horizontalAdvance(QStringLiteral("Á"))), std::max(1, metrics.height())};
}

} // namespace

// Paints the lines of a print run on the printer: each page from the top
// margin down, one line per character cell height.
class TablePrinter::PainterSink : public PrintRun::Sink {
public:
    PainterSink(QPainter &painter, QPrinter &printer, const EditorSettings &settings, platform::CodePage cp)
        : painter_(painter), printer_(printer), settings_(settings), cp_(cp) {
        painter_.setFont(printFont());
        cell_ = measure(painter_.font(), painter_.device());
        ascent_ = QFontMetrics(painter_.font(), painter_.device()).ascent();
    }

    void beginPage(int) override {
        if (pages_++ > 0) printer_.newPage();
        y_ = settings_.pointsUp;
    }

    void printLine(std::string_view line) override {
        // Lines run past the right margin when they are longer than the
        // page: the column dialog's two widths let the user avoid that.
        painter_.drawText(settings_.pointsLeft, y_ + ascent_, platform::toQString(line, cp_));
        y_ += cell_.height;
    }

private:
    QPainter &painter_;
    QPrinter &printer_;
    const EditorSettings &settings_;
    platform::CodePage cp_;
    CharacterCell cell_{1, 1};
    int ascent_ = 0;
    int pages_ = 0;
    int y_ = 0;
};

TablePrinter::TablePrinter(const TableModel &model, const EditorSettings &settings, platform::CodePage cp,
                           platform::Ui &ui)
    : model_(model), settings_(settings), cp_(cp), ui_(ui) {}

QFont TablePrinter::printFont() {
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

PageLayout TablePrinter::layoutFor(QPrinter &printer) const {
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

bool TablePrinter::print(QPrinter &printer) {
    cancelled_ = false;
    // The margins are the table's own: pixels from the paper's edge.
    printer.setFullPage(true);
    const bool samePaper = jobPaper_ == QSize(printer.width(), printer.height());
    const PageLayout layout = job_ && samePaper ? *job_ : layoutFor(printer);
    if (!layout.isPrintable()) return false;
    int first = 1;
    int last = layout.pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(first, printer.fromPage());
        last = std::min(last, printer.toPage());
    }
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    PainterSink sink(painter, printer, settings_, cp_);
    cancelled_ = !PrintRun(model_, showProgress_ ? &ui_ : nullptr).print(layout, columns_, first, last, sink);
    if (cancelled_) printer.abort();
    painter.end();
    // A file printed to would hold only the pages before the cancel.
    if (cancelled_ && !printer.outputFileName().isEmpty()) QFile::remove(printer.outputFileName());
    return !cancelled_;
}

} // namespace editor
