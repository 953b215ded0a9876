#pragma once

#include <filesystem>
#include <vector>

#include "wristapp/FileIo.h"

namespace kalivo {

inline constexpr std::size_t kBufferSize = 32768;
inline constexpr int kTemplateRecordCount = 18;

// Code and parameter file names, as installed in the watch software's APP folder.
inline constexpr const char* kCodeFileName = "kalivo_code_018.bin";
inline constexpr const char* kParameterFileName = "kalivo_par_018.bin";
inline constexpr const char* kTemplateFolder = "Kalivo";

// Regenerates the parameter file and the code file in appDir from the templates in
// appDir/Kalivo for the watches of watchOrder (numbers 1..10, in order), logging every step.
// Returns false when it stopped with a logged reason before writing anything (no watch, a bad
// template); true when both files were written. Throws IoError for a template that cannot be
// read or a file that cannot be written; the files in appDir are then as they were.
[[nodiscard]] bool GenerateWristapp(const std::filesystem::path& appDir, const std::vector<int>& watchOrder,
                                    const LogSink& log);

} // namespace kalivo
