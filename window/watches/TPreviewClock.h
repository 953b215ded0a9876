#pragma once

#include <functional>

#include <QDateTime>
#include <QObject>
#include <QPoint>
#include <QTimer>

#include "watches/WatchDisplay.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;
class TGroupFrame;

// The "Day", "Time" and "Now" controls beside the watch previews, which choose the moment the
// previews show. With "Now" checked the moment follows a clock, read again at every whole second;
// unchecked, it is the day and time chosen, at the seconds of the pictures' fixed moment.
class TPreviewClock : public QObject {
    Q_OBJECT
public:
    using TClock = std::function<QDateTime()>;

    // The controls go in one row beside the previews' group, its top-left at in the group's parent.
    TPreviewClock(TGroupFrame* previews, QPoint at);

    [[nodiscard]] kalivo::TWatchMoment Moment() const { return moment_; }
    // The system clock unless a test gives another.
    void SetClock(TClock clock) { clock_ = std::move(clock); }
    // Reads the clock while "Now" is checked; the timer runs it just after every whole second.
    void Tick();

    QComboBox* CbDay = nullptr;
    QLineEdit* EdTime = nullptr; // hh:mm
    QCheckBox* CkNow = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The day, the hours or the minutes changed.
    void MomentChanged();
    // Only the seconds changed: only what shows them needs drawing again.
    void SecondsChanged();

private:
    void NowToggled(bool now);
    void Chosen();
    void Show(const kalivo::TWatchMoment& moment);

    TClock clock_ = &QDateTime::currentDateTime;
    QTimer timer_;
    kalivo::TWatchMoment moment_;
};
