#pragma once

#include <array>
#include <memory>
#include <optional>

#include <QString>
#include <QWidget>

#include "app/Guarded.h"
#include "app/TDialogs.h"
#include "app/WatchNames.h"
#include "editors/EditingTools.h"
#include "lcd/TLcd.h"
#include "wristapp/FileIo.h"
#include "wristapp/WristappFile.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDayLabelDialog;
class TDigitStyleDialog;
class TFrmShowDOW;
class TOnTheWatchWindow;
class TPreviewClock;
class TFontPatternDialog;
class TFrmShowDigit;
class TPanel;
class TPatternEditor;
class TPicture;
namespace kalivo {
enum class TPictureKind;
}

// The configurator's main window. It holds all configurator state; each handler gathers its
// input from the controls, calls the core and shows what comes back.
class TFrmMain : public QWidget {
    Q_OBJECT
public:
    // appDir is the executable's folder. Without dialogs the real boxes are used.
    explicit TFrmMain(const QString& appDir, std::unique_ptr<TDialogs> dialogs = nullptr);
    ~TFrmMain() override;

    void Log(const QString& text);
    [[nodiscard]] bool PatternsDirty() const { return DowPatternsDirty || BigPatternsDirty; }

    // Configurator state.
    QString AppDir;
    QString WristappPath;
    bool WristappFound = false;
    QString DowPatternFile;
    QString BigPatternFile;
    QString LetterJD = QStringLiteral("D");
    QString LetterWN = QStringLiteral("W");
    // Codes last read from the wristapp; a field showing a character outside the table keeps its code.
    kalivo::LetterCodes LetterCodesRead{14, 33};
    // Whether the user put a letter into each field since then; such a field patches its letter's code.
    std::array<bool, 2> LettersTyped{false, false};
    bool DowPatternsDirty = false;
    bool BigPatternsDirty = false;
    TLcd LcdDowEdit;
    std::array<TLcd, kalivo::kDayCount> LcdDay;
    TLcd LcdBigEdit;
    std::array<TLcd, kalivo::kDigitCount> LcdDigit;
    TFileDialog OpenDialog;
    TFileDialog SaveDialog;
    TFileDialog PictureDialog;
    // Made at their first use; like the file dialogs they keep their settings between uses.
    TFontPatternDialog* BigFontDialog = nullptr;
    TDayLabelDialog* DayLabelDialog = nullptr;
    TDigitStyleDialog* DigitStyleDialog = nullptr;

    // Controls.
    QTabWidget* PageControl = nullptr;
    QLineEdit* EdWristappLocation = nullptr;
    QToolButton* SBSetWristappLoc = nullptr;
    QLabel* LbFound = nullptr;
    QListWidget* CLBWatchType = nullptr;
    QToolButton* SBWristUp = nullptr;
    QToolButton* SBWristDown = nullptr;
    std::array<TPicture*, kalivo::kWatchCount> ImWatch{};
    QPlainTextEdit* Debug = nullptr;
    QPushButton* BtWrite = nullptr;
    QPushButton* BtQuit = nullptr;

    TPicture* IMMainLcd = nullptr;
    std::array<TPicture*, kalivo::kDayCount> IMDay{};
    std::array<TPanel*, kalivo::kDayCount> PnDay{};
    QLabel* LbPos = nullptr;
    QToolButton* SBCopy = nullptr;
    QToolButton* SBPaste = nullptr;
    QToolButton *SBUShift = nullptr, *SBDShift = nullptr, *SBLShift = nullptr, *SBRShift = nullptr;
    QToolButton *SBURotate = nullptr, *SBDRotate = nullptr, *SBLRotate = nullptr, *SBRRotate = nullptr;
    QPushButton* BtLoad = nullptr;
    QPushButton* BtSave = nullptr;
    QPushButton* BtShowDOWPattern = nullptr;
    TEditingButtons DowEditing;
    QPushButton* BtDowLabels = nullptr;
    QPushButton* BtDowPicture = nullptr;
    QLineEdit* EdLetterJD = nullptr;
    QLineEdit* EdLetterWN = nullptr;

    QLabel* LbFile = nullptr;
    TPicture* ImMainLCDBig = nullptr;
    std::array<TPicture*, kalivo::kDigitCount> ImDigit{};
    std::array<TPanel*, kalivo::kDigitCount> PnDigit{};
    QLabel* LbPosBig = nullptr;
    QToolButton* SBCopyBig = nullptr;
    QToolButton* SBPasteBig = nullptr;
    QToolButton *SBUShiftBig = nullptr, *SBDShiftBig = nullptr, *SBLShiftBig = nullptr, *SBRShiftBig = nullptr;
    QToolButton *SBURotateBig = nullptr, *SBDRotateBig = nullptr, *SBLRotateBig = nullptr, *SBRRotateBig = nullptr;
    QPushButton* BtLoadBig = nullptr;
    QPushButton* BtSaveBig = nullptr;
    QPushButton* BtShowPattern = nullptr;
    TEditingButtons BigEditing;
    QPushButton* BtBigFromFont = nullptr;
    QPushButton* BtBigPicture = nullptr;
    QPushButton* BtBigStyles = nullptr;

    TFrmShowDigit* FrmShowDigit = nullptr;
    TFrmShowDOW* FrmShowDOW = nullptr;

