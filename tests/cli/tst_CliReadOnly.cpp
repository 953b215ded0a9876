// Every command that writes, meeting a target it may not write: it fails with one line that names
// the target and the system's reason (its words differ between systems and users), exit status 2,
// and leaves the target and its folder as they were. Under wine the permission bits are the
// read-only attribute; run as root, wine lets that pass as Linux lets the bits pass, so there the
// immutable flag makes the case, as it does natively.
#include "CliFixture.h"
#include "Unwritable.h"

#include <QTest>

class TestCliReadOnly : public QObject {
    Q_OBJECT
private slots:
    void readOnlyTargetsStayAsTheyWere_data();
    void readOnlyTargetsStayAsTheyWere();
};

void TestCliReadOnly::readOnlyTargetsStayAsTheyWere_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("target"); // made read-only; "." is the app folder itself
    QTest::addColumn<QString>("message"); // before ": " and the reason
    QTest::newRow("export-days onto a read-only file")
        << QStringList{"export-days", kCodeName, "old.gdw"} << "old.gdw" << "kalivo-cli export-days: Unable to write \"old.gdw\"";
    QTest::newRow("export-digits onto a read-only file")
        << QStringList{"export-digits", kCodeName, "old.gbd"} << "old.gbd" << "kalivo-cli export-digits: Unable to write \"old.gbd\"";
    QTest::newRow("preview onto a read-only BMP")
        << QStringList{"preview", "days", kCodeName, "old.bmp"} << "old.bmp" << "kalivo-cli preview: Unable to write \"old.bmp\"";
    QTest::newRow("preview onto a read-only PNG")
        << QStringList{"preview", "digits", kCodeName, "old.png"} << "old.png" << "kalivo-cli preview: Unable to write \"old.png\"";
    QTest::newRow("export into a read-only folder")
        << QStringList{"export-days", kCodeName, "new.gdw"} << "." << "kalivo-cli export-days: Unable to create \"new.gdw\"";
    QTest::newRow("patch of a read-only wristapp")
        << QStringList{"patch", kCodeName, "--count", "3"} << kCodeName << "kalivo-cli patch: Unable to open \"" + kCodeName + "\"";
    QTest::newRow("write over a read-only wristapp")
        << QStringList{"write", "1"} << kCodeName << "kalivo-cli write: Unable to open \"" + ToolPath("./" + kCodeName) + "\"";
    QTest::newRow("write into a read-only app folder")
        << QStringList{"write", "1"} << "." << "kalivo-cli write: Unable to create \"" + ToolPath("./" + kParameterName) + "\"";
}

void TestCliReadOnly::readOnlyTargetsStayAsTheyWere()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, target);
    QFETCH(QString, message);
    const TSampleApp app;
    for (const QString name : {"old.gdw", "old.gbd", "old.bmp", "old.png"})
        WriteFileBytes(app.File(name), "old content");
    const QStringList entries = QDir(app.Dir.path()).entryList(QDir::Files);
    QList<QByteArray> contents;
    for (const QString& name : entries)
        contents.append(FileBytes(app.File(name)));

    TCliRun run;
    {
        const TUnwritable unwritable(app.File(target));
        if (!unwritable.Holds())
            QSKIP("neither permissions nor the immutable flag make a file read-only here");
        run = RunCli(arguments, app.Dir.path());
    }
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.Err.startsWith(message + ": ") && run.Err.endsWith(u'\n') && run.Err.count(u'\n') == 1 &&
                 run.Err.size() > message.size() + 3,
             qPrintable(run.Err));
    QCOMPARE(QDir(app.Dir.path()).entryList(QDir::Files), entries);
    for (qsizetype i = 0; i < entries.size(); ++i)
        QCOMPARE(FileBytes(app.File(entries[i])), contents[i]);
}

QTEST_GUILESS_MAIN(TestCliReadOnly)
#include "tst_CliReadOnly.moc"
