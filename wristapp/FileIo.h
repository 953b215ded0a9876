#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kalivo {

// An input or output failure; its text always names the file concerned.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Receives one message-list line per call.
using LogSink = std::function<void(const std::string& line)>;

// The path as the user sees it, UTF-8.
[[nodiscard]] std::string PathText(const std::filesystem::path& path);

// True for an existing regular file (a folder does not count).
[[nodiscard]] bool IsFile(const std::filesystem::path& path);

inline constexpr std::size_t kNoSizeLimit = SIZE_MAX;

// The whole file, read through one buffer; throws IoError when it cannot be opened or read, or
// when it holds more than `limit` bytes (the rest is then never read).
[[nodiscard]] std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path,
                                                      std::size_t limit = kNoSizeLimit);

// Like ReadFileBytes, but nullopt when the file cannot be opened (missing, unreadable).
[[nodiscard]] std::optional<std::vector<std::uint8_t>> TryReadFileBytes(const std::filesystem::path& path,
                                                                        std::size_t limit = kNoSizeLimit);

// A file written next to its target and renamed over it only once complete, so a failure
// leaves the old file whole. Nothing is visible at the target until Commit.
class TPendingFile {
public:
    TPendingFile(std::filesystem::path target, std::span<const std::uint8_t> bytes); // throws IoError
    TPendingFile(const TPendingFile&) = delete;
    TPendingFile& operator=(const TPendingFile&) = delete;
    ~TPendingFile(); // removes the temporary file when not committed

    void Commit(); // throws IoError; the target is unchanged on failure
    [[nodiscard]] const std::filesystem::path& Target() const { return target_; }

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    bool committed_ = false;
};

// For the fault tests only, never made by the program: while one lives, TPendingFile fails as on a
// full disk once `bytes` more bytes have been written (0: it cannot even create its file).
class TWriteFaultForTests {
public:
    explicit TWriteFaultForTests(std::size_t bytes);
    TWriteFaultForTests(const TWriteFaultForTests&) = delete;
    TWriteFaultForTests& operator=(const TWriteFaultForTests&) = delete;
    ~TWriteFaultForTests();
};

// Writes the whole file at once through TPendingFile.
void ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void ReplaceFile(const std::filesystem::path& path, const std::string& text);

} // namespace kalivo
