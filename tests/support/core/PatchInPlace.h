#pragma once

#include "wristapp/FileIo.h"
#include "wristapp/WristappFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Patches a code file where it lies, with the calls kalivo-cli's patch makes: read once, noting
// which file was read; patched in memory; put back by the wristapp's replacement when a block was
// patched, whose lines are then logged. A file that is not there throws IoError as the tool does.
inline void PatchInPlace(const std::filesystem::path& path, const kalivo::TWristappPatch& patch,
                         const kalivo::LogSink& log)
{
    kalivo::TFileIdentity identity;
    std::optional<std::vector<std::uint8_t>> bytes = kalivo::ReadWristappFile(path, &identity);
    if (!bytes)
        throw kalivo::IoError(kalivo::UnableToOpenText(path));
    const std::vector<std::string> lines = kalivo::PatchWristapp(*bytes, patch);
    if (lines.empty() || !kalivo::ReplaceWristapp(path, *bytes, log, identity))
        return;
    for (const std::string& line : lines)
        log(line);
}
