/*
 * Reads input and writes output where "-" may stand for the standard streams, and hands every
 * other path to the file functions. Both readers take standard input through ReadStandardInput,
 * each with a callback that keeps the pieces and says whether to go on. A claim made there turns a
 * second read into a usage error.
 */
#include "cli/StandardStreams.h"

#include "cli/Failures.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace kalivo::cli {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kStandardStreamName = "-";
constexpr std::size_t kReadPiece = 1 << 16;

// The one read of standard input; a second would see only what the first left.
void ClaimStandardInput()
{
    static bool claimed = false;
    if (claimed)
        throw TUsageError("standard input (\"-\") can be read only once");
    claimed = true;
}

// Reads pieces of standard input into take until it returns false or the input ends.
template <typename TTake>
void ReadStandardInput(TTake take)
{
    ClaimStandardInput();
    std::vector<char> piece(kReadPiece);
    for (;;) {
        // Cleared first, so that a failure is not reported with the reason of an older error.
        errno = 0;
        const std::size_t read = std::fread(piece.data(), 1, piece.size(), stdin);
        if (std::ferror(stdin))
            throw IoError("Unable to read standard input: " + std::generic_category().message(errno));
        // fread fills the whole piece unless the input ends or fails, so zero bytes mean the end.
        if (read == 0 || !take(std::string_view(piece.data(), read)))
            return;
    }
}

} // namespace

bool IsStandardStream(const fs::path& path)
{
    return path == kStandardStreamName;
}

std::vector<std::uint8_t> ReadInputBytes(const fs::path& path, std::size_t limit)
{
    if (!IsStandardStream(path))
        return ReadInputFile(path, limit);
    std::vector<std::uint8_t> bytes;
    ReadStandardInput([&](std::string_view piece) {
        // bytes never outgrows limit, so the subtraction cannot wrap. With a limit of 100000, a
        // first piece of 65536 leaves room for 34464, and a second full piece throws.
        if (piece.size() > limit - bytes.size())
            throw IoError("Unable to read standard input: it is larger than " + std::to_string(limit) + " bytes");
        bytes.insert(bytes.end(), piece.begin(), piece.end());
        return true;
    });
    return bytes;
}

std::string ReadInputLines(const fs::path& path, TLinesNeeded needed)
{
    if (!IsStandardStream(path))
        return ReadInputLeadingLines(path, needed);
    TLeadingLines lines(needed);
    // The reading stops as soon as Add returns false, without waiting for the input to end.
    ReadStandardInput([&](std::string_view piece) { return lines.Add(piece); });
    return lines.Text();
}

void WriteOutput(const fs::path& path, std::span<const std::uint8_t> bytes, std::ostream& out)
{
    if (!IsStandardStream(path)) {
        ReplaceFile(path, bytes);
        return;
    }
    // A failed write is reported once, with its reason, when the tool ends.
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteOutput(const fs::path& path, const std::string& text, std::ostream& out)
{
    WriteOutput(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), out);
}

} // namespace kalivo::cli
