#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include <QObject>
#include <QString>

#include "window/Guarded.h"
#include "window/TDialogs.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class TLetterFields;
class TPatternDocument;

// What the wristapp area reads from and writes to beyond its own controls: the configurator's
// state, the documents and letter fields it reads into and writes from, the watches and the log.
struct TWristappLinks {
    QWidget* Window;
    TDialogs& Dialogs;
    const QString& AppDir;
    QString& WristappPath;
    bool& WristappFound;
    TFileDialog& OpenDialog;
    TPatternDocument& DowDocument;
    TPatternDocument& BigDocument;
    TLetterFields& Letters;
    std::function<std::vector<int>()> CheckedWatches;
    std::function<void(const QString&)> Log;
};

// The wristapp's location with its detection, reading the wristapp into the documents, and Write.
class TWristappArea : public QObject {
    Q_OBJECT
public:
    // Builds the location group on the page, wired; Write is placed by AddWriteButton, in its turn
    // among the page's controls.
    TWristappArea(QWidget* page, const TWristappLinks& links, QObject* parent = nullptr);
    void AddWriteButton(QWidget* page);

    [[nodiscard]] QLineEdit* EdWristappLocation() const { return edWristappLocation_; }
    [[nodiscard]] QToolButton* SBSetWristappLoc() const { return sbSetWristappLoc_; }
    [[nodiscard]] QLabel* LbFound() const { return lbFound_; }
    [[nodiscard]] QPushButton* BtWrite() const { return btWrite_; }

    // Detects the wristapp at the open dialog's file; returns the bytes it read, so that the reading
    // that follows needs no second read of the same file.
    [[nodiscard]] std::vector<std::uint8_t> WristappPresent();
    void SBSetWristappLocClick();
    void ReadWristapp(std::span<const std::uint8_t> bytes);
    void BtWriteClick();
    // Undoes a Write in the app folder that a kill or a power cut stopped between its renames.
    void FinishCutWrite();

private:
    [[nodiscard]] TGuard Guard() const { return {links_.Dialogs, links_.Window}; }

    TWristappLinks links_;
    QLineEdit* edWristappLocation_;
    QToolButton* sbSetWristappLoc_;
    QLabel* lbFound_;
    QPushButton* btWrite_ = nullptr;
};
