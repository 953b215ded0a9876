#include "wristapp/FileHandle.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kalivo {

namespace {

constexpr int kClosed = -1;

#ifdef _WIN32
using TStat = struct _stat64;
constexpr int kFlags[] = {_O_RDONLY | _O_BINARY | _O_NOINHERIT, _O_RDWR | _O_BINARY | _O_NOINHERIT};

int OpenDescriptor(const std::filesystem::path& path, int flags) { return _wopen(path.c_str(), flags); }
int StatDescriptor(int descriptor, TStat& status) { return _fstat64(descriptor, &status); }
bool IsRegular(const TStat& status) { return (status.st_mode & _S_IFMT) == _S_IFREG; }
long long ReadDescriptor(int descriptor, std::uint8_t* into, std::size_t count)
{
    return _read(descriptor, into, static_cast<unsigned>(count < INT_MAX ? count : INT_MAX));
}
void CloseDescriptor(int descriptor) { _close(descriptor); }
#else
using TStat = struct stat;
// Not blocking, so that opening a pipe returns at once; it is then refused as no regular file.
constexpr int kFlags[] = {O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK};

int OpenDescriptor(const std::filesystem::path& path, int flags) { return ::open(path.c_str(), flags); }
int StatDescriptor(int descriptor, TStat& status) { return ::fstat(descriptor, &status); }
bool IsRegular(const TStat& status) { return S_ISREG(status.st_mode); }
long long ReadDescriptor(int descriptor, std::uint8_t* into, std::size_t count) { return ::read(descriptor, into, count); }
void CloseDescriptor(int descriptor) { ::close(descriptor); }
#endif

} // namespace

std::optional<TFileHandle> TFileHandle::Open(const std::filesystem::path& path, TAccess access)
{
    const int descriptor = OpenDescriptor(path, kFlags[access == TAccess::Read ? 0 : 1]);
    if (descriptor < 0)
        return std::nullopt;
    return TFileHandle(descriptor);
}

TFileHandle::TFileHandle(TFileHandle&& other) noexcept : descriptor_(std::exchange(other.descriptor_, kClosed)) {}

TFileHandle::~TFileHandle()
{
    if (descriptor_ != kClosed)
        CloseDescriptor(descriptor_);
}

std::optional<std::uintmax_t> TFileHandle::RegularFileSize() const
{
    TStat status{};
    if (StatDescriptor(descriptor_, status) != 0 || !IsRegular(status) || status.st_size < 0)
        return std::nullopt;
    return static_cast<std::uintmax_t>(status.st_size);
}

std::optional<std::size_t> TFileHandle::ReadUpTo(std::span<std::uint8_t> bytes) const
{
    std::size_t total = 0;
    while (total < bytes.size()) {
        const long long read = ReadDescriptor(descriptor_, bytes.data() + total, bytes.size() - total);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            break;
        total += static_cast<std::size_t>(read);
    }
    return total;
}

} // namespace kalivo
