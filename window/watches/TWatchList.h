#pragma once

#include <array>
#include <memory>
#include <vector>

#include <QObject>

#include "lcd/LcdMatrix.h"
#include "watches/WatchNames.h"
#include "window/Guarded.h"
#include "window/TDialogs.h"

class QListWidget;
class QToolButton;
class QWidget;
class TPatternDocument;
class TPicture;
class TPreviewClock;

// What the watch list reads beyond its own controls: the documents whose patterns the previews show.
struct TWatchListLinks {
    QWidget* Window;
    TDialogs& Dialogs;
    const TPatternDocument& DowDocument;
    const TPatternDocument& BigDocument;
};

// The watch list: which watches the wristapp offers, in which order, and the selected one's
// preview at the moment the preview clock sets.
class TWatchList : public QObject {
    Q_OBJECT
public:
    // Builds the list with its arrows and the preview group with its clock on the page, wired, and
    // draws the previews; they follow the documents from then on.
    TWatchList(QWidget* page, const TWatchListLinks& links, QObject* parent = nullptr);
    ~TWatchList() override;

    [[nodiscard]] QListWidget* CLBWatchType() const { return clbWatchType_; }
    [[nodiscard]] QToolButton* SBWristUp() const { return sbWristUp_; }
    [[nodiscard]] QToolButton* SBWristDown() const { return sbWristDown_; }
    [[nodiscard]] const std::array<TPicture*, kalivo::kWatchCount>& ImWatch() const { return imWatch_; }
    [[nodiscard]] TPreviewClock* PreviewClock() const { return previewClock_; }

    void CLBWatchTypeClick();
    void SBWristUpClick();
    void SBWristDownClick();
    // The checked watches' numbers in the list's order.
    [[nodiscard]] std::vector<int> CheckedWatches() const;

private:
    [[nodiscard]] TGuard Guard() const { return {links_.Dialogs, links_.Window}; }
    void WireWatchMoves();
    [[nodiscard]] int SelectedWatchRow() const;
    void MoveWatch(int step);
    [[nodiscard]] kalivo::DayPatterns Days() const;
    [[nodiscard]] kalivo::DigitPatterns Digits() const;
    // The watch previews drawn anew with the patterns the documents hold.
    void DrawWatchPreviews();
    // The big time watch's alone, the one preview that shows the seconds.
    void DrawBigTimePreview();
    void DrawWatchPreview(int watch, const std::shared_ptr<const kalivo::DayPatterns>& days,
                          const std::shared_ptr<const kalivo::DigitPatterns>& digits);

    QListWidget* clbWatchType_;
    QToolButton* sbWristUp_;
    QToolButton* sbWristDown_;
    std::array<TPicture*, kalivo::kWatchCount> imWatch_{};
    TPreviewClock* previewClock_;
    TWatchListLinks links_;
};
