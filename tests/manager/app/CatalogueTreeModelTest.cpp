/*
 * Tests the Qt item model and the tree view that show the catalogue tree of a copied demo
 * installation, plus the picture resources they draw from. Each tree test builds a Context, which
 * wires default settings for the demo folder, a scripted UI, a Windows-1250 file layer and a
 * recording launcher into a ManagerContext and then a Catalogue. The model test attaches
 * QAbstractItemModelTester before filling, so every insertion and removal during filling,
 * expansion and later tree edits is checked against Qt's model rules. The view test checks that
 * expansion loads a job only once and that the widget's current index and the tree's selection
 * follow each other both ways.
 */
#include "manager/app/qt/CatalogueTreeModel.h"
#include "manager/app/qt/CWVqn14View.h"
#include "manager/app/qt/CatalogueImages.h"
#include "manager/catalogue/Catalogue.h"
#include "manager/catalogue/CatalogueFilling.h"
#include "platform/Fs.h"
#include "platform/testing/RecordingLauncher.h"
#include "platform/testing/ScriptedUi.h"

#include "DemoInstallation.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QTest>

#include <memory>

namespace {

// The decoration role carries a QPixmap. Converting it to QImage lets QCOMPARE check two pictures
// pixel by pixel.
QImage imageOf(const QVariant &decoration) {
    return decoration.value<QPixmap>().toImage();
}

// Counts pixels whose alpha is above zero, as proof that a picture is not blank. For example, a
// 16x16 image passes the later checks only if more than 12 of its 256 pixels are visible.
int opaquePixels(const QPixmap &pixmap) {
    const QImage image = pixmap.toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

} // namespace

// The item model and the view over the catalogue tree of the demo installation.
class CatalogueTreeModelTest : public QObject {
    Q_OBJECT

private:
    // Members are built in declaration order, so the demo copy exists before the constructor body
    // reads its folder. They are destroyed in reverse, so the catalogue goes before the context it
    // was made from.
    struct Context {
        DemoInstallation demo;
        manager::Settings settings;
        manager::LanguageBuild language{manager::Language::Cz};
        platform::ScriptedUi ui;
        platform::Fs fs{platform::CodePage::Windows1250};
        platform::RecordingLauncher launcher;
        std::unique_ptr<manager::ManagerContext> context;
        std::unique_ptr<manager::Catalogue> catalogue;

        // Starts from the default settings for the demo folder taken as the program folder. It
        // then forces the language code to "Cz", which is why the Czech root labels are expected
        // below.
        Context() {
            manager::SettingsEnvironment env;
            env.programFolder = demo.folder();
            settings = manager::defaultSettings(env);
            settings.languageCode = "Cz";
            context = std::make_unique<manager::ManagerContext>(settings, language, fs, ui, launcher,
                                                                demo.folder() + "/Windows");
            catalogue = std::make_unique<manager::Catalogue>(*context);
        }
    };

private slots:
    // Every image must be 16x16 and show more than 12 opaque pixels. The inner loop compares each
    // image only with the earlier ones, so each of the 253 pairs is checked once, and a failure
    // names both indices.
    void imagesAreTwentyThreeDistinctVisiblePictures() {
        const QVector<QPixmap> images = manager::catalogueImages();
        QCOMPARE(images.size(), 23);
        for (int i = 0; i < images.size(); ++i) {
            QCOMPARE(images[i].size(), QSize(16, 16));
            QVERIFY2(opaquePixels(images[i]) > 12, qPrintable(QString::number(i)));
            for (int j = 0; j < i; ++j)
                QVERIFY2(images[i].toImage() != images[j].toImage(),
                         qPrintable(QString("%1 = %2").arg(i).arg(j)));
        }
    }

    // The toolbar pictures and the program icon come from the resources too.
    void toolbarAndProgramPicturesAreLoaded() {
        using manager::ToolbarImage;
        // Each toolbar picture, rendered at 16x16, must be visible. A failure reports the enum's
        // integer value.
        for (ToolbarImage image : {ToolbarImage::New, ToolbarImage::Open, ToolbarImage::Cut,
                                   ToolbarImage::Copy, ToolbarImage::Paste, ToolbarImage::Help}) {
            const QPixmap picture = manager::toolbarIcon(image).pixmap(16, 16);
            QCOMPARE(picture.size(), QSize(16, 16));
            QVERIFY2(opaquePixels(picture) > 12, qPrintable(QString::number(int(image))));
        }
        // At each size the program icon must be exactly that square and more than half opaque. At
        // 32, for example, it needs over 512 of its 1024 pixels.
        for (int size : {16, 32, 48, 64, 72}) {
            const QPixmap icon = manager::managerIconPixmap(size);
            QCOMPARE(icon.size(), QSize(size, size));
            QVERIFY(opaquePixels(icon) > size * size / 2);
        }
        // The QIcon itself offers four sizes. The single-image accessor must return the same
        // picture as the list entry at that image's index.
        QCOMPARE(manager::managerIcon().availableSizes().size(), 4);
        QCOMPARE(manager::catalogueImage(manager::Image::Drawing).toImage(),
                 manager::catalogueImages()[int(manager::Image::Drawing)].toImage());
    }

