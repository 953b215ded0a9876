// The real file dialogs, driven as a user drives them while they are open.
#include "ModalDriver.h"
#include "app/TQtDialogs.h"
#include "window/Texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

namespace {

// The user puts a name in the dialog's file name field and presses Enter.
void TypeNameAndEnter(QWidget* dialog, const QString& name)
{
    // The lambda holds its own copy of the name, so it does not depend on the caller's string when
    // it runs.
    TModalDriver::Later(dialog, [dialog, name] {
        // This is the object name Qt gives the field in its own file dialog. A platform dialog has
        // no such child, which is why init() skips there.
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // At once: typed key by key, each prefix would move the dialog's list selection.
        field->setText(name);
        QTest::keyClick(field, Qt::Key_Return);
    });
}

// Reads the names the dialog shows at this moment. The result is empty when the dialog has no such
// view or the folder has not been read yet.
QStringList ListedNames(QFileDialog* dialog)
{
    // The model can hold more than the shown folder, so the rows are counted and fetched below the
    // view's root index. A null view ends the loop before it is used.
    auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    QStringList names;
    for (int row = 0; view && row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    // The sort puts capitals first, README before a.bin, and the expected lists in the data table
    // are written in that order.
    names.sort();
    return names;
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void saveKeepsANameInAMissingFolderOpen();
    void filterListsItsFiles_data();
    void filterListsItsFiles();
};

// Where the platform shows a file dialog of its own (the windows platform does), there is none of
// Qt's widgets to drive, and the platform's dialog checks the folder itself.
void TestDialogs::init()
{
    // The theme can be null, so it is tested before it is asked. A skip in init() keeps the test
    // body from running.
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    if (theme && theme->usePlatformNativeDialog(QPlatformTheme::FileDialog))
        QSKIP("the platform shows its own file dialog, which no test drives");
}

// As the platform's own dialog does: the dialog says so and stays open for another name.
void TestDialogs::saveKeepsANameInAMissingFolderOpen()
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("missing/days.gdw"));
    const QString kept = folder.filePath(QStringLiteral("days.gdw"));
    QString warning;
    bool stayedOpen = false;
    // The steps stand in the order the user meets the windows: file dialog, warning, file dialog
    // again. Each returns false for a window it is not meant for and true once it has dealt with
    // its own.
    TModalDriver driver({[&](QWidget* modal) {
                             if (!qobject_cast<QFileDialog*>(modal))
                                 return false;
                             TypeNameAndEnter(modal, missing);
                             return true;
                         },
                         [&](QWidget* modal) {
                             auto* box = qobject_cast<QMessageBox*>(modal);
                             if (!box)
                                 return false;
                             warning = box->text();
                             // The warning must belong to a file dialog that is still on screen.
                             // The cast gives null for a missing parent too, so isVisible() is not
                             // reached then.
                             stayedOpen = qobject_cast<QFileDialog*>(box->parentWidget())
                                          && box->parentWidget()->isVisible();
                             // Text and parent are noted before this, because the click closes the
                             // box.
                             TModalDriver::Later(box, [box] { box->button(QMessageBox::Ok)->click(); });
                             return true;
                         },
                         [&](QWidget* modal) {
                             if (!qobject_cast<QFileDialog*>(modal))
                                 return false;
                             TypeNameAndEnter(modal, kept);
                             return true;
                         }});
    TQtDialogs dialogs;
    // The struct carries data both ways: FileName goes in as first.gdw and holds the accepted name
    // after the call.
    TFileDialog dialog{texts::kPatternSaveTitle, folder.filePath(QStringLiteral("first.gdw")), QStringLiteral("GDW"),
                       QStringLiteral("Config file (*.gdw)|*.gdw"), true};
    // The call returns only when the dialog has closed, so the driver has to be set up before it.
    QVERIFY(dialogs.ExecuteSave(nullptr, dialog));
    QVERIFY(driver.Finished());
    QVERIFY(stayedOpen);
    QVERIFY2(warning.contains(QDir::toNativeSeparators(missing)), qPrintable(warning));
    QCOMPARE(dialog.FileName, QDir::toNativeSeparators(kept));
}

void TestDialogs::filterListsItsFiles_data()
{
    // The filter column is the number of steps down from the first entry of the file type box: 0
    // keeps the first, 1 takes the second.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("bin file") << 0 << "bin file (*.bin)" << QStringList{"a.bin"};
    // Names without an extension too.
    QTest::newRow("all file") << 1 << "all file (*.*)" << QStringList{"README", "a.bin", "notes.txt"};
}

void TestDialogs::filterListsItsFiles()
{
    QFETCH(int, filter);
    QFETCH(QString, shown);
    QFETCH(QStringList, names);

    QTemporaryDir folder;
    // One file matches *.bin and two do not, so the two rows of the table must give different
    // lists.
    for (const QStringList created{"a.bin", "README", "notes.txt"}; const QString& name : created) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QString offered;
    QStringList listed;
    QElapsedTimer waited;
    TModalDriver driver({[&](QWidget* modal) {
                             auto* combo = modal->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                             if (!qobject_cast<QFileDialog*>(modal) || !combo)
                                 return false;
                             // The filter is chosen by key, as a user would: for filter 1 a single
                             // Down moves from the bin entry to the all entry.
                             for (int i = 0; i < filter; ++i)
                                 QTest::keyClick(combo, Qt::Key_Down);
                             offered = combo->currentText();
                             // Started after the choice, so the time limit in the next step covers
                             // only the reading of the folder.
                             waited.start();
                             return true;
                         },
                         [&](QWidget* modal) {
                             auto* dialog = qobject_cast<QFileDialog*>(modal);
                             // The list is read anew on each try until it matches or five seconds
                             // have passed. After that the last list is kept and the dialog is
                             // closed all the same, so the comparison at the end shows the
                             // difference instead of the test hanging.
                             listed = ListedNames(dialog);
                             // The folder is read in the background.
                             if (listed != names && waited.elapsed() < 5000)
                                 return false;
                             TModalDriver::Later(dialog, [dialog] { dialog->reject(); });
                             return true;
                         }});
    TQtDialogs dialogs;
    TFileDialog dialog{texts::kCodeFileTitle, folder.filePath(QStringLiteral("kalivo_code_018.bin")),
                       QStringLiteral("bin"), texts::kCodeFileFilter, false};
    // The driver rejects the dialog, so the call must report that nothing was chosen.
    QVERIFY(!dialogs.ExecuteOpen(nullptr, dialog));
    QVERIFY(driver.Finished());
    QCOMPARE(offered, shown);
    QCOMPARE(listed, names);
}

QTEST_MAIN(TestDialogs)
#include "tst_Dialogs.moc"
