// Saving and loading the two kinds of pattern file, and showing the previews.
#include "app/Main.h"
#include "app/PathText.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "patterns/ShowDOW.h"
#include "patterns/ShowDigit.h"
#include "wristapp/FileIo.h"

#include <QLabel>

namespace {

// Labels and masks alternate between the bars, so each label must be followed by its mask.
const QString kDowFilter = QStringLiteral("Config file (*.gdw)|*.gdw|all file (*.*)|*.*");
const QString kBigFilter = QStringLiteral("Big digit file (*.gbd)|*.gbd|all file (*.*)|*.*");

// The same SaveDialog and OpenDialog serve both kinds of pattern file. Name, extension and filter
// are therefore all set again before each run; otherwise a big digit dialog would come up with the
// values left by a day pattern one.
void Prepare(TFileDialog& dialog, const QString& fileName, const QString& defaultExt, const QString& filter)
{
    dialog.FileName = fileName;
    dialog.DefaultExt = defaultExt;
    dialog.Filter = filter;
}

QString Quoted(const QString& text, const QString& path)
{
    return text + u'"' + path + u'"';
}

// True when the file was completely written; else the user was told and the old file is whole.
bool SavePatternFile(TDialogs& dialogs, QWidget* window, const QString& path, const std::string& text)
{
    // Only IoError becomes a message and a false result; any other exception passes to the caller.
    try {
        kalivo::ReplaceFile(ToPath(path), text);
        return true;
    } catch (const kalivo::IoError&) {
        dialogs.ShowInformation(window, Quoted(QStringLiteral("Unable to create "), path));
        return false;
    }
}

// The file's text, or nullopt after telling the user that it cannot be opened.
std::optional<std::string> LoadPatternFile(TDialogs& dialogs, QWidget* window, const QString& path)
{
    const auto bytes = kalivo::TryReadFileBytes(ToPath(path));
    if (!bytes) {
        dialogs.ShowInformation(window, Quoted(QStringLiteral("Unable to open "), path));
        return std::nullopt;
    }
    // The bytes are copied unchanged, so the CR LF line ends reach the parser, which has to deal
    // with them.
    return std::string(bytes->begin(), bytes->end());
}

} // namespace

void TFrmMain::BtSaveClick()
{
    Prepare(SaveDialog, DowPatternFile, QStringLiteral("gdw"), kDowFilter);
    if (!dialogs_->ExecuteSave(this, SaveDialog))
        return;
    DowPatternFile = SaveDialog.FileName;
    // The text is formatted before SavePatternFile is entered, so an exception from formatting is
    // not caught by its try block and leaves the file untouched. The dirty flag falls only after a
    // complete write; a failed save keeps the patterns marked as unsaved.
    if (SavePatternFile(*dialogs_, this, DowPatternFile, kalivo::FormatDowPatternFile(DayPatterns())))
        DowPatternsDirty = false;
}

void TFrmMain::BtLoadPatternClick()
{
    Prepare(OpenDialog, DowPatternFile, QStringLiteral("gdw"), kDowFilter);
    if (!dialogs_->ExecuteOpen(this, OpenDialog))
        return;
    DowPatternFile = OpenDialog.FileName;
    const auto text = LoadPatternFile(*dialogs_, this, DowPatternFile);
    // Leaving here keeps the patterns on display and their dirty flag as they were.
    if (!text)
        return;
    // The parser is lenient, so a damaged file is not refused: it replaces the current patterns,
    // with empty columns for bad fields and cleared days for missing lines.
    ShowDays(kalivo::ParseDowPatternFile(*text));
    DowPatternsDirty = false;
}

void TFrmMain::BtSaveBigClick()
{
    Prepare(SaveDialog, BigPatternFile, QStringLiteral("gbd"), kBigFilter);
    if (!dialogs_->ExecuteSave(this, SaveDialog))
        return;
    BigPatternFile = SaveDialog.FileName;
    if (SavePatternFile(*dialogs_, this, BigPatternFile, kalivo::FormatBigPatternFile(DigitPatterns())))
        BigPatternsDirty = false;
}

void TFrmMain::BtLoadBigClick()
{
    Prepare(OpenDialog, BigPatternFile, QStringLiteral("gbd"), kBigFilter);
    if (!dialogs_->ExecuteOpen(this, OpenDialog))
        return;
    BigPatternFile = OpenDialog.FileName;
    LbFile->setText(QStringLiteral("File: ") + BigPatternFile);
    const auto text = LoadPatternFile(*dialogs_, this, BigPatternFile);
    if (!text)
        return;
    ShowDigits(kalivo::ParseBigPatternFile(*text));
    BigPatternsDirty = false;
}

void TFrmMain::BtShowDOWPatternClick()
{
    // DayPatterns() is also what BtSaveClick writes, so the preview shows what a save would store.
    FrmShowDOW->ShowDays(DayPatterns());
}

void TFrmMain::BtShowPatternClick()
{
    FrmShowDigit->ShowDigits(DigitPatterns());
}
