#pragma once

// An open file, for the file module only: it is opened before anything else is asked of it, so a
// read takes one walk of its path, and what it is (a regular file, and its size) is asked of the
// file opened, not of whatever the path names a moment later.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace kalivo {

class TFileHandle {
public:
    enum class TAccess { Read, ReadWrite };

    // nullopt when the system refuses to open it (missing, no permission, a folder for writing).
    [[nodiscard]] static std::optional<TFileHandle> Open(const std::filesystem::path& path, TAccess access);

    TFileHandle(TFileHandle&& other) noexcept;
    TFileHandle& operator=(TFileHandle&&) = delete;
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;
    ~TFileHandle();

    // The size of a regular file; nullopt for anything else (a folder, a pipe, a device).
    [[nodiscard]] std::optional<std::uintmax_t> RegularFileSize() const;
    // Reads until `bytes` is full or the file ends: how many were read; nullopt when a read fails.
    [[nodiscard]] std::optional<std::size_t> ReadUpTo(std::span<std::uint8_t> bytes) const;

private:
    explicit TFileHandle(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

} // namespace kalivo
