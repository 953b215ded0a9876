/*
 * Gathers output in a fixed buffer and writes it to the descriptor when the buffer fills or the
 * stream is flushed. The first error is kept, and after it nothing more is written. Flush before
 * asking for Failure(), since buffered text has not been tried yet.
 */
#include "cli/DescriptorOutput.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace kalivo::cli {
namespace {

[[nodiscard]] long WriteSome(int descriptor, const char* data, std::size_t size)
{
#ifdef _WIN32
    return _write(descriptor, data, static_cast<unsigned>(size));
#else
    return static_cast<long>(write(descriptor, data, size));
#endif
}

} // namespace

bool TDescriptorOutput::WriteBuffered()
{
    const char* next = pbase();
    // A write may take only part of the bytes, so the loop goes on from next; after EINTR it
    // repeats the same bytes. A result of 0 counts as EIO, or the loop might never end.
    while (failure_ == 0 && next < pptr()) {
        const long written = WriteSome(descriptor_, next, static_cast<std::size_t>(pptr() - next));
        if (written > 0)
            next += written;
        else if (written == 0 || errno != EINTR)
            failure_ = written < 0 ? errno : EIO;
    }
    // What could not go out is dropped: the output is broken from here on.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return failure_ == 0;
}

TDescriptorOutput::int_type TDescriptorOutput::overflow(int_type character)
{
    if (!WriteBuffered())
        return traits_type::eof();
    // The buffer is empty again here, so sputc has room and does not come back to overflow.
    if (!traits_type::eq_int_type(character, traits_type::eof()))
        sputc(traits_type::to_char_type(character));
    return traits_type::not_eof(character);
}

int TDescriptorOutput::sync()
{
    return WriteBuffered() ? 0 : -1;
}

} // namespace kalivo::cli