    void modelFollowsFillingExpansionAndRemoval() {
        Context c;
        QVERIFY2(c.demo.ready(), "build the demo installation first");
        manager::CatalogueTreeModel model(c.catalogue->tree(), c.catalogue->context().codePage());
        // Attached before filling, so the tester also sees the rows inserted by fillCatalogueTree
        // and the later removal.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(manager::fillCatalogueTree(*c.catalogue));
        // Filling the demo must not raise any message through the scripted UI.
        QVERIFY(c.ui.messages().empty());

        QCOMPARE(model.rowCount(), 3);
        const QStringList roots = {model.index(0, 0).data().toString(), model.index(1, 0).data().toString(),
                                   model.index(2, 0).data().toString()};
        QCOMPARE(roots, (QStringList{QString::fromUtf8("Seznam akcí"), QString::fromUtf8("Databáze systému"),
                                     QString::fromUtf8("Prototypové legendy")}));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(imageOf(model.index(row, 0).data(Qt::DecorationRole)),
                     manager::catalogueImage(manager::Image::Roots).toImage());

        // The first child of the jobs root is the demo job A12.
        const QModelIndex job = model.index(0, 0, model.index(0, 0));
        QVERIFY(job.isValid());
        QVERIFY(job.data().toString().startsWith("A12"));
        QCOMPARE(imageOf(job.data(Qt::DecorationRole)),
                 manager::catalogueImage(manager::Image::Job).toImage());
        // nodeAt maps the index back to the tree node, so the node level can be checked on the
        // catalogue side.
        QCOMPARE(manager::nodeLevel(c.catalogue->tree(), model.nodeAt(job)), manager::NodeLevel::Job);
        // The unloaded job shows its placeholder, so it has an expand arrow.
        QCOMPARE(model.rowCount(job), 1);
        QCOMPARE(model.index(0, 0, job).data().toString(), QString::fromUtf8("Seznam projektů"));

        // Loading the job replaces its single placeholder row with the two project rows.
        manager::expandNode(*c.catalogue, model.nodeAt(job));
        QCOMPARE(model.rowCount(job), 2);
        const QModelIndex project = model.index(0, 0, job);
        QVERIFY(project.data().toString().contains(QString::fromUtf8("1) Ústřední vytápění")));
        QCOMPARE(imageOf(project.data(Qt::DecorationRole)),
                 manager::catalogueImage(manager::Image::Project).toImage());
        QCOMPARE(manager::nodeLevel(c.catalogue->tree(), model.nodeAt(project)), manager::NodeLevel::Project);
        // A loaded project already lists its documents; its first child has the Document level.
        QVERIFY(model.rowCount(project) >= 2);
        QCOMPARE(manager::nodeLevel(c.catalogue->tree(), model.nodeAt(model.index(0, 0, project))),
                 manager::NodeLevel::Document);

        const QModelIndex legends = model.index(2, 0);
        // The third root, prototype legends, holds five legend templates.
        QCOMPARE(model.rowCount(legends), 5);
        QCOMPARE(manager::nodeLevel(c.catalogue->tree(), model.nodeAt(model.index(0, 0, legends))),
                 manager::NodeLevel::LegendTemplate);

        // Changes made by operations reach the model: a new image, a removed project.
        c.catalogue->tree().setImage(model.nodeAt(project), manager::Image::MissingFile);
        // Changing the image in the tree alone must change the decoration that the still-valid
        // index returns.
        QCOMPARE(imageOf(project.data(Qt::DecorationRole)),
                 manager::catalogueImage(manager::Image::MissingFile).toImage());
        // Removing the first project leaves one row under the job, and that row is the second
        // project.
        c.catalogue->tree().remove(model.nodeAt(project));
        QCOMPARE(model.rowCount(job), 1);
        QVERIFY(
            model.index(0, 0, job).data().toString().contains(QString::fromUtf8("2) Zdravotní instalace")));
    }

    void expandingAJobInTheViewLoadsItOnce() {
        Context c;
        QVERIFY(c.demo.ready());
        // The view is built over the catalogue. initialUpdate fills it, and the jobs root comes
        // already expanded.
        manager::CWVqn14View view(*c.catalogue);
        view.resize(400, 500);
        view.initialUpdate();
        view.show();
        QAbstractItemModel *model = view.model();
        const QModelIndex jobs = model->index(0, 0);
        QVERIFY(view.isExpanded(jobs));
        const QModelIndex job = model->index(0, 0, jobs);
        view.expand(job);
        QVERIFY(view.isExpanded(job));
        QCOMPARE(model->rowCount(job), 2);
        // A collapse followed by a second expand must keep exactly two rows: the job is neither
        // reloaded nor given its placeholder again.
        view.collapse(job);
        view.expand(job);
        QCOMPARE(model->rowCount(job), 2); // not loaded again
        QVERIFY(view.isExpanded(job));

        // Selection in the widget is the tree's selection, and back.
        view.setCurrentIndex(model->index(1, 0, job));
        // An index's internalId is the NodeId. Setting the current index selects that node in the
        // tree, and selecting in the tree moves the current index.
        QCOMPARE(c.catalogue->tree().selected(), manager::NodeId(model->index(1, 0, job).internalId()));
        c.catalogue->tree().select(manager::NodeId(jobs.internalId()));
        QCOMPARE(view.currentIndex(), jobs);
    }
};

// QTEST_MAIN creates the application object that pixmaps and widgets need, then runs every private
// slot.
QTEST_MAIN(CatalogueTreeModelTest)
#include "CatalogueTreeModelTest.moc"
