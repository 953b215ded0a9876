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
class TPatternDocument;
class TPatternEditorArea;
class TPatternFiles;
class TWatchList;
class TWristappArea;

// The configurator's main window, the shell of its areas: it holds the configurator state and the
// two pattern documents, builds the three tabs, and hands each area the state and the documents
// it works with; each area wires its own controls.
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
    [[nodiscard]] TPatternDocument& DowDocument() const { return *dowDocument_; }
    [[nodiscard]] TPatternDocument& BigDocument() const { return *bigDocument_; }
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
    void FormCreate();

    TConfiguratorState state_;
    QTabWidget* pageControl_ = nullptr;
    QPlainTextEdit* debug_ = nullptr;
    QPushButton* btQuit_ = nullptr;
    std::unique_ptr<TDialogs> dialogs_;
    std::unique_ptr<TPatternDocument> dowDocument_;
    std::unique_ptr<TPatternDocument> bigDocument_;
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
