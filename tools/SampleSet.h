#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace kalivo {

// A code template of the wristapp's layout: 18 records of sample filler, the common record holding
// the day, letter and version blocks and the big time watch's record the digit block.
[[nodiscard]] std::vector<std::uint8_t> SampleCodeTemplate();
// A parameter record of recognisable sample values that matches SampleCodeTemplate.
[[nodiscard]] std::vector<std::uint8_t> SampleParameterTemplate();

// Writes the templates into dir/Kalivo, then generates dir's wristapp for all ten watches and
// patches its count, as Write does. Throws IoError, or std::runtime_error with the line of a
// generation that stopped.
void InstallSampleSet(const std::filesystem::path& dir);

} // namespace kalivo
