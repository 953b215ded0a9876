// The wristapp area alone with the two documents and the letter fields, on a page of its own:
// reading the wristapp fills the documents, and Write patches what they hold.
#include "FakeDialogs.h"
#include "document/TPatternDocument.h"
#include "tools/SampleSet.h"
#include "window/PathText.h"
#include "window/letters/TLetterFields.h"
#include "window/wristapp/TWristappArea.h"
#include "wristapp/FileIo.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using kalivo::TLcdMatrix;

// A sample set with its wristapp in a folder, and the area that reads and writes it.
struct TAreaAlone {
    // Members are built in declaration order, whatever the list here says: Folder before the path
    // taken from it, and Page, the documents and Letters before Area, which is handed them. They
    // go in reverse, so Area ends before what it was given. WristappPath is still empty when Area
    // is built and gets its value in the body. The chosen watches are fixed to watch 3, as there
    // is no watch list here.
    TAreaAlone()
        : AppDir(Folder.path() + QStringLiteral("/")), Days(DayKind()), Digits(DigitKind()),
          Letters(&Page, LetterJD, LetterWN),
          Area(&Page, {&Page, Dialogs, AppDir, WristappPath, WristappFound, OpenDialog, Days, Digits, Letters,
                       [] { return std::vector<int>{3}; }, [this](const QString& line) { Log << line; }})
    {
        kalivo::InstallSampleSet(ToPath(Folder.path()));
        WristappPath = AppDir + QStringLiteral("kalivo_code_018.bin");
        OpenDialog.FileName = WristappPath;
        Area.AddWriteButton(&Page);
    }

    // Reads the file anew on each call, so it shows what is on disk and not what the area or the
    // documents hold.
    [[nodiscard]] kalivo::TWristappContents Installed() const { return kalivo::ReadWristapp(ToPath(WristappPath)); }

    QTemporaryDir Folder;
    QString AppDir;
    QString WristappPath;
    bool WristappFound = false;
    TFileDialog OpenDialog;
    QString LetterJD = QStringLiteral("D");
    QString LetterWN = QStringLiteral("W");
    QStringList Log;
    TFakeDialogs Dialogs;
    QWidget Page;
    TPatternDocument Days;
    TPatternDocument Digits;
    TLetterFields Letters;
    TWristappArea Area;
};

// Turns a pattern set of either kind into the vector type that the documents' Patterns() can be
// compared with.
template <class Patterns> std::vector<TLcdMatrix> Vector(const Patterns& patterns)
{
    return {patterns.begin(), patterns.end()};
}

} // namespace

class TestWristappAreaAlone : public QObject {
    Q_OBJECT
private slots:
    void readingFillsTheDocuments_data();
    void readingFillsTheDocuments();
    void writePatchesWhatTheDocumentsHold();
};

void TestWristappAreaAlone::readingFillsTheDocuments_data()
{
    QTest::addColumn<bool>("editedBefore");
    QTest::newRow("nothing unsaved") << false;
    QTest::newRow("unsaved changes") << true;
}

void TestWristappAreaAlone::readingFillsTheDocuments()
{
    QFETCH(bool, editedBefore);
    TAreaAlone alone;
    // Inverting changes a pattern and marks the document as unsaved; the reading must replace the
    // pattern but leave the mark.
    if (editedBefore)
        alone.Digits.Invert();
    alone.Area.ReadWristapp(alone.Area.WristappPresent());

    QVERIFY(alone.WristappFound);
    const kalivo::TWristappContents installed = alone.Installed();
    QCOMPARE(alone.Days.Patterns(), Vector(*installed.Days));
    QCOMPARE(alone.Digits.Patterns(), Vector(*installed.Digits));
    // Days was not edited in either case, so filling it must not count as a change.
    QVERIFY(!alone.Days.Dirty());
    // Reading saves nothing: unsaved changes before it stay unsaved.
    QCOMPARE(alone.Digits.Dirty(), editedBefore);
    QVERIFY(alone.Dialogs.Errors.isEmpty());
}

void TestWristappAreaAlone::writePatchesWhatTheDocumentsHold()
{
    TAreaAlone alone;
    alone.Area.ReadWristapp(alone.Area.WristappPresent());
    // The two documents get different edits on different pictures, so patterns written to the
    // wrong place would show.
    alone.Days.Select(4);
    alone.Days.Invert();
    alone.Digits.Select(7);
    alone.Digits.FlipLeftRight();
    QTest::mouseClick(alone.Area.BtWrite(), Qt::LeftButton);

    // Read back after the click, so the comparison is between the patched file and the documents.
    const kalivo::TWristappContents written = alone.Installed();
    QCOMPARE(Vector(*written.Days), alone.Days.Patterns());
    QCOMPARE(Vector(*written.Digits), alone.Digits.Patterns());
    QVERIFY(alone.Dialogs.Errors.isEmpty());
    QCOMPARE(alone.Dialogs.Beeps, 0);
}

QTEST_MAIN(TestWristappAreaAlone)
#include "tst_WristappAreaAlone.moc"
