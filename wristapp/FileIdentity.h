#pragma once

#include <cstdint>

namespace kalivo {

// Which file a path named when it was read: its device (volume), its number there, its size and
// when its bytes last changed, so that a later replacement makes sure it replaces that same file as
// it was, and no other put in its place (which may get the number of one just removed). The change
// time is not part of it: a new or removed link of the file (a kept copy, a hard link replaced)
// moves it while the bytes stay what was read.
struct TFileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Index = 0;
    std::uintmax_t Size = 0;
    std::int64_t Modified = 0; // in the system's own unit

    friend bool operator==(const TFileIdentity&, const TFileIdentity&) = default;
};

} // namespace kalivo
