#pragma once

#include <cstdint>

namespace kalivo {

// Which file a path named when it was read: its device (volume), its number there and when it last
// changed, so that a later replacement makes sure it replaces that same file as it was, and no
// other put in its place (which may get the number of one just removed).
struct TFileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Index = 0;
    std::int64_t Changed = 0; // in the system's own unit

    friend bool operator==(const TFileIdentity&, const TFileIdentity&) = default;
};

} // namespace kalivo
