// Saving and loading the two kinds of pattern file, and showing the previews.
#include "app/Main.h"
#include "editors/TPatternEditor.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "patterns/window/ShowDOW.h"
#include "patterns/window/ShowDigit.h"
#include "window/PathText.h"
#include "wristapp/FileIo.h"

#include <QLabel>

namespace {

// The kind of pattern file that the main window's shared dialogs are prepared for.
struct TPatternKind {
    QString DefaultExt;
    QString Filter;
};

const TPatternKind kDowKind{QStringLiteral("gdw"), QStringLiteral("Config file (*.gdw)|*.gdw|all file (*.*)|*.*")};
const TPatternKind kBigKind{QStringLiteral("gbd"), QStringLiteral("Big digit file (*.gbd)|*.gbd|all file (*.*)|*.*")};

// Prepares and shows the dialog; the chosen path is remembered before the file is touched, so a
// failure still offers it next time.
bool ChooseFile(TDialogs& dialogs, QWidget* window, TFileDialog& dialog, bool save, const TPatternKind& kind,
                QString& remembered)
{
    dialog.FileName = remembered;
    dialog.DefaultExt = kind.DefaultExt;
    dialog.Filter = kind.Filter;
    if (!(save ? dialogs.ExecuteSave(window, dialog) : dialogs.ExecuteOpen(window, dialog)))
        return false;
    remembered = dialog.FileName;
    return true;
}

// True when the file was completely written; else the user was told and the old file is whole.
bool SavePatternFile(TDialogs& dialogs, QWidget* window, const QString& path, const std::string& text)
{
    try {
        kalivo::ReplaceFile(ToPath(path), text);
        return true;
    } catch (const kalivo::IoError&) {
        dialogs.ShowInformation(window, QStringLiteral("Unable to create ") + Quoted(path));
        return false;
    }
}

// As much of the file's text as the format needs, or nullopt after telling the user that it cannot
// be opened.
std::optional<std::string> LoadPatternFile(TDialogs& dialogs, QWidget* window, const QString& path,
                                           kalivo::TLinesNeeded needed)
{
    auto text = kalivo::TryReadLeadingLines(ToPath(path), needed);
    if (!text)
        dialogs.ShowInformation(window, QStringLiteral("Unable to open ") + Quoted(path));
    return text;
}

} // namespace

void TFrmMain::BtSaveClick()
{
    if (ChooseFile(*dialogs_, this, SaveDialog, true, kDowKind, DowPatternFile)
        && SavePatternFile(*dialogs_, this, DowPatternFile, kalivo::FormatDowPatternFile(DayPatterns())))
        dowEditor_->MarkSaved();
}

void TFrmMain::BtLoadPatternClick()
{
    if (!ChooseFile(*dialogs_, this, OpenDialog, false, kDowKind, DowPatternFile))
        return;
    if (const auto text = LoadPatternFile(*dialogs_, this, DowPatternFile, kalivo::kDowLinesNeeded))
        ShowDays(kalivo::ParseDowPatternFile(*text), QStringLiteral("Load patterns"));
}

void TFrmMain::BtSaveBigClick()
{
    if (ChooseFile(*dialogs_, this, SaveDialog, true, kBigKind, BigPatternFile)
        && SavePatternFile(*dialogs_, this, BigPatternFile, kalivo::FormatBigPatternFile(DigitPatterns())))
        bigEditor_->MarkSaved();
}

void TFrmMain::BtLoadBigClick()
{
    if (!ChooseFile(*dialogs_, this, OpenDialog, false, kBigKind, BigPatternFile))
        return;
    // The label names the chosen file even when it cannot be opened.
    LbFile->setText(QStringLiteral("File: ") + BigPatternFile);
    if (const auto text = LoadPatternFile(*dialogs_, this, BigPatternFile, kalivo::kBigLinesNeeded))
        ShowDigits(kalivo::ParseBigPatternFile(*text), QStringLiteral("Load patterns"));
}

void TFrmMain::BtShowDOWPatternClick()
{
    FrmShowDOW->ShowDays(DayPatterns());
}

void TFrmMain::BtShowPatternClick()
{
    FrmShowDigit->ShowDigits(DigitPatterns());
}
