// The pattern files alone with the two documents, on a window of their own: no editor area and no
// main window take part in saving, loading and refusing a file.
#include "FakeDialogs.h"
#include "document/TPatternDocument.h"
#include "window/patterns/TPatternFiles.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using kalivo::TLcdMatrix;

// The two documents and the pattern files on one window, with the state they read and write.
struct TFilesAlone {
    TFilesAlone()
        : Days(DayKind()), Digits(DigitKind()),
          Files({&Window, Dialogs, DayFile, DigitFile, OpenDialog, SaveDialog, Days, Digits})
    {
        Files.AddDayButtons(&Window);
        Files.AddFileLabel(&Window);
        Files.AddDigitButtons(&Window);
    }

    TPatternDocument& Document(bool digits) { return digits ? Digits : Days; }
    QPushButton* Save(bool digits) const { return digits ? Files.BtSaveBig() : Files.BtSave(); }
    QPushButton* Load(bool digits) const { return digits ? Files.BtLoadBig() : Files.BtLoad(); }

    QTemporaryDir Folder;
    QWidget Window;
    TFakeDialogs Dialogs;
    QString DayFile;
    QString DigitFile;
    TFileDialog OpenDialog;
    TFileDialog SaveDialog;
    TPatternDocument Days;
    TPatternDocument Digits;
    TPatternFiles Files;
};

// Every pattern of the document with dots of its own.
void Draw(TPatternDocument& document)
{
    for (int i = 0; i < document.Count(); ++i) {
        document.Select(i);
        document.Toggle(i % document.Kind().Columns, i % document.Kind().Rows);
    }
}

} // namespace

class TestPatternFilesAlone : public QObject {
    Q_OBJECT
private slots:
    void saveThenLoadGivesBackTheDocument_data();
    void saveThenLoadGivesBackTheDocument();
    void loadRefusesTheOtherKindAndKeepsTheDocument_data();
    void loadRefusesTheOtherKindAndKeepsTheDocument();
};

void TestPatternFilesAlone::saveThenLoadGivesBackTheDocument_data()
{
    QTest::addColumn<bool>("digits");
    QTest::newRow("days") << false;
    QTest::newRow("digits") << true;
}

void TestPatternFilesAlone::saveThenLoadGivesBackTheDocument()
{
    QFETCH(bool, digits);
    TFilesAlone alone;
    TPatternDocument& document = alone.Document(digits);
    Draw(document);
    const std::vector<TLcdMatrix> drawn = document.Patterns();
    QVERIFY(document.Dirty());
    const QString path = alone.Folder.filePath(digits ? QStringLiteral("round.gbd") : QStringLiteral("round.gdw"));
    alone.Dialogs.FileAnswers = {path, path};
    QTest::mouseClick(alone.Save(digits), Qt::LeftButton);
    QVERIFY(!document.Dirty());
    QCOMPARE(alone.Dialogs.FileDialogs.back().DefaultExt, document.Kind().DefaultExt);

    document.Clear();
    QTest::mouseClick(alone.Load(digits), Qt::LeftButton);
    QCOMPARE(document.Patterns(), drawn);
    QCOMPARE(document.Selected(), 0);
    QVERIFY(!document.Dirty());
    // The other document took no part.
    QCOMPARE(alone.Document(!digits).History().count(), 0);
    QCOMPARE(alone.Files.LbFile()->text(),
             digits ? QStringLiteral("File: ") + QDir::toNativeSeparators(path) : QStringLiteral("File : [Wristapp]"));
}

void TestPatternFilesAlone::loadRefusesTheOtherKindAndKeepsTheDocument_data()
{
    saveThenLoadGivesBackTheDocument_data();
}

void TestPatternFilesAlone::loadRefusesTheOtherKindAndKeepsTheDocument()
{
    QFETCH(bool, digits);
    TFilesAlone alone;
    // A file of the other kind, saved from the other document.
    TPatternDocument& other = alone.Document(!digits);
    Draw(other);
    const QString path = alone.Folder.filePath(QStringLiteral("other"));
    alone.Dialogs.FileAnswers = {path, path};
    QTest::mouseClick(alone.Save(!digits), Qt::LeftButton);

    TPatternDocument& document = alone.Document(digits);
    Draw(document);
    const std::vector<TLcdMatrix> drawn = document.Patterns();
    QTest::mouseClick(alone.Load(digits), Qt::LeftButton);
    QCOMPARE(document.Patterns(), drawn);
    QVERIFY(document.Dirty());
    QCOMPARE(alone.Dialogs.Informations.size(), 1);
    QVERIFY(alone.Dialogs.Informations.front().contains(QStringLiteral(", not a ")));
}

QTEST_MAIN(TestPatternFilesAlone)
#include "tst_PatternFilesAlone.moc"
