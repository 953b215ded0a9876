// import: the patterns a picture shows, saved as the pattern file that saving would write.
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Failures.h"
#include "cli/PatternSources.h"
#include "cli/StandardStreams.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "patterns/PictureImport.h"
#include "wristapp/FileIo.h"

#include <string>

namespace kalivo::cli {
namespace fs = std::filesystem;

namespace {

[[nodiscard]] TPatternFileKind KindArgument(std::string_view kind)
{
    if (kind != "days" && kind != "digits")
        throw TUsageError("import takes days or digits, not \"" + std::string(kind) + "\"");
    return kind == "days" ? TPatternFileKind::Days : TPatternFileKind::Digits;
}

// The pattern file's text for the picture's patterns; TCommandError names the picture it cannot read.
[[nodiscard]] std::string PatternFileOf(TPatternFileKind kind, const fs::path& picture)
{
    const std::vector<std::uint8_t> bytes = ReadInputBytes(picture, kMaxPictureFileSize);
    try {
        return kind == TPatternFileKind::Days ? FormatDowPatternFile(DaysFromPicture(bytes))
                                              : FormatBigPatternFile(DigitsFromPicture(bytes));
    } catch (const TPictureError& error) {
        throw TCommandError(Quoted(picture) + " " + error.what());
    }
}

} // namespace

int RunImport(const TCommandLine& line, const TConsole& console)
{
    RequirePositionals(line, 3, 3, "days|digits, PICTURE and OUT");
    const TPatternFileKind kind = KindArgument(line.Positionals[0]);
    const fs::path out = PathFromUtf8(line.Positionals[2]);
    RequireOutNamedAs(kind, out);
    const std::string text = PatternFileOf(kind, PathFromUtf8(line.Positionals[1]));
    WriteOutput(out, text, console.Out);
    return kExitSuccess;
}

} // namespace kalivo::cli
