#include "manager/app/qt/CMainFrame.h"
#include "manager/app/qt/CWVqn14App.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The main window over a settings store in a temporary folder.
class MainFrameTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir settingsDir_;

    void storeSettings(const QString &languageCode, const QString &manufacturer) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        QSettings settings("Kolbin 92", "TresslaRuvane");
        settings.clear();
        settings.setValue("Main/JazykovaVerze", languageCode);
        settings.setValue("Main/CurrProd", manufacturer);
        settings.sync();
    }

    static void saveScreenshot(QWidget &w, const QString &name) {
        const QString dir = qEnvironmentVariable("TEST_BINARY_DIR", QDir::tempPath()) + "/screenshots";
        QDir().mkpath(dir);
        w.grab().save(dir + "/" + name);
    }

private slots:
    void titleAndPanes_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::newRow("Czech build") << int(manager::Language::Cz) << "Cz"
                                     << QString::fromUtf8("Manažer projektů - TresslaRuvane [Cz]");
        QTest::newRow("English build") << int(manager::Language::En) << "En"
                                       << "Project Manager - TresslaRuvane [En]";
        QTest::newRow("no language code") << int(manager::Language::Cz) << ""
                                          << QString::fromUtf8("Manažer projektů - TresslaRuvane []");
    }

    void titleAndPanes() {
        QFETCH(int, language);
        QFETCH(QString, code);
        QFETCH(QString, title);
        storeSettings(code, QString::fromUtf8("Výrobce Ý"));
        manager::CWVqn14App app(*qApp, manager::Language(language));
        QVERIFY(app.initInstance());
        manager::CMainFrame *frame = app.mainFrame();
        QVERIFY(frame);
        QCOMPARE(frame->windowTitle(), title);
        QCOMPARE(frame->manufacturerPane()->text(), QString::fromUtf8("Výrobce Ý"));
        saveScreenshot(*frame, QString("manager-main-%1.png").arg(QTest::currentDataTag()).replace(' ', '-'));
    }
};

QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
