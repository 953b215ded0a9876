// Decoding a picture takes memory bounded by the picture's size, never by what its data inflates
// to: each picture is decoded in a child process that reports how far its resident memory grew.
#include "lcd/ImageFiles.h"
#include "patterns/ImageDecode.h"
#include "patterns/PictureImport.h"
#include "tools/ZeroPng.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kMiB = std::size_t{1} << 20;
// Everything the decoding of one picture may take, the file's own bytes included.
constexpr std::size_t kPeakLimit = 256 * kMiB;

struct TDecodeRun {
    bool Decoded = false;
    std::size_t Growth = 0; // of the resident memory, from the start to its peak
};

#ifndef _WIN32
// A field of /proc/self/status in bytes ("VmRSS", "VmHWM": resident now, and at most).
[[nodiscard]] std::size_t StatusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        std::size_t kib = 0;
        if (name == field + ":" && status >> kib)
            return kib * 1024;
    }
    std::cerr << "no " << field << " in /proc/self/status\n";
    std::abort();
}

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
#endif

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

struct TBoundCase {
    const char* Name;
    // Made when the case runs, so that listing or skipping the cases builds none of the pictures.
    Bytes (*Picture)();
    bool Decoded;
};

[[nodiscard]] std::vector<TBoundCase> BoundCases()
{
    using kalivo::TPngShape;
    using kalivo::ZeroPng;
    return {
        {"Pixels102x5InflatingTo512MiB", [] { return ZeroPng(TPngShape{102, 5}, 512 * kMiB); }, false},
        {"InterlacedInflatingTo512MiB", [] { return ZeroPng(TPngShape{102, 5, 8, 6, true}, 512 * kMiB); }, false},
        {"TheMostPixels_Rgba",
         [] {
             const TPngShape largest{4096, 4096};
             return ZeroPng(largest, RowsOf(largest, 4));
         },
         true},
        {"TheMostPixels_Grey",
         [] {
             const TPngShape grey{4096, 4096, 8, 0};
             return ZeroPng(grey, RowsOf(grey, 1));
         },
         true},
        {"TheMostPixels_Palette",
         [] {
             const TPngShape palette{4096, 4096, 8, 3};
             return ZeroPng(palette, RowsOf(palette, 1));
         },
         true},
        {"TheMostPixels_OneARow",
         [] {
             const TPngShape column{1, 1 << 24};
             return ZeroPng(column, RowsOf(column, 4));
         },
         true},
        {"Rgba16Bit_TheMostBytesInflated",
         [] {
             const TPngShape deep{4096, 2559, 16, 6};
             return ZeroPng(deep, RowsOf(deep, 8));
         },
         true},
        {"Rgba16Bit_MoreBytesInflated",
         [] {
             const TPngShape deeper{4096, 2560, 16, 6};
             return ZeroPng(deeper, RowsOf(deeper, 8));
         },
         false},
        // The largest file: its data stored uncompressed, so the decoder holds it, what it inflates to
        // and the pixels at once.
        {"Rgba16Bit_Uncompressed_62MiB",
         [] {
             const TPngShape stored{4096, 2000, 16, 6};
             return ZeroPng(stored, RowsOf(stored, 8), true);
         },
         true},
        {"TheMostPixels_24BitBmp", LargestBmp, true},
    };
}

class DecodingStaysWithinItsBound : public testing::TestWithParam<TBoundCase> {};

TEST_P(DecodingStaysWithinItsBound, InAChild)
{
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer's shadow memory and its quarantine of freed blocks swell what is resident.
    GTEST_SKIP() << "resident memory is not measured under AddressSanitizer";
#endif
#ifdef _WIN32
    GTEST_SKIP() << "the decoding is measured in a forked child's resident memory, which Windows has no fork for";
#else
    const Bytes picture = GetParam().Picture();
    ASSERT_LE(picture.size(), kalivo::kMaxPictureFileSize);
    const std::optional<TDecodeRun> run = DecodeInChild(picture);
    ASSERT_TRUE(run);
    EXPECT_LT(run->Growth + picture.size(), kPeakLimit) << (run->Growth + picture.size()) / kMiB << " MiB";
    EXPECT_EQ(run->Decoded, GetParam().Decoded);
#endif
}

INSTANTIATE_TEST_SUITE_P(PictureMemory, DecodingStaysWithinItsBound, testing::ValuesIn(BoundCases()),
                         [](const testing::TestParamInfo<TBoundCase>& info) { return std::string(info.param.Name); });

} // namespace
