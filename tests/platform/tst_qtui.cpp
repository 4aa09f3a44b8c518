/*
 * Qt Test cases that drive the real modal widgets QtUi and QtProgress open, and check both what
 * those widgets showed and what the calls return. Each test arms onNextModal before making the
 * blocking call. That call runs the widget's own event loop, so the polling timer fires inside it.
 * The handler records the widget's title, text, filters, icon or buttons, then clicks, escapes,
 * accepts or rejects it so the call returns. Inputs are Windows-1250 byte strings, so results are
 * compared after decoding, or after converting back with toCodePage.
 */
#include "platform/qt/QtProgress.h"
#include "platform/qt/QtUi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace platform;

// Registering these enums lets QTest::addColumn and QFETCH carry them as columns of data-driven
// rows.
Q_DECLARE_METATYPE(platform::MessageIcon)
Q_DECLARE_METATYPE(platform::MessageButtons)
Q_DECLARE_METATYPE(platform::Answer)

namespace {

// Runs `handle` on the next modal widget of type W once it is shown, giving
// up after a deadline so an unexpected box cannot hang the test.
template <typename W> void onNextModal(std::function<void(W *)> handle, int timeoutMs = 5000) {
    // Parenting to qApp keeps the timer alive after this function returns; it deletes itself with
    // deleteLater once it stops.
    auto *timer = new QTimer(qApp);
    const QDeadlineTimer deadline(timeoutMs);
    // On every tick it keeps waiting while no modal widget of type W is active and the deadline
    // has not passed. When either condition ends, it stops for good. If the deadline expired
    // first, the handler is never called.
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto *widget = qobject_cast<W *>(QApplication::activeModalWidget());
        if (!widget && !deadline.hasExpired()) return;
        timer->stop();
        timer->deleteLater();
        if (widget) handle(widget);
    });
    timer->start(10);
}

} // namespace

