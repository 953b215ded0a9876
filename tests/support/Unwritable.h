#pragma once

#include <QFile>
#include <QString>

#include <filesystem>
#include <fstream>
#include <utility>

#if defined(__linux__)
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

// Makes a file or folder unwritable for as long as it lives: by its permissions, and where those
// do not bind (root) by the immutable flag. Holds() is false where neither works, and the caller
// skips its case.
class TUnwritable {
public:
    explicit TUnwritable(QString path) : path_(std::move(path)), permissions_(QFile::permissions(path_))
    {
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (!CanWrite())
            return;
        immutable_ = SetImmutable(true);
    }
    TUnwritable(const TUnwritable&) = delete;
    TUnwritable& operator=(const TUnwritable&) = delete;
    ~TUnwritable()
    {
        if (immutable_)
            (void)SetImmutable(false);
        QFile::setPermissions(path_, permissions_);
    }

    [[nodiscard]] bool Holds() const { return !CanWrite(); }

private:
    [[nodiscard]] std::filesystem::path Path() const { return std::filesystem::path(path_.toStdU16String()); }

    [[nodiscard]] bool CanWrite() const
    {
        if (!std::filesystem::is_directory(Path()))
            return std::fstream(Path(), std::ios::in | std::ios::out | std::ios::binary).is_open();
        const std::filesystem::path probe = Path() / "write-probe";
        const bool created = std::ofstream(probe).is_open();
        std::error_code ec;
        std::filesystem::remove(probe, ec);
        return created;
    }

    [[nodiscard]] bool SetImmutable(bool on) const
    {
#if defined(__linux__)
        const int descriptor = ::open(Path().c_str(), O_RDONLY | O_NONBLOCK);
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

    QString path_;
    QFileDevice::Permissions permissions_;
    bool immutable_ = false;
};
