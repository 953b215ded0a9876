#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

#include "watches/WatchNames.h"

// How one fuzz input becomes a Write: a watch count, one sort key per watch (the watches sorted
// by key give the order, and the first `count` of them are chosen), the length of the parameter
// template, the parameter template, and the rest as the code template.
struct TGenerationInput {
    std::vector<int> WatchOrder;
    std::span<const std::uint8_t> Parameters;
    std::span<const std::uint8_t> Code;
};

inline constexpr std::size_t kGenerationHeaderSize = 1 + kalivo::kWatchCount + 1;

[[nodiscard]] inline TGenerationInput SplitGenerationInput(std::span<const std::uint8_t> data)
{
    TGenerationInput input;
    if (data.size() < kGenerationHeaderSize)
        return input;
    std::vector<int> watches(kalivo::kWatchCount);
    std::iota(watches.begin(), watches.end(), 1);
    const auto key = [&](int watch) { return data[static_cast<std::size_t>(watch)]; };
    std::stable_sort(watches.begin(), watches.end(), [&](int a, int b) { return key(a) < key(b); });
    watches.resize(data[0] % (kalivo::kWatchCount + 1));
    input.WatchOrder = watches;
    const std::span<const std::uint8_t> templates = data.subspan(kGenerationHeaderSize);
    const std::size_t parameterLength = std::min<std::size_t>(data[kGenerationHeaderSize - 1], templates.size());
    input.Parameters = templates.first(parameterLength);
    input.Code = templates.subspan(parameterLength);
    return input;
}

// The input that SplitGenerationInput turns back into these parts; the parameter template is cut
// to 255 bytes.
[[nodiscard]] inline std::vector<std::uint8_t> JoinGenerationInput(const std::vector<int>& watchOrder,
                                                                 std::span<const std::uint8_t> parameters,
                                                                 std::span<const std::uint8_t> code)
{
    constexpr std::uint8_t kUnchosen = 0xFF;
    std::vector<std::uint8_t> data(kGenerationHeaderSize, kUnchosen);
    data[0] = static_cast<std::uint8_t>(watchOrder.size());
    for (std::size_t place = 0; place < watchOrder.size(); ++place)
        data[static_cast<std::size_t>(watchOrder[place])] = static_cast<std::uint8_t>(place);
    const std::size_t parameterLength = std::min<std::size_t>(parameters.size(), 0xFF);
    data[kGenerationHeaderSize - 1] = static_cast<std::uint8_t>(parameterLength);
    data.insert(data.end(), parameters.begin(), parameters.begin() + static_cast<std::ptrdiff_t>(parameterLength));
    data.insert(data.end(), code.begin(), code.end());
    return data;
}
