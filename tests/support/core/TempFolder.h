/*
 * Gives a test a folder of its own below the system's temporary directory, and writes and reads
 * whole files there or elsewhere as plain bytes. TTempFolder makes the folder when constructed,
 * hands out paths inside it, and deletes the tree when destroyed, so it must outlive every use of
 * those paths. WriteBytes and ReadBytes throw when a file cannot be written or opened, so a broken
 * fixture stops the case at its cause.
 */
#pragma once

#include "CodeBytes.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

// A folder of the test's own, removed with all it holds when the test ends.
class TTempFolder {
public:
    TTempFolder()
    {
        std::random_device random;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        // create_directory returns false when the name is already taken, and then another random
        // name is tried; other failures, such as a missing parent, throw at once.
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = base / ("kalivo-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(path_))
                return;
        }
        throw std::runtime_error("no temporary folder could be made in " + base.string());
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;
    ~TTempFolder()
    {
        // What a case made read-only is made writable first: Windows removes no read-only file.
        std::error_code ignored;
        constexpr auto all = std::filesystem::perms::owner_all;
        constexpr auto add = std::filesystem::perm_options::add;
        std::filesystem::permissions(path_, all, add, ignored);
        // An entry's permissions are opened before increment steps into it, so a locked subfolder
        // can still be walked.
        for (auto entry = std::filesystem::recursive_directory_iterator(path_, ignored);
             entry != std::filesystem::recursive_directory_iterator(); entry.increment(ignored))
            std::filesystem::permissions(entry->path(), all, add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    [[nodiscard]] std::filesystem::path File(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::filesystem::path WriteBytes(const std::filesystem::path& path, const TBytes& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush())
        throw std::runtime_error("cannot write the fixture " + path.string());
    return path;
}

[[nodiscard]] inline TBytes ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read back " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
