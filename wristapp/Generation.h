#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "wristapp/FileIo.h"

namespace kalivo {

inline constexpr std::size_t kBufferSize = 32768;
inline constexpr int kTemplateRecordCount = 18;
// The parameter file is this fixed record; template bytes beyond it are dropped.
inline constexpr std::size_t kParameterRecordSize = 28;

// Code and parameter file names, as installed in the watch software's APP folder.
inline constexpr const char* kCodeFileName = "kalivo_code_018.bin";
inline constexpr const char* kParameterFileName = "kalivo_par_018.bin";
inline constexpr const char* kTemplateFolder = "Kalivo";

// Regenerates the parameter file and the code file in appDir from the templates in
// appDir/Kalivo for the watches of watchOrder (distinct numbers 1..10, in order; anything else
// throws std::invalid_argument), logging every step.
// Returns false when it stopped with a logged reason before writing anything (no watch, a bad
// template); true when both files were written. Throws IoError for a template that cannot be
// read or a file that cannot be written; the files in appDir are then as they were.
[[nodiscard]] bool GenerateWristapp(const std::filesystem::path& appDir, const std::vector<int>& watchOrder,
                                    const LogSink& log);

// Commits first, then second. When second fails, first's target gets firstOldBytes back (or is
// removed when it had none), so that both targets are as they were; the IoError is rethrown.
void CommitPair(TPendingFile& first, TPendingFile& second,
                const std::optional<std::vector<std::uint8_t>>& firstOldBytes);

} // namespace kalivo
