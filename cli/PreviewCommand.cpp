// preview: the picture a preview window shows, saved as BMP or PNG.
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Failures.h"
#include "cli/PatternSources.h"
#include "lcd/LcdPainter.h"
#include "patterns/PreviewLayout.h"
#include "wristapp/FileIo.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <span>
#include <string>

namespace kalivo::cli {
namespace fs = std::filesystem;

namespace {

// The cells of the preview windows' LCDs.
constexpr int kCellWidth = 4;
constexpr int kCellHeight = 7;

[[nodiscard]] const char* ImageFormat(const fs::path& out)
{
    const std::string extension = LowerExtension(out);
    if (extension == ".bmp")
        return "BMP";
    if (extension == ".png")
        return "PNG";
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
    const char* format = ImageFormat(out);
    const QImage image = PaintLcd(PreviewOf(line.Positionals[0], PathFromUtf8(line.Positionals[1])), kCellWidth,
                                  kCellHeight);
    // Encoded in memory first, so the file is replaced only by a complete picture.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format))
        throw TCommandError("Unable to encode the picture for " + Quoted(out));
    ReplaceFile(out, std::span(reinterpret_cast<const std::uint8_t*>(encoded.constData()),
                               static_cast<std::size_t>(encoded.size())));
    return kExitSuccess;
}

} // namespace kalivo::cli
