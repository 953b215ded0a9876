#pragma once

#include "TempFolder.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

// Every file and folder below a folder with its bytes (anything but a regular file has none), so
// that a check after a fault sees a changed byte, a file left behind or a file gone. Keys are
// relative to the folder, "/"-separated and starting with "/".
using TFolderSnapshot = std::map<std::string, std::optional<TBytes>>;

[[nodiscard]] inline TFolderSnapshot SnapshotOf(const std::filesystem::path& folder)
{
    TFolderSnapshot snapshot;
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string key = "/" + entry.path().lexically_relative(folder).generic_string();
        snapshot.emplace(key, entry.is_regular_file() ? std::optional(ReadBytes(entry.path())) : std::nullopt);
    }
    return snapshot;
}
