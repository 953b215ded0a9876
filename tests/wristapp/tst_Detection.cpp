#include "CodeFileFixture.h"
#include "wristapp/Detection.h"
#include "wristapp/FileIo.h"
#include "wristapp/FindMarker.h"

#include <QTemporaryDir>
#include <QTest>

using kalivo::TDetectionOutcome;

namespace {

const QString kNotFound = "[!] Wristapp not found press [Set Wristapp location] to select the wrisatpp";
const QString kWrongVersion =
    "[!] Wristapp found but it's not the correct version. The wristapp version found is ";
const QString kVersionMissing =
    "[!] Wristapp found but its version cannot be read: the file ends before both version bytes";
// Stands for the candidate's path in the expected lines.
const QString kPathHere = "<path>";

} // namespace

class TestDetection : public QObject {
    Q_OBJECT

private slots:
    void outcome_data();
    void outcome();
};

void TestDetection::outcome_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TDetectionOutcome>("expected");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("line");

    const QByteArray marker = Text(kalivo::kMarkerVersion);
    const QByteArray lead = Filler(30);
    QTest::newRow("missing file") << false << QByteArray() << TDetectionOutcome::NotFound << 0 << 0 << kNotFound;
    QTest::newRow("no marker") << true << Text(kalivo::kMarkerDays) + Raw({2, 2, 1})
                               << TDetectionOutcome::NotFound << 0 << 0 << kNotFound;
    QTest::newRow("2.2 at the start") << true << marker + Raw({2, 2, 3}) << TDetectionOutcome::Accepted << 2 << 2
                                      << "[i] Wristapp found at " + kPathHere;
    QTest::newRow("2.2 without the count byte") << true << lead + marker + Raw({2, 2}) << TDetectionOutcome::Accepted
                                                << 2 << 2 << "[i] Wristapp found at " + kPathHere;
    QTest::newRow("2.3") << true << lead + marker + Raw({2, 3, 1}) << TDetectionOutcome::WrongVersion << 2 << 3
                         << kWrongVersion + "2.3";
    QTest::newRow("10.0") << true << lead + marker + Raw({10, 0, 1}) << TDetectionOutcome::WrongVersion << 10 << 0
                          << kWrongVersion + "10.0";
    QTest::newRow("1.7") << true << lead + marker + Raw({1, 7, 1}) << TDetectionOutcome::WrongVersion << 1 << 7
                         << kWrongVersion + "1.7";
    QTest::newRow("255.128 read unsigned") << true << lead + marker + Raw({255, 128}) << TDetectionOutcome::WrongVersion
                                           << 255 << 128 << kWrongVersion + "255.128";
    QTest::newRow("ends right after the marker") << true << lead + marker << TDetectionOutcome::VersionMissing << 0
                                                 << 0 << kVersionMissing;
    QTest::newRow("ends after the major byte") << true << lead + marker + Raw({2})
                                               << TDetectionOutcome::VersionMissing << 2 << 0 << kVersionMissing;
}

void TestDetection::outcome()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(TDetectionOutcome, expected);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QString, line);

    QTemporaryDir dir;
    const auto path = exists ? WriteCodeFile(dir, bytes) : PathOf(dir.filePath("kalivo_code_018.bin"));
    const kalivo::TDetectionResult result = kalivo::DetectWristapp(path);
    QCOMPARE(result.Outcome, expected);
    QCOMPARE(result.Major, major);
    QCOMPARE(result.Minor, minor);
    QCOMPARE(QString::fromStdString(result.LogLine),
             line.replace(kPathHere, QString::fromStdString(kalivo::PathText(path))));
}

QTEST_APPLESS_MAIN(TestDetection)
#include "tst_Detection.moc"
