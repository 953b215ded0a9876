// Decoding a picture takes memory bounded by the picture's size, never by what its data inflates
// to: each picture is decoded in a child process that reports how far its resident memory grew.
#include "lcd/ImageFiles.h"
#include "patterns/ImageDecode.h"
#include "patterns/PictureImport.h"
#include "tools/ZeroPng.h"

#include <QTest>

#include <fstream>
#include <optional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kMiB = std::size_t{1} << 20;
// Everything the decoding of one picture may take, the file's own bytes included.
constexpr std::size_t kPeakLimit = 256 * kMiB;

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM": resident now, and at most).
[[nodiscard]] std::size_t StatusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        std::size_t kib = 0;
        if (name == field + ":" && status >> kib)
            return kib * 1024;
    }
    qFatal("no %s in /proc/self/status", field.c_str());
}

struct TDecodeRun {
    bool Decoded = false;
    std::size_t Growth = 0; // of the resident memory, from the start to its peak
};

[[nodiscard]] std::optional<TDecodeRun> DecodeInChild(const Bytes& picture)
{
    int channel[2];
    if (pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // A forked process starts with its parent's resident memory as its peak.
        const std::size_t start = StatusBytes("VmRSS");
        TDecodeRun run;
        run.Decoded = kalivo::DecodeImage(picture).has_value();
        run.Growth = StatusBytes("VmHWM") - start;
        const bool sent = write(channel[1], &run, sizeof run) == static_cast<ssize_t>(sizeof run);
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    TDecodeRun run;
    const bool received = child > 0 && read(channel[0], &run, sizeof run) == static_cast<ssize_t>(sizeof run);
    close(channel[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    return received && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? std::optional(run) : std::nullopt;
}

// The rows of a picture without interlacing: a filter byte each, then its pixels.
[[nodiscard]] std::uint64_t RowsOf(const kalivo::TPngShape& shape, int bytesPerPixel)
{
    return std::uint64_t{shape.Height} * (1 + std::uint64_t{shape.Width} * bytesPerPixel);
}

[[nodiscard]] Bytes LargestBmp()
{
    kalivo::TPixels pixels(4096, 4096, kalivo::TRgb{});
    return kalivo::EncodeBmp(pixels);
}

} // namespace

Q_DECLARE_METATYPE(Bytes)

class TestPictureMemory : public QObject {
    Q_OBJECT
private slots:
    void decodingStaysWithinItsBound_data();
    void decodingStaysWithinItsBound();
};

void TestPictureMemory::decodingStaysWithinItsBound_data()
{
    QTest::addColumn<Bytes>("picture");
    QTest::addColumn<bool>("decoded");

    const kalivo::TPngShape dots{102, 5};
    QTest::newRow("102 x 5 pixels inflating to 512 MiB") << kalivo::ZeroPng(dots, 512 * kMiB) << false;
    const kalivo::TPngShape interlaced{102, 5, 8, 6, true};
    QTest::newRow("interlaced, inflating to 512 MiB") << kalivo::ZeroPng(interlaced, 512 * kMiB) << false;
    const kalivo::TPngShape largest{4096, 4096};
    QTest::newRow("the most pixels, RGBA") << kalivo::ZeroPng(largest, RowsOf(largest, 4)) << true;
    const kalivo::TPngShape grey{4096, 4096, 8, 0};
    QTest::newRow("the most pixels, grey") << kalivo::ZeroPng(grey, RowsOf(grey, 1)) << true;
    const kalivo::TPngShape palette{4096, 4096, 8, 3};
    QTest::newRow("the most pixels, palette") << kalivo::ZeroPng(palette, RowsOf(palette, 1)) << true;
    const kalivo::TPngShape column{1, 1 << 24};
    QTest::newRow("the most pixels, one a row") << kalivo::ZeroPng(column, RowsOf(column, 4)) << true;
    const kalivo::TPngShape deep{4096, 2559, 16, 6};
    QTest::newRow("16-bit RGBA, the most bytes inflated") << kalivo::ZeroPng(deep, RowsOf(deep, 8)) << true;
    const kalivo::TPngShape deeper{4096, 2560, 16, 6};
    QTest::newRow("16-bit RGBA, more bytes inflated") << kalivo::ZeroPng(deeper, RowsOf(deeper, 8)) << false;
    // The largest file: its data stored uncompressed, so the decoder holds it, what it inflates to
    // and the pixels at once.
    const kalivo::TPngShape stored{4096, 2000, 16, 6};
    QTest::newRow("16-bit RGBA, uncompressed, 62 MiB") << kalivo::ZeroPng(stored, RowsOf(stored, 8), true) << true;
    QTest::newRow("the most pixels, 24-bit BMP") << LargestBmp() << true;
}

void TestPictureMemory::decodingStaysWithinItsBound()
{
    QFETCH(Bytes, picture);
    QFETCH(bool, decoded);
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer's shadow memory and its quarantine of freed blocks swell what is resident.
    QSKIP("resident memory is not measured under AddressSanitizer");
#endif
    QVERIFY(picture.size() <= kalivo::kMaxPictureFileSize);
    const std::optional<TDecodeRun> run = DecodeInChild(picture);
    QVERIFY(run);
    QVERIFY2(run->Growth + picture.size() < kPeakLimit,
             qPrintable(QStringLiteral("%1 MiB").arg((run->Growth + picture.size()) / kMiB)));
    QCOMPARE(run->Decoded, decoded);
}

QTEST_APPLESS_MAIN(TestPictureMemory)
#include "tst_PictureMemory.moc"
