// preview: the picture a preview window shows, saved as BMP or PNG.
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Failures.h"
#include "cli/PatternSources.h"
#include "lcd/ImageFiles.h"
#include "patterns/PreviewLayout.h"
#include "wristapp/FileIo.h"

#include <string>
#include <vector>

namespace kalivo::cli {
namespace fs = std::filesystem;

namespace {

using TEncoder = std::vector<std::uint8_t> (*)(const TPixels&);

[[nodiscard]] TEncoder ImageEncoder(const fs::path& out)
{
    const std::string extension = LowerExtension(out);
    if (extension == ".bmp")
        return EncodeBmp;
    if (extension == ".png")
        return EncodePng;
    throw TUsageError("the picture " + Quoted(out) + " must end in .bmp or .png");
}

[[nodiscard]] TLcdMatrix PreviewOf(std::string_view kind, const fs::path& source)
{
    if (kind == "days")
        return DayPreview(DaysFromSource(source));
    if (kind == "digits")
        return DigitPreview(DigitsFromSource(source));
    throw TUsageError("preview takes days or digits, not \"" + std::string(kind) + "\"");
}

} // namespace

int RunPreview(const TCommandLine& line, const TConsole&)
{
    RequirePositionals(line, 3, 3, "days|digits, SOURCE and OUT");
    const fs::path out = PathFromUtf8(line.Positionals[2]);
    const TEncoder encode = ImageEncoder(out);
    const TPixels picture = DrawPreviewLcd(PreviewOf(line.Positionals[0], PathFromUtf8(line.Positionals[1])));
    // Encoded in memory first, so the file is replaced only by a complete picture.
    std::vector<std::uint8_t> encoded;
    try {
        encoded = encode(picture);
    } catch (const std::runtime_error&) {
        throw TCommandError("Unable to encode the picture for " + Quoted(out));
    }
    ReplaceFile(out, encoded);
    return kExitSuccess;
}

} // namespace kalivo::cli
