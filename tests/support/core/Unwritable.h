#pragma once

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#if defined(__linux__)
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

// Makes a file or folder unwritable for as long as it lives: by its permissions, and where those
// do not bind (root) by the immutable flag. Holds() is false where neither works (on Windows a
// folder's permissions never keep a new file out), and the caller skips its case.
class TUnwritable {
public:
    explicit TUnwritable(std::filesystem::path path)
        : path_(std::move(path)), permissions_(std::filesystem::status(path_).permissions())
    {
        std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::replace);
        if (!CanWrite())
            return;
        immutable_ = SetImmutable(true);
    }
    // For the tests that name their paths in a toolkit's string.
    template <typename Text>
        requires requires(const Text& text) { text.toStdU16String(); }
    explicit TUnwritable(const Text& path) : TUnwritable(std::filesystem::path(path.toStdU16String()))
    {
    }
    TUnwritable(const TUnwritable&) = delete;
    TUnwritable& operator=(const TUnwritable&) = delete;
    ~TUnwritable()
    {
        if (immutable_)
            (void)SetImmutable(false);
        std::error_code ignored;
        std::filesystem::permissions(path_, permissions_, std::filesystem::perm_options::replace, ignored);
    }

    [[nodiscard]] bool Holds() const { return !CanWrite(); }
    // The system's reason for refusing a write into it.
    [[nodiscard]] std::string Reason() const { return std::strerror(immutable_ ? EPERM : EACCES); }

private:
    [[nodiscard]] bool CanWrite() const
    {
        if (!std::filesystem::is_directory(path_))
            return std::fstream(path_, std::ios::in | std::ios::out | std::ios::binary).is_open();
        const std::filesystem::path probe = path_ / "write-probe";
        const bool created = std::ofstream(probe).is_open();
        std::error_code ignored;
        std::filesystem::remove(probe, ignored);
        return created;
    }

    [[nodiscard]] bool SetImmutable(bool on) const
    {
#if defined(__linux__)
        const int descriptor = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
        if (descriptor < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(descriptor);
        return done;
#else
        (void)on;
        return false;
#endif
    }

    std::filesystem::path path_;
    std::filesystem::perms permissions_;
    bool immutable_ = false;
};
