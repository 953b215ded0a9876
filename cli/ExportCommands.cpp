// export-days and export-digits: a code file's patterns as the pattern file saving would write.
#include "cli/Commands.h"
#include "cli/Failures.h"
#include "cli/PatternSources.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "wristapp/FileIo.h"

namespace kalivo::cli {

namespace {

constexpr std::string_view kArguments = "CODEFILE and OUT";

} // namespace

int RunExportDays(const TCommandLine& line, const TConsole&)
{
    RequirePositionals(line, 2, 2, kArguments);
    const DayPatterns days = DaysFromCodeFile(PathFromUtf8(line.Positionals[0]));
    ReplaceFile(PathFromUtf8(line.Positionals[1]), FormatDowPatternFile(days));
    return kExitSuccess;
}

int RunExportDigits(const TCommandLine& line, const TConsole&)
{
    RequirePositionals(line, 2, 2, kArguments);
    const DigitPatterns digits = DigitsFromCodeFile(PathFromUtf8(line.Positionals[0]));
    ReplaceFile(PathFromUtf8(line.Positionals[1]), FormatBigPatternFile(digits));
    return kExitSuccess;
}

} // namespace kalivo::cli
