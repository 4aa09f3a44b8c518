// The validator both programs put on their line edits: a character the code
// page cannot hold is refused where it is typed.

#include "platform/qt/CodePageValidator.h"

#include <QTest>

using platform::CodePage;

// QTest runs refusesCharactersOutsideTheCodePage once for each row that its _data slot adds,
// binding the columns by name through QFETCH.
class CodePageValidatorTest : public QObject {
    Q_OBJECT

private slots:
    void refusesCharactersOutsideTheCodePage_data();
    void refusesCharactersOutsideTheCodePage();
    void followsAChangedCodePage();
};

void CodePageValidatorTest::refusesCharactersOutsideTheCodePage_data() {
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // The code page goes into the table as an int, because the column is declared as int, and is
    // cast back to CodePage in the test slot.
    const int central = int(CodePage::Windows1250);
    const int western = int(CodePage::Windows1252);
    QTest::newRow("ascii") << central << QStringLiteral("Trubka 20 mm") << true;
    QTest::newRow("czech") << central << QStringLiteral("Příliš žluťoučký kůň ĎŤŇ") << true;
    QTest::newRow("euro sign") << central << QStringLiteral("10 €") << true;
    QTest::newRow("spanish n") << central << QStringLiteral("año") << false;
    QTest::newRow("chinese") << central << QStringLiteral("管") << false;
    QTest::newRow("emoji") << central << QStringLiteral("ok 🙂") << false;
    // A null QString must count as Acceptable, so an empty edit is not refused.
    QTest::newRow("empty") << central << QString() << true;
    QTest::newRow("western letters") << western << QStringLiteral("crèche Søren año") << true;
    QTest::newRow("czech in western") << western << QStringLiteral("kůň") << false;
}

void CodePageValidatorTest::refusesCharactersOutsideTheCodePage() {
    QFETCH(int, codePage);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    const platform::CodePageValidator validator(static_cast<CodePage>(codePage));
    // validate takes the cursor position by reference; its value after the call is not checked
    // here.
    int position = 0;
    QCOMPARE(validator.validate(text, position) == QValidator::Acceptable, accepted);
}

// A table of another code page changes what the cell editor takes.
void CodePageValidatorTest::followsAChangedCodePage() {
    // The validator is not const because setCodePage changes it. The same text is checked before
    // and after, so only the code page differs between the two results.
    platform::CodePageValidator validator(CodePage::Windows1250);
    QString text = QStringLiteral("ø");
    int position = 0;
    QCOMPARE(validator.validate(text, position), QValidator::Invalid);
    validator.setCodePage(CodePage::Windows1252);
    QCOMPARE(validator.codePage(), CodePage::Windows1252);
    QCOMPARE(validator.validate(text, position), QValidator::Acceptable);
}

QTEST_GUILESS_MAIN(CodePageValidatorTest)
#include "tst_codepagevalidator.moc"
