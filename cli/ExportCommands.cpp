// export-days and export-digits: a code file's patterns as the pattern file saving would write.
#include "cli/Commands.h"
#include "cli/Failures.h"
#include "cli/PatternSources.h"
#include "cli/StandardStreams.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "wristapp/FileIo.h"

namespace kalivo::cli {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kArguments = "CODEFILE and OUT";

} // namespace

int RunExportDays(const TCommandLine& line, const TConsole& console)
{
    RequirePositionals(line, 2, 2, kArguments);
    const fs::path out = PathFromUtf8(line.Positionals[1]);
    RequireOutNamedAs(TPatternFileKind::Days, out);
    const DayPatterns days = DaysFromCodeFile(PathFromUtf8(line.Positionals[0]));
    WriteOutput(out, FormatDowPatternFile(days), console.Out);
    return kExitSuccess;
}

int RunExportDigits(const TCommandLine& line, const TConsole& console)
{
    RequirePositionals(line, 2, 2, kArguments);
    const fs::path out = PathFromUtf8(line.Positionals[1]);
    RequireOutNamedAs(TPatternFileKind::Digits, out);
    const DigitPatterns digits = DigitsFromCodeFile(PathFromUtf8(line.Positionals[0]));
    WriteOutput(out, FormatBigPatternFile(digits), console.Out);
    return kExitSuccess;
}

} // namespace kalivo::cli