class TestQtUi : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a platform icon and button set with the QMessageBox icon and standard buttons
    // expected, the button to click, and the Answer that click must map to. For example,
    // "question, yes/no" expects Yes|No, clicks No, and expects Answer::No.
    void messageBoxShowsWhatWasAskedAndMapsTheAnswer_data() {
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<int>("qtIcon");
        QTest::addColumn<int>("qtButtons");
        QTest::addColumn<int>("click");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("stop, ok") << MessageIcon::Stop << MessageButtons::Ok << int(QMessageBox::Critical)
                                  << int(QMessageBox::Ok) << int(QMessageBox::Ok) << Answer::Ok;
        QTest::newRow("question, yes/no")
            << MessageIcon::Question << MessageButtons::YesNo << int(QMessageBox::Question)
            << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No) << Answer::No;
        QTest::newRow("exclamation, yes/no/cancel")
            << MessageIcon::Exclamation << MessageButtons::YesNoCancel << int(QMessageBox::Warning)
            << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) << int(QMessageBox::Yes)
            << Answer::Yes;
        QTest::newRow("information, ok/cancel")
            << MessageIcon::Information << MessageButtons::OkCancel << int(QMessageBox::Information)
            << int(QMessageBox::Ok | QMessageBox::Cancel) << int(QMessageBox::Cancel) << Answer::Cancel;
        QTest::newRow("none") << MessageIcon::None << MessageButtons::Ok << int(QMessageBox::NoIcon)
                              << int(QMessageBox::Ok) << int(QMessageBox::Ok) << Answer::Ok;
    }

    void messageBoxShowsWhatWasAskedAndMapsTheAnswer() {
        QFETCH(MessageIcon, icon);
        QFETCH(MessageButtons, buttons);
        QFETCH(int, qtIcon);
        QFETCH(int, qtButtons);
        QFETCH(int, click);
        QFETCH(Answer, answer);

        QString title, text;
        int seenIcon = -1, seenButtons = -1, seenFormat = -1;
        // This must be armed before message(), because message() blocks in the box's own event
        // loop until the handler clicks the row's button.
        onNextModal<QMessageBox>([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            seenIcon = box->icon();
            seenButtons = int(box->standardButtons());
            // The format is recorded so the test can require plain text, which means the <b>
            // markup in the message must appear literally rather than be rendered.
            seenFormat = box->textFormat();
            QTest::mouseClick(box->button(QMessageBox::StandardButton(click)), Qt::LeftButton);
        });
        QtUi ui(CodePage::Windows1250);
        // Title and text are passed as Windows-1250 bytes, and the check of the text expects them
        // decoded with that code page.
        const Answer got = ui.message("Tressla dotaz !", "Smazat <b>\x8Elu\x9D</b>?", icon, buttons);

        QCOMPARE(got, answer);
        QCOMPARE(title, QString("Tressla dotaz !"));
        QCOMPARE(text, QString::fromUtf8("Smazat <b>Žluť</b>?"));
        QCOMPARE(seenIcon, qtIcon);
        QCOMPARE(seenButtons, qtButtons);
        QCOMPARE(seenFormat, int(Qt::PlainText));
    }

    void closingAYesNoBoxAnswersNo() {
        // Pressing Escape on a Yes/No box must count as No, so askYesNo returns false.
        onNextModal<QMessageBox>([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
        QtUi ui(CodePage::Windows1250);
        QVERIFY(!ui.askYesNo("t", "q"));
    }

    void openDialogTakesWindowsFilterAndGivesCodePagePath() {
        QTemporaryDir folder;
        // A real file is created so the open dialog has an existing file to select.
        QFile(folder.filePath("Žluť.DBF")).open(QIODevice::WriteOnly);
        QStringList filters;
        QString title;
        onNextModal<QFileDialog>([&](QFileDialog *dialog) {
            filters = dialog->nameFilters();
            title = dialog->windowTitle();
            dialog->selectFile(folder.filePath("Žluť.DBF"));
            static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept checks the name
        });
        QtUi ui(CodePage::Windows1250);
        // The filter uses the pipe-separated "label|pattern|...||" form. The dialog must list each
        // label, without its trailing space, as a name filter. The start folder and the returned
        // path both travel as code-page bytes.
        const auto chosen =
            ui.openFileName({"Vyberte soubor",
                             "Soubory rozpo\xE8t\xF9 (*.dbf) |*.dbf|V\x9A"
                             "e (*.*) |*.*||",
                             toCodePage(folder.path().toStdString(), CodePage::Windows1250), "dbf"});

        QCOMPARE(title, QString("Vyberte soubor"));
        QCOMPARE(filters, QStringList({QString::fromUtf8("Soubory rozpočtů (*.dbf)"),
                                       QString::fromUtf8("Vše (*.*)")}));
        QVERIFY(chosen.has_value());
        QCOMPARE(*chosen, toCodePage(folder.filePath("Žluť.DBF").toStdString(), CodePage::Windows1250));
    }

    void cancelledDialogGivesNothing() {
        // Rejecting the dialog makes pickFolder return an empty optional.
        onNextModal<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
        QtUi ui(CodePage::Windows1250);
        QVERIFY(!ui.pickFolder("Archiv", "/").has_value());
    }

    void waitCursorNests() {
        QtUi ui(CodePage::Windows1250);
        ui.beginWait();
        ui.beginWait();
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Waits nest, so the wait cursor stays until the last endWait. An extra endWait leaves the
        // depth at zero instead of going negative.
        ui.endWait();
        QVERIFY(QApplication::overrideCursor());
        ui.endWait();
        QVERIFY(!QApplication::overrideCursor());
        ui.endWait(); // unbalanced: ignored
        QCOMPARE(ui.waitDepth(), 0);
    }

    // Long work started from a modeless window (a find window) shows its
    // progress over that window after half a second, modal to the whole
    // program, so the find window cannot start a second search inside the
    // first; the main window knows work is running until it ends.
    void progressShowsOverTheActiveWindowModalToAll() {
        QWidget main;
        main.show();
        // The modeless child is made the active window, so progress has a window other than main
        // to attach to.
        QDialog find(&main);
        find.setModal(false);
        find.show();
        find.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&find));
        // The UI is parented to main, which is why the progress dialog is searched for among
        // main's descendants by object name.
        QtUi ui(CodePage::Windows1250, &main);
        std::unique_ptr<Progress> progress = ui.beginProgress("Hled\xe1n\xed");
        QVERIFY(QtProgress::isWorkRunning());

        QProgressDialog *dialog = nullptr;
        QElapsedTimer waited;
        waited.start();
        // Each advance returns true while not cancelled. The loop polls until the dialog appears
        // or 5 s pass, and the dialog must not appear before kShowAfterMs.
        while (!dialog && waited.elapsed() < 5000) {
            QVERIFY(progress->advance(1, 10));
            QTest::qSleep(20);
            dialog = main.findChild<QProgressDialog *>(QStringLiteral("progressDialog"));
        }
        QVERIFY(dialog);
        QVERIFY(waited.elapsed() >= QtProgress::kShowAfterMs);
        // The dialog sits over the active find window rather than main.
        QCOMPARE(dialog->parentWidget(), &find);
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QCOMPARE(dialog->labelText(), QStringLiteral("Hled\u00e1n\u00ed"));

        // After a cancel, the next advance must report false.
        dialog->cancel();
        QTest::qSleep(60);
        QVERIFY(!progress->advance(2, 10));
        // Destroying the Progress ends the work, so isWorkRunning must turn false.
        progress.reset();
        QVERIFY(!QtProgress::isWorkRunning());
    }
};

// QTEST_MAIN creates the QApplication that these widget tests need and runs every private slot as
// a test.
QTEST_MAIN(TestQtUi)
#include "tst_qtui.moc"
