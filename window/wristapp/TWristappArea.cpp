// Finding, reading, regenerating and patching the wristapp.
#include "window/TGroupFrame.h"
#include "window/wristapp/TWristappArea.h"

#include "render/ButtonIcons.h"
#include "document/TPatternDocument.h"
#include "window/letters/TLetterFields.h"
#include "window/Controls.h"
#include "window/Guarded.h"
#include "window/PathText.h"
#include "window/Texts.h"
#include "wristapp/Detection.h"
#include "wristapp/FileIo.h"
#include "wristapp/FileTransaction.h"
#include "wristapp/WriteFiles.h"
#include "wristapp/WriteLock.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// The links are copied, but most of their members are references, so the documents, the dialog
// state and the path they name must outlive this object. btWrite_ stays null until AddWriteButton
// runs.
TWristappArea::TWristappArea(QWidget* page, const TWristappLinks& links, QObject* parent)
    : QObject(parent), links_(links)
{
    auto* location = Group(page, QStringLiteral(" Wristapp location "), {0, 0, 497, 57});
    location->setToolTip(QString(texts::kLocationHint).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    edWristappLocation_ = new QLineEdit(location);
    edWristappLocation_->setReadOnly(true);
    edWristappLocation_->setGeometry(8, 16, 369, 21);
    edWristappLocation_->setAccessibleName(QStringLiteral("Wristapp location"));
    sbSetWristappLoc_ = SmallButton(location, QStringLiteral("Set Wristapp location"), {378, 15, 114, 23});
    lbFound_ = new QLabel(texts::kFoundInitial, location);
    QFont bold = lbFound_->font();
    bold.setBold(true);
    bold.setPixelSize(11);
    lbFound_->setFont(bold);
    lbFound_->setGeometry(9, 39, 286, 13);
    ConnectGuarded(sbSetWristappLoc_, &QAbstractButton::clicked, this, Guard(), [this] { SBSetWristappLocClick(); });
}

// Called once, after construction: BtWrite() gives null before it, and a second call would place
// another button and drop the pointer to the first.
void TWristappArea::AddWriteButton(QWidget* page)
{
    btWrite_ = Button(page, QStringLiteral("Write"), {140, 482, 79, 27});
    btWrite_->setIcon(kalivo::TickIcon());
    ConnectGuarded(btWrite_, &QAbstractButton::clicked, this, Guard(), [this] { BtWriteClick(); });
}

// A file that cannot be read becomes an empty byte vector, which detection takes as a missing
// candidate. The dialog's FileName is the input, so a caller sets it first; the label, the path
// and the flag change only as the outcome below says.
std::vector<std::uint8_t> TWristappArea::WristappPresent()
{
    const QString candidate = links_.OpenDialog.FileName;
    const std::filesystem::path path = ToPath(candidate);
    std::vector<std::uint8_t> bytes = kalivo::ReadWristappFile(path).value_or(std::vector<std::uint8_t>());
    const kalivo::TDetectionResult result = kalivo::DetectWristapp(bytes, kalivo::PathText(path));
    switch (result.Outcome) {
    case kalivo::TDetectionOutcome::NotFound:
        lbFound_->setText(texts::kFoundNo);
        // WristappPath keeps its old value here; only the flag says that it no longer counts.
        links_.WristappFound = false;
        break;
    case kalivo::TDetectionOutcome::Accepted:
        lbFound_->setText(texts::kFoundYes);
        links_.WristappPath = candidate;
        links_.WristappFound = true;
        edWristappLocation_->setText(links_.WristappPath);
        break;
    // Label, path and flag stay as they were. If a wristapp was accepted before, WristappFound is
    // still true after this, so the flag alone does not tell whether this candidate was accepted.
    case kalivo::TDetectionOutcome::WrongVersion:
    case kalivo::TDetectionOutcome::VersionMissing:
        break;
    }
    links_.Log(FromUtf8(result.LogLine));
    return bytes;
}

void TWristappArea::SBSetWristappLocClick()
{
    TFileDialog& openDialog = links_.OpenDialog;
    // A reference, not a copy: WristappPresent may assign links_.WristappPath, and the comparison
    // at the end has to see the new value.
    const QString& wristappPath = links_.WristappPath;
    openDialog.FileName = wristappPath;
    openDialog.DefaultExt = QStringLiteral("bin");
    openDialog.Filter = texts::kCodeFileFilter;
    // A cancelled dialog keeps WristappPath, which is then checked again.
    (void)links_.Dialogs.ExecuteOpen(links_.Window, openDialog);
    const std::vector<std::uint8_t> bytes = WristappPresent();
    if (!links_.WristappFound)
        return;
    // Accepted, the candidate is now WristappPath; refused, it leaves the wristapp accepted
    // before, which is read again from its own file.
    if (openDialog.FileName == wristappPath)
        ReadWristapp(bytes);
    else
        ReadWristapp(kalivo::ReadWristappFile(ToPath(wristappPath)).value_or(std::vector<std::uint8_t>()));
}

// Each block stands alone: without the days, the digits and letters are still read, and each
// missing block shows its own error. With days and letters missing, the user gets two boxes and
// the digits are updated.
void TWristappArea::ReadWristapp(std::span<const std::uint8_t> bytes)
{
    const kalivo::TWristappContents contents = kalivo::ReadWristapp(bytes);
    if (contents.Days)
        links_.DowDocument.Read(*contents.Days, QStringLiteral("Read wristapp"));
    else
        links_.Dialogs.ShowError(links_.Window, texts::kReadError);
    if (contents.Digits)
        links_.BigDocument.Read(*contents.Digits, QStringLiteral("Read wristapp"));
    else
        links_.Dialogs.ShowError(links_.Window, texts::kReadError);
    if (!contents.Letters) {
        links_.Dialogs.ShowError(links_.Window, texts::kReadError);
        return;
    }
    links_.Letters.ShowRead(*contents.Letters);
}

void TWristappArea::BtWriteClick()
{
    // The documents and the fields hold what was read, changed or not.
    kalivo::TWristappContents read;
    // Only the letter codes are filled in as read; the days and digits go in through the given
    // values below.
    read.Letters = links_.Letters.CodesRead();
    kalivo::TPatchGiven given;
    given.Days = PatternsOf<kalivo::DayPatterns>(links_.DowDocument);
    given.Letters = links_.Letters.Given();
    given.Digits = PatternsOf<kalivo::DigitPatterns>(links_.BigDocument);
    const kalivo::TWristappPatch patch = kalivo::PatchAfterReading(read, given, kalivo::TBlocksPatched::All);
    // Without a wristapp the Write still runs, with nullopt in place of the path.
    const std::optional<std::filesystem::path> wristapp =
        links_.WristappFound ? std::optional(ToPath(links_.WristappPath)) : std::nullopt;
    const kalivo::LogSink log = [this](const std::string& line) { links_.Log(FromUtf8(line)); };
    const std::filesystem::path appDir = ToPath(links_.AppDir);
    // Held until the method returns or throws, so it covers the whole Write and the logging of a
    // failure. It is built from the same folder and wristapp that WriteWristapp gets.
    const kalivo::TWriteLock lock(kalivo::WriteTargets(appDir, wristapp), log);
    try {
        if (kalivo::WriteWristapp(appDir, links_.CheckedWatches(), wristapp, patch, log) ==
            kalivo::TWriteOutcome::NotPatched)
            links_.Dialogs.Beep();
    } catch (const kalivo::TPutBackError& error) {
        // Which file holds what, where the user reads the rest of the Write; the box follows.
        log("[!] " + std::string(error.what()));
        for (const std::string& line : error.Lines)
            log("[!] " + line);
        // Logging does not settle the error: it goes on to whoever called, with its type kept.
        throw;
    }
}

void TWristappArea::FinishCutWrite()
{
    // No wristapp is given, so the targets come from the app folder alone. The lock is let go as
    // soon as the method ends.
    const kalivo::LogSink log = [this](const std::string& line) { links_.Log(FromUtf8(line)); };
    // Taking the lock undoes a Write that a kill cut short.
    const kalivo::TWriteLock lock(kalivo::WriteTargets(ToPath(links_.AppDir), std::nullopt), log);
}
