#pragma once

#include <array>
#include <memory>
#include <optional>

#include <QString>
#include <QWidget>

#include "editors/EditingTools.h"
#include "lcd/window/TLcd.h"
#include "watches/WatchNames.h"
#include "window/Guarded.h"
#include "window/TDialogs.h"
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
class TOnTheWatchWindow;
class TFontPatternDialog;
class TLetterFields;
class TPanel;
class TPatternFiles;
class TPatternEditor;
class TPicture;
class TWatchList;
class TWristappArea;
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
    [[nodiscard]] bool PatternsDirty() const;

    // Configurator state.
    QString AppDir;
    QString WristappPath;
    bool WristappFound = false;
    QString DowPatternFile;
    QString BigPatternFile;
    QString LetterJD = QStringLiteral("D");
    QString LetterWN = QStringLiteral("W");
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
    QPlainTextEdit* Debug = nullptr;
    QPushButton* BtQuit = nullptr;

    TPicture* IMMainLcd = nullptr;
    std::array<TPicture*, kalivo::kDayCount> IMDay{};
    std::array<TPanel*, kalivo::kDayCount> PnDay{};
    QLabel* LbPos = nullptr;
    QToolButton* SBCopy = nullptr;
    QToolButton* SBPaste = nullptr;
    QToolButton *SBUShift = nullptr, *SBDShift = nullptr, *SBLShift = nullptr, *SBRShift = nullptr;
    QToolButton *SBURotate = nullptr, *SBDRotate = nullptr, *SBLRotate = nullptr, *SBRRotate = nullptr;
    TEditingButtons DowEditing;
    QPushButton* BtDowLabels = nullptr;
    QPushButton* BtDowPicture = nullptr;

    TPicture* ImMainLCDBig = nullptr;
    std::array<TPicture*, kalivo::kDigitCount> ImDigit{};
    std::array<TPanel*, kalivo::kDigitCount> PnDigit{};
    QLabel* LbPosBig = nullptr;
    QToolButton* SBCopyBig = nullptr;
    QToolButton* SBPasteBig = nullptr;
    QToolButton *SBUShiftBig = nullptr, *SBDShiftBig = nullptr, *SBLShiftBig = nullptr, *SBRShiftBig = nullptr;
    QToolButton *SBURotateBig = nullptr, *SBDRotateBig = nullptr, *SBLRotateBig = nullptr, *SBRRotateBig = nullptr;
    TEditingButtons BigEditing;
    QPushButton* BtBigFromFont = nullptr;
    QPushButton* BtBigPicture = nullptr;
    QPushButton* BtBigStyles = nullptr;

    // The editors' patterns as the watch shows them: the day-of-week editor's on its tab, the
    // big-digit editor's in a window made at its first use.
    TPicture* ImDowOnWatch = nullptr;
    QPushButton* BtBigOnWatch = nullptr;
    TOnTheWatchWindow* FrmBigOnWatch = nullptr;

    // Start-up and closing.
    void FormShow();
    [[nodiscard]] bool FormCloseQuery();
    void BtQuitClick();

    // Day-of-week editor.
    void PnSelClick(TPanel* sender);
    void IMMainLcdMouseDown(QPoint position);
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
    void ImMainLCDBigMouseDown(QPoint position);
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
    [[nodiscard]] TLetterFields& LetterFields() const { return *letterFields_; }
    [[nodiscard]] TWristappArea& Wristapp() const { return *wristapp_; }
    [[nodiscard]] TPatternFiles& PatternFiles() const { return *patternFiles_; }
    [[nodiscard]] TWatchList& WatchList() const { return *watchList_; }

    // Runs a handler; an error it does not handle ends it and reaches the error box.
    template <class Handler> void Guarded(Handler&& handler);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildMainTab(QWidget* page);
    void BuildCommonTab(QWidget* page);
    void BuildBigTimeTab(QWidget* page);
    void WireHandlers();
    void WireEditing(TPatternEditor& editor, const TEditingButtons& buttons, QToolButton* copy, QToolButton* paste,
                     TPicture* picture, QWidget* page);
    void WireWatchViews();
    void FormCreate();

    void PatternsFromPicture(TPatternEditor& editor, kalivo::TPictureKind kind);

    std::unique_ptr<TDialogs> dialogs_;
    std::unique_ptr<TPatternEditor> dowEditor_;
    std::unique_ptr<TPatternEditor> bigEditor_;
    std::unique_ptr<TLetterFields> letterFields_;
    std::unique_ptr<TWristappArea> wristapp_;
    std::unique_ptr<TPatternFiles> patternFiles_;
    std::unique_ptr<TWatchList> watchList_;
    bool shown_ = false;
};

template <class Handler> void TFrmMain::Guarded(Handler&& handler)
{
    RunGuarded(*dialogs_, this, std::forward<Handler>(handler));
}
