// Saving and loading the two kinds of pattern file, and showing the previews.
#include "window/patterns/TPatternFiles.h"

#include "document/TPatternDocument.h"
#include "patterns/BigPatternFile.h"
#include "patterns/DowPatternFile.h"
#include "patterns/PatternFileKind.h"
#include "window/patterns/ShowDOW.h"
#include "window/patterns/ShowDigit.h"
#include "window/Controls.h"
#include "window/Guarded.h"
#include "window/PathText.h"
#include "window/Texts.h"
#include "wristapp/FileIo.h"

#include <QLabel>
#include <QPushButton>

namespace {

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

// As much of the file's text as either format needs, or nullopt after telling the user that it
// cannot be opened or that its content is plainly of the other kind, which would wipe every
// pattern. Any other content is read leniently.
std::optional<std::string> LoadPatternFile(TDialogs& dialogs, QWidget* window, const QString& path,
                                           kalivo::TPatternFileKind kind)
{
    auto text = kalivo::TryReadLeadingLines(ToPath(path), kalivo::kPatternFileLinesNeeded);
    if (!text) {
        dialogs.ShowInformation(window, QStringLiteral("Unable to open ") + Quoted(path));
        return std::nullopt;
    }
    const std::optional<kalivo::TPatternFileKind> found = kalivo::PatternFileKindOf(*text);
    if (found && *found != kind) {
        const auto name = [](kalivo::TPatternFileKind of) { return QString::fromLatin1(kalivo::PatternFileKindName(of)); };
        dialogs.ShowInformation(window, Quoted(path) + QStringLiteral(" is a ") + name(*found) +
                                            QStringLiteral(", not a ") + name(kind));
        return std::nullopt;
    }
    return text;
}

} // namespace

TPatternFiles::TPatternFiles(const TPatternFileLinks& links, QObject* parent) : QObject(parent), links_(links) {}

TPatternFiles::~TPatternFiles() = default;

void TPatternFiles::AddDayButtons(QWidget* panel)
{
    btLoad_ = Button(panel, QStringLiteral("Load patterns"), {209, 7, 129, 20});
    btSave_ = Button(panel, QStringLiteral("Save patterns"), {208, 31, 130, 20});
    btShowDOWPattern_ = Button(panel, QStringLiteral("Show patterns"), {207, 54, 130, 20});
    OnClick(btLoad_, &TPatternFiles::BtLoadPatternClick);
    OnClick(btSave_, &TPatternFiles::BtSaveClick);
    OnClick(btShowDOWPattern_, &TPatternFiles::BtShowDOWPatternClick);
}

void TPatternFiles::AddFileLabel(QWidget* panel)
{
    lbFile_ = GreenLabel(panel, texts::kFileInitial, {9, 7, 480, 13});
    lbFile_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TPatternFiles::AddDigitButtons(QWidget* panel)
{
    btLoadBig_ = Button(panel, QStringLiteral("Load patterns"), {242, 30, 129, 20});
    btSaveBig_ = Button(panel, QStringLiteral("Save patterns"), {242, 54, 130, 20});
    btShowPattern_ = Button(panel, QStringLiteral("Show patterns"), {242, 78, 130, 20});
    OnClick(btLoadBig_, &TPatternFiles::BtLoadBigClick);
    OnClick(btSaveBig_, &TPatternFiles::BtSaveBigClick);
    OnClick(btShowPattern_, &TPatternFiles::BtShowPatternClick);
    frmShowDigit_ = new TFrmShowDigit(links_.Window, links_.Dialogs);
    frmShowDOW_ = new TFrmShowDOW(links_.Window, links_.Dialogs);
}

void TPatternFiles::OnClick(QPushButton* button, void (TPatternFiles::*handler)())
{
    ConnectGuarded(button, &QAbstractButton::clicked, this, {links_.Dialogs, links_.Window},
                   [this, handler] { (this->*handler)(); });
}

void TPatternFiles::Save(TPatternDocument& document, QString& remembered)
{
    TPatternFileLinks& l = links_;
    if (ChooseFile(l.Dialogs, l.Window, l.SaveDialog, true, document.Kind(), remembered)
        && SavePatternFile(l.Dialogs, l.Window, remembered, document.Kind().Format(document.Patterns())))
        document.MarkSaved();
}

bool TPatternFiles::ChooseToLoad(const TPatternDocument& document, QString& remembered)
{
    return ChooseFile(links_.Dialogs, links_.Window, links_.OpenDialog, false, document.Kind(), remembered);
}

void TPatternFiles::Load(TPatternDocument& document, const QString& path)
{
    const TPatternKind& kind = document.Kind();
    if (const auto text = LoadPatternFile(links_.Dialogs, links_.Window, path, kind.FileKind))
        document.Load(kind.Parse(*text), QStringLiteral("Load patterns"));
}

void TPatternFiles::BtSaveClick()
{
    Save(links_.DowDocument, links_.DowPatternFile);
}

void TPatternFiles::BtLoadPatternClick()
{
    if (ChooseToLoad(links_.DowDocument, links_.DowPatternFile))
        Load(links_.DowDocument, links_.DowPatternFile);
}

void TPatternFiles::BtSaveBigClick()
{
    Save(links_.BigDocument, links_.BigPatternFile);
}

void TPatternFiles::BtLoadBigClick()
{
    if (!ChooseToLoad(links_.BigDocument, links_.BigPatternFile))
        return;
    // The label names the chosen file even when it cannot be opened.
    lbFile_->setText(QStringLiteral("File: ") + links_.BigPatternFile);
    Load(links_.BigDocument, links_.BigPatternFile);
}

void TPatternFiles::BtShowDOWPatternClick()
{
    frmShowDOW_->ShowDays(PatternsOf<kalivo::DayPatterns>(links_.DowDocument));
}

void TPatternFiles::BtShowPatternClick()
{
    frmShowDigit_->ShowDigits(PatternsOf<kalivo::DigitPatterns>(links_.BigDocument));
}
