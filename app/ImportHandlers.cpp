// The editors' starts from an installed font and from a picture: all patterns replaced at once.
#include "app/Main.h"
#include "editors/TFontPatternDialog.h"
#include "editors/TPatternEditor.h"
#include "patterns/PictureImport.h"
#include "window/PathText.h"
#include "wristapp/FileIo.h"

namespace {

using kalivo::TPictureKind;

// The size at which DejaVu Sans, a usual default, fills the grid's height with digits.
const TFontPatternDialog::TGrid kDigitGrid{
    {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
     QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")},
    kalivo::kDigitColumns, kalivo::kDigitRows, 15};

} // namespace

// The kind picks the reader of the picture, so it has to match the editor: days for dowEditor_,
// digits for bigEditor_.
void TFrmMain::BtDowPictureClick() { PatternsFromPicture(*dowEditor_, TPictureKind::Days); }
void TFrmMain::BtBigPictureClick() { PatternsFromPicture(*bigEditor_, TPictureKind::Digits); }

void TFrmMain::BtBigFromFontClick()
{
    // Made on first use and kept, so later uses get the same dialog object.
    if (!BigFontDialog)
        BigFontDialog = new TFontPatternDialog(this, kDigitGrid);
    // A cancelled dialog leaves the editor's patterns as they were.
    if (dialogs_->ExecuteFontPatterns(*BigFontDialog))
        bigEditor_->ReplaceAll(BigFontDialog->Patterns(), QStringLiteral("Patterns from a font"));
}

void TFrmMain::PatternsFromPicture(TPatternEditor& editor, TPictureKind kind)
{
    if (!dialogs_->ExecuteOpen(this, PictureDialog))
        return;
    const QString path = PictureDialog.FileName;
    // The read is bounded by kMaxPictureFileSize; without bytes the user is told and nothing is
    // replaced.
    const auto bytes = kalivo::TryReadFileBytes(ToPath(path), kalivo::kMaxPictureFileSize);
    if (!bytes) {
        dialogs_->ShowInformation(this, QStringLiteral("Unable to open ") + Quoted(path));
        return;
    }
    // The picture is converted before ReplaceAll is entered, so a TPictureError leaves the
    // patterns untouched. Other exceptions pass on to the caller.
    try {
        const QString step = QStringLiteral("Import picture");
        if (kind == TPictureKind::Days)
            editor.ReplaceAll(kalivo::DaysFromPicture(*bytes), step);
        else
            editor.ReplaceAll(kalivo::DigitsFromPicture(*bytes), step);
    } catch (const kalivo::TPictureError& error) {
        // The error text completes the sentence. Both arguments go in at once, so a "%2" within
        // the path is not taken for a placeholder.
        dialogs_->ShowInformation(this, QStringLiteral("The picture %1 %2.").arg(Quoted(path), FromUtf8(error.what())));
    }
}