    // The moment the watch previews show, and the editors' patterns as the watch shows them: the
    // day-of-week editor's on its tab, the big-digit editor's in a window made at its first use.
    TPreviewClock* PreviewClock = nullptr;
    TPicture* ImDowOnWatch = nullptr;
    QPushButton* BtBigOnWatch = nullptr;
    TOnTheWatchWindow* FrmBigOnWatch = nullptr;

    // Start-up and closing.
    void FormShow();
    [[nodiscard]] bool FormCloseQuery();
    void BtQuitClick();

    // Watch list.
    void CLBWatchTypeClick();
    void SBWristUpClick();
    void SBWristDownClick();
    [[nodiscard]] std::vector<int> CheckedWatches() const;

    // Wristapp.
    // Detects the wristapp at the open dialog's file; returns the bytes it read, so that the reading
    // that follows needs no second read of the same file.
    [[nodiscard]] std::vector<std::uint8_t> WristappPresent();
    void SBSetWristappLocClick();
    void ReadWristapp(std::span<const std::uint8_t> bytes);
    void BtWriteClick();

    // Letter fields: the key filter answers whether the character is dropped.
    [[nodiscard]] bool EdLetterJDKeyPress(char32_t key);
    void EdLetterJDExit();
    [[nodiscard]] bool EdLetterWNKeyPress(char32_t key);
    void EdLetterWNExit();

    // Day-of-week editor.
    void PnSelClick(TPanel* sender);
    void IMMainLcdMouseMove(QPoint position);
    void SBCopyClick();
    void SBPasteClick();
    void SBUShiftClick();
    void SBDShiftClick();
    void SBLShiftClick();
    void SBRShiftClick();
    void SBURotateClick();
    void SBDRotateClick();
    void SBLRotateClick();
    void SBRRotateClick();

    // Big-digit editor.
    void PnSelDigitClick(TPanel* sender);
    void ImMainLCDBigMouseMove(QPoint position);
    void SBCopyBigClick();
    void SBPasteBigClick();
    void SBUShiftBigClick();
    void SBDShiftBigClick();
    void SBLShiftBigClick();
    void SBRShiftBigClick();
    void SBURotateBigClick();
    void SBDRotateBigClick();
    void SBLRotateBigClick();
    void SBRRotateBigClick();

    // Pattern files and previews.
    void BtSaveClick();
    void BtLoadPatternClick();
    void BtSaveBigClick();
    void BtLoadBigClick();
    void BtShowDOWPatternClick();
    void BtShowPatternClick();

    // Patterns from a font or a picture, in either editor; day labels and digit styles.
    void BtDowLabelsClick();
    void BtDowPictureClick();
    void BtBigFromFontClick();
    void BtBigPictureClick();
    void BtBigStylesClick();
    void BtBigOnWatchClick();

    [[nodiscard]] TDialogs& Dialogs() { return *dialogs_; }
    [[nodiscard]] TPatternEditor& DowEditor() { return *dowEditor_; }
    [[nodiscard]] TPatternEditor& BigEditor() { return *bigEditor_; }

    // Runs a handler; an error it does not handle ends it and reaches the error box.
    template <class Handler> void Guarded(Handler&& handler);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMainTab(QWidget* page);
    void BuildCommonTab(QWidget* page);
    void BuildBigTimeTab(QWidget* page);
    void WireHandlers();
    void WireEditing(TPatternEditor& editor, const TEditingButtons& buttons, QToolButton* copy, QToolButton* paste,
                     TPicture* picture, QWidget* page);
    void WireWatchMoves();
    void WireWatchViews();
    void FormCreate();

    [[nodiscard]] kalivo::DayPatterns DayPatterns() const;
    [[nodiscard]] kalivo::DigitPatterns DigitPatterns() const;
    // The watch previews drawn anew with the patterns the editors hold.
    void DrawWatchPreviews();
    // The big time watch's alone, the one preview that shows the seconds.
    void DrawBigTimePreview();
    void DrawWatchPreview(int watch, const std::shared_ptr<const kalivo::DayPatterns>& days,
                          const std::shared_ptr<const kalivo::DigitPatterns>& digits);
    // Patterns loaded from a pattern file: one undo step, after which they count as saved.
    void ShowDays(const kalivo::DayPatterns& days, const QString& stepText);
    void ShowDigits(const kalivo::DigitPatterns& digits, const QString& stepText);
    void WireLetterFields();
    [[nodiscard]] bool LetterKeyPress(QLineEdit* field, char32_t key);
    [[nodiscard]] QString LetterFiltered(QLineEdit* field, const QString& text);
    void LetterExit(QLineEdit* field, const QString& saved);
    // True when the event is dealt with and does not reach the field.
    [[nodiscard]] bool LetterFieldEvent(QLineEdit* field, QEvent* event);
    [[nodiscard]] kalivo::LogSink LogSink();
    [[nodiscard]] int SelectedWatchRow() const;
    void MoveWatch(int step);
    void PatternsFromPicture(TPatternEditor& editor, kalivo::TPictureKind kind);

    std::unique_ptr<TDialogs> dialogs_;
    std::unique_ptr<TPatternEditor> dowEditor_;
    std::unique_ptr<TPatternEditor> bigEditor_;
    bool shown_ = false;
};

template <class Handler> void TFrmMain::Guarded(Handler&& handler)
{
    RunGuarded(*dialogs_, this, std::forward<Handler>(handler));
}
