/*
 * Keeps the fixed table that ties each command name to the options and flags it takes, its help
 * text and the function that runs it. Commands() hands out the whole table and FindCommand() one
 * row of it. Both give views into the same constant array, so nothing is allocated and the results
 * stay valid while the program runs. The rows hold spans over the option arrays above them without
 * owning them, so those arrays must stay at namespace scope.
 */
#include "cli/CommandTable.h"

#include "cli/Commands.h"
#include "cli/HelpTexts.h"
#include "cli/OptionNames.h"

#include <algorithm>
#include <array>

namespace kalivo::cli {

namespace {

constexpr std::array<std::string_view, 0> kNone{};
constexpr std::array<std::string_view, 1> kInfoFlags{kJsonFlag};
constexpr std::array<std::string_view, 6> kWriteOptions{kAppDirOption, kWristappOption, kDaysOption,
                                                         kDigitsOption, kLetterJDOption, kLetterWNOption};
constexpr std::array<std::string_view, 5> kPatchOptions{kDaysOption, kDigitsOption, kLetterJDOption,
                                                         kLetterWNOption, kCountOption};
constexpr std::array<std::string_view, 5> kPreviewOptions{kDaysOption, kDigitsOption, kDayOption, kTimeOption,
                                                           kFormatOption};
constexpr std::array<std::string_view, 8> kMakeOptions{kLanguageOption,   kLabelsOption,    kFontOption,
                                                       kStyleOption,      kFontFamilyOption, kFontStyleOption,
                                                       kSizeOption,       kAlignOption};
constexpr std::array<std::string_view, 1> kMakeFlags{kListFlag};

// The size is written out and must match the rows: a tenth row does not compile until the 9 is
// raised, while a missing one would leave an entry with an empty name and a null Run.
constexpr std::array<TCommand, 9> kCommands{{
    {"info", kNone, kInfoFlags, help::kInfo, RunInfo},
    {"write", kWriteOptions, kNone, help::kWrite, RunWrite},
    {"patch", kPatchOptions, kNone, help::kPatch, RunPatch},
    {"export-days", kNone, kNone, help::kExportDays, RunExportDays},
    {"export-digits", kNone, kNone, help::kExportDigits, RunExportDigits},
    {"preview", kPreviewOptions, kNone, help::kPreview, RunPreview},
    {"import", kNone, kNone, help::kImport, RunImport},
    {"make", kMakeOptions, kMakeFlags, help::kMake, RunMake},
    {"help", kNone, kNone, help::kHelp, RunHelp},
}};

} // namespace

std::span<const TCommand> Commands()
{
    return kCommands;
}

// Compares names exactly, case included. The pointer leads into the table, so the caller must not
// free it.
const TCommand* FindCommand(std::string_view name)
{
    const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                    [name](const TCommand& command) { return command.Name == name; });
    return found == kCommands.end() ? nullptr : &*found;
}

} // namespace kalivo::cli
