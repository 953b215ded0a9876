// Finding, reading, regenerating and patching the wristapp, as the main window's handlers.
#include "app/Main.h"
#include "app/PathText.h"
#include "app/Texts.h"
#include "editors/TPatternEditor.h"
#include "lcd/Utils.h"
#include "wristapp/Detection.h"
#include "wristapp/FileIo.h"
#include "wristapp/WriteFiles.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The Windows-1252 byte of a field's first character; nullopt for an empty field.
std::optional<std::uint8_t> FirstChar(const QLineEdit* field)
{
    if (field->text().isEmpty())
        return std::nullopt;
    // A character with no Windows-1252 byte becomes kFillerChar, so a field with text never comes
    // back as nullopt, which would count as the default letter. Only the first UTF-16 unit is
    // looked at.
    return kalivo::UnicodeToCp1252(field->text()[0].unicode()).value_or(kalivo::kFillerChar);
}

// Goes from letter code to Windows-1252 byte to Unicode, which gives a letter field its
// one-character text.
QString LetterText(std::uint8_t code)
{
    return QString(QChar(kalivo::Cp1252ToUnicode(kalivo::CodeToChar(code))));
}

} // namespace

std::vector<std::uint8_t> TFrmMain::WristappPresent()
{
    const QString candidate = OpenDialog.FileName;
    const std::filesystem::path path = ToPath(candidate);
    // When no bytes come back, detection still runs on an empty vector, so there is an outcome and
    // a log line in that case too.
    std::vector<std::uint8_t> bytes = kalivo::ReadWristappFile(path).value_or(std::vector<std::uint8_t>());
    const kalivo::TDetectionResult result = kalivo::DetectWristapp(bytes, kalivo::PathText(path));
    switch (result.Outcome) {
    case kalivo::TDetectionOutcome::NotFound:
        LbFound->setText(texts::kFoundNo);
        // WristappPath is kept, so it is this flag and not the path that tells BtWriteClick
        // whether there is a wristapp to patch.
        WristappFound = false;
        break;
    case kalivo::TDetectionOutcome::Accepted:
        LbFound->setText(texts::kFoundYes);
        WristappPath = candidate;
        WristappFound = true;
        EdWristappLocation->setText(WristappPath);
        break;
    // Label, path and flag all stay. With A accepted earlier and B refused here, WristappPath is
    // still A and WristappFound still true.
    case kalivo::TDetectionOutcome::WrongVersion:
    case kalivo::TDetectionOutcome::VersionMissing:
        break;
    }
    Log(FromUtf8(result.LogLine));
    return bytes;
}

void TFrmMain::SBSetWristappLocClick()
{
    OpenDialog.FileName = WristappPath;
    OpenDialog.DefaultExt = QStringLiteral("bin");
    OpenDialog.Filter = texts::kCodeFileFilter;
    // A cancelled dialog keeps WristappPath, which is then checked again.
    (void)dialogs_->ExecuteOpen(this, OpenDialog);
    const std::vector<std::uint8_t> bytes = WristappPresent();
    if (!WristappFound)
        return;
    // Accepted, the candidate is now WristappPath; refused, it leaves the wristapp accepted
    // before, which is read again from its own file.
    if (OpenDialog.FileName == WristappPath)
        ReadWristapp(bytes);
    else
        ReadWristapp(kalivo::ReadWristappFile(ToPath(WristappPath)).value_or(std::vector<std::uint8_t>()));
}

void TFrmMain::ReadWristapp(std::span<const std::uint8_t> bytes)
{
    // A block that is missing does not stop the others: with days and letters but no digits, one
    // error is shown and the rest is filled in. Empty bytes hold no block and give three errors.
    const kalivo::TWristappContents contents = kalivo::ReadWristapp(bytes);
    if (contents.Days)
        dowEditor_->Read(*contents.Days, QStringLiteral("Read wristapp"));
    else
        dialogs_->ShowError(this, texts::kReadError);
    if (contents.Digits)
        bigEditor_->Read(*contents.Digits, QStringLiteral("Read wristapp"));
    else
        dialogs_->ShowError(this, texts::kReadError);
    if (!contents.Letters) {
        dialogs_->ShowError(this, texts::kReadError);
        return;
    }
    // A field shows only a character, so the code itself is kept for BtWriteClick. With the typed
    // flags cleared, a field left as it is gets exactly this code back.
    LetterCodesRead = *contents.Letters;
    LettersTyped = {false, false};
    EdLetterJD->setText(LetterText(LetterCodesRead[0]));
    EdLetterWN->setText(LetterText(LetterCodesRead[1]));
}

void TFrmMain::BtWriteClick()
{
    // The editors and the fields hold what was read, changed or not.
    kalivo::TWristappContents read;
    // Days and Digits stay empty here because given supplies both; the letters need the codes read
    // to fall back on.
    read.Letters = LetterCodesRead;
    kalivo::TPatchGiven given;
    given.Days = DayPatterns();
    given.Letters = {kalivo::TLetterGiven{FirstChar(EdLetterJD), LettersTyped[0]},
                     kalivo::TLetterGiven{FirstChar(EdLetterWN), LettersTyped[1]}};
    given.Digits = DigitPatterns();
    const kalivo::TWristappPatch patch = kalivo::PatchAfterReading(read, given, kalivo::TBlocksPatched::All);
    const std::optional<std::filesystem::path> wristapp =
        WristappFound ? std::optional(ToPath(WristappPath)) : std::nullopt;
    // Only NotPatched beeps: both files were written, but there was no wristapp to patch. The
    // other outcomes return quietly, and a failed read or write leaves as an IoError.
    if (kalivo::WriteWristapp(ToPath(AppDir), CheckedWatches(), wristapp, patch, LogSink()) ==
        kalivo::TWriteOutcome::NotPatched)
        dialogs_->Beep();
}
