#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wristapp/WristappFile.h"

namespace kalivo {

inline constexpr std::size_t kBufferSize = 32768;
inline constexpr int kTemplateRecordCount = 18;
// The parameter file is this fixed record; template bytes beyond it are dropped.
inline constexpr std::size_t kParameterRecordSize = 28;

// Code and parameter file names, as installed in the watch software's APP folder.
inline constexpr const char* kCodeFileName = "kalivo_code_018.bin";
inline constexpr const char* kParameterFileName = "kalivo_par_018.bin";
inline constexpr const char* kTemplateFolder = "Kalivo";

// One input of Write as read at the edge: its bytes, or the text of the input or output error met
// reading it, which Write reports at the step that needs the file.
struct TInputFile {
    std::string Name; // its path as the user sees it, for messages
    std::vector<std::uint8_t> Bytes;
    std::optional<std::string> ReadError;
};

// What Write's last step patches.
enum class TPatchTarget {
    None,        // no wristapp was found: nothing is patched
    NewCodeFile, // the wristapp is the code file that Write regenerates
    Installed,   // the wristapp is another file, given in TWriteInput::Wristapp
    Gone,        // the wristapp was found, but no file is there any more
};

struct TWriteInput {
    std::vector<int> WatchOrder; // distinct numbers 1..10, in list order
    TInputFile ParameterTemplate;
    TInputFile CodeTemplate;
    TPatchTarget Target = TPatchTarget::None;
    TInputFile Wristapp;  // its Name also serves Gone
    TWristappPatch Patch; // its Count is Write's own
};

// Everything Write produces, in the order the edge carries it out: log Lines; stop on Failure or
// without Generated; write Parameters and Code (both or neither), log WrittenLines; stop on
// WristappFailure; write Wristapp when there is one, then log PatchLines.
struct TWriteResult {
    std::vector<std::string> Lines;
    std::optional<std::string> Failure; // a template that could not be read; nothing is written
    bool Generated = false;             // false: stopped with a logged reason, nothing is written
    std::vector<std::uint8_t> Parameters;
    std::vector<std::uint8_t> Code; // already patched when it is the wristapp
    std::vector<std::string> WrittenLines;
    std::optional<std::string> WristappFailure;        // the installed wristapp could not be read
    std::optional<std::vector<std::uint8_t>> Wristapp; // the installed wristapp patched, when a block was
    std::vector<std::string> PatchLines;
};

// What Write does, in memory: regenerates the parameter file and the code file from the templates
// for the watches of the order, logging every step, and patches the wristapp's blocks with the
// patch and the count of watches. A watch order with a number outside 1..10 or a number twice
// throws std::invalid_argument.
[[nodiscard]] TWriteResult Write(const TWriteInput& input);

} // namespace kalivo
