#pragma once

#include <memory>

#include <QString>
#include <QWidget>

#include "app/ConfiguratorState.h"
#include "window/Guarded.h"
#include "window/TDialogs.h"

class QKeyEvent;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TLetterFields;
class TPanel;
class TPatternEditor;
class TPatternEditorArea;
class TPatternFiles;
class TWatchList;
class TWristappArea;

// The configurator's main window, the shell of its areas: it builds the three tabs, holds the
// configurator state, and hands each area the state and the other areas it works with.
class TFrmMain : public QWidget {
    Q_OBJECT
public:
    // appDir is the executable's folder. Without dialogs the real boxes are used.
    explicit TFrmMain(const QString& appDir, std::unique_ptr<TDialogs> dialogs = nullptr);
    ~TFrmMain() override;

    void Log(const QString& text);
    [[nodiscard]] bool PatternsDirty() const;

    [[nodiscard]] const TConfiguratorState& State() const { return state_; }
    [[nodiscard]] QTabWidget* PageControl() const { return pageControl_; }
    [[nodiscard]] QPlainTextEdit* Debug() const { return debug_; }
    [[nodiscard]] QPushButton* BtQuit() const { return btQuit_; }

    // Start-up and closing.
    void FormShow();
    [[nodiscard]] bool FormCloseQuery();
    void BtQuitClick();

    [[nodiscard]] TDialogs& Dialogs() { return *dialogs_; }
    [[nodiscard]] TPatternEditorArea& DowArea() const { return *dowArea_; }
    [[nodiscard]] TPatternEditorArea& BigArea() const { return *bigArea_; }
    [[nodiscard]] TPatternEditor& DowEditor() const;
    [[nodiscard]] TPatternEditor& BigEditor() const;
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
    void FormCreate();

    // The editors' handlers; each runs its area's.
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

    TConfiguratorState state_;
    QTabWidget* pageControl_ = nullptr;
    QPlainTextEdit* debug_ = nullptr;
    QPushButton* btQuit_ = nullptr;
    std::unique_ptr<TDialogs> dialogs_;
    std::unique_ptr<TPatternEditorArea> dowArea_;
    std::unique_ptr<TPatternEditorArea> bigArea_;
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
