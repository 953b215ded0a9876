#include "wristapp/FileIo.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace kalivo {
namespace fs = std::filesystem;

namespace {

// Bytes TPendingFile may still write before it fails; nullopt outside the fault tests.
std::optional<std::size_t> writeBudget;

// How many of `size` bytes get written before the injected failure.
[[nodiscard]] std::size_t WritableBytes(std::size_t size)
{
    if (!writeBudget)
        return size;
    const std::size_t writable = std::min(size, *writeBudget);
    *writeBudget -= writable;
    return writable;
}

[[noreturn]] void Fail(const std::string& what, const fs::path& path)
{
    throw IoError(what + " \"" + PathText(path) + "\"");
}

fs::path TemporaryBeside(const fs::path& target)
{
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = target;
        candidate += ".tmp" + std::to_string(random() % 1000000);
        std::error_code ec;
        if (!fs::exists(candidate, ec) && !ec)
            return candidate;
    }
    Fail("Unable to create a temporary file for", target);
}

} // namespace

std::string PathText(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

bool IsFile(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::optional<std::vector<std::uint8_t>> TryReadFileBytes(const fs::path& path, std::size_t limit)
{
    if (!IsFile(path))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        if (static_cast<std::size_t>(in.gcount()) > limit - bytes.size())
            Fail("More than " + std::to_string(limit) + " bytes in", path);
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    }
    if (in.bad())
        Fail("Unable to read", path);
    return bytes;
}

std::vector<std::uint8_t> ReadFileBytes(const fs::path& path, std::size_t limit)
{
    auto bytes = TryReadFileBytes(path, limit);
    if (!bytes)
        Fail("Unable to open", path);
    return std::move(*bytes);
}

TPendingFile::TPendingFile(fs::path target, std::span<const std::uint8_t> bytes)
    : target_(std::move(target))
{
    std::error_code ec;
    if (fs::is_symlink(target_, ec))
        target_ = fs::weakly_canonical(target_, ec);
    const bool replacing = fs::exists(target_, ec);
    if (replacing) {
        // Renaming over a file the user made read-only would defeat that protection.
        std::ofstream probe(target_, std::ios::binary | std::ios::app);
        if (!probe)
            Fail("Unable to write", target_);
    }
    temporary_ = TemporaryBeside(target_);
    {
        std::ofstream out;
        if (writeBudget != 0u) // a used-up fault budget refuses creation, as a read-only folder does
            out.open(temporary_, std::ios::binary | std::ios::trunc);
        if (!out.is_open())
            Fail("Unable to create", target_);
        const std::size_t writable = WritableBytes(bytes.size());
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(writable));
        out.close();
        if (!out || writable < bytes.size()) {
            fs::remove(temporary_, ec);
            Fail("Unable to write", target_);
        }
    }
    if (replacing)
        fs::permissions(temporary_, fs::status(target_, ec).permissions(), ec);
}

TPendingFile::~TPendingFile()
{
    if (!committed_) {
        std::error_code ec;
        fs::remove(temporary_, ec);
    }
}

void TPendingFile::Commit()
{
    std::error_code ec;
    fs::rename(temporary_, target_, ec);
    if (ec)
        Fail("Unable to replace", target_);
    committed_ = true;
}

TWriteFaultForTests::TWriteFaultForTests(std::size_t bytes)
{
    writeBudget = bytes;
}

TWriteFaultForTests::~TWriteFaultForTests()
{
    writeBudget.reset();
}

void ReplaceFile(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    TPendingFile file(path, bytes);
    file.Commit();
}

void ReplaceFile(const fs::path& path, const std::string& text)
{
    ReplaceFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

} // namespace kalivo
