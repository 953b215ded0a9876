#pragma once

#include <cstdint>

namespace kalivo {

// Which file a path named when it was read: its device (volume) and its number there, so that a
// later replacement makes sure it replaces that same file and no other put in its place.
struct TFileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Index = 0;

    friend bool operator==(const TFileIdentity&, const TFileIdentity&) = default;
};

} // namespace kalivo
