/*
 * Holds the moment that the watch previews show, taken either from the day and time fields or,
 * while Now is ticked, from the running clock. Both sources end in Show, which drops repeats and
 * emits one of two signals, so that listeners can treat a change of seconds alone differently.
 * While following the clock, Tick writes the moment into the disabled fields and restarts its own
 * timer.
 */
#include "app/TPreviewClock.h"

#include "app/TGroupFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimeEdit>

namespace {

// The buddy takes the keyboard focus when the letter marked with & in the text is pressed with
// Alt.
QLabel* Caption(QWidget* row, const QString& text, QRect place, QWidget* buddy)
{
    auto* label = new QLabel(text, row);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(buddy);
    return label;
}

[[nodiscard]] kalivo::TWatchMoment MomentOf(const QDateTime& when)
{
    // Qt counts Monday 1 to Sunday 7; the watch counts from Sunday 0.
    return {when.date().dayOfWeek() % kalivo::kDayCount, when.time().hour(), when.time().minute(), when.time().second()};
}

} // namespace

TPreviewClock::TPreviewClock(TGroupFrame* previews, QPoint at) : QObject(previews), timer_(this)
{
    // The row stands on the group's top line beside its caption, and like the caption it
    // interrupts the line.
    constexpr int kHeight = 20;
    // A child of the group's parent, not of the group, so the position given is in the parent's
    // coordinates.
    auto* row = new QWidget(previews->parentWidget());
    row->setGeometry(at.x(), at.y(), 240, kHeight);
    // Converts to the group's coordinates and adds 3 pixels on both sides: with the group at x 8
    // and the row at x 100, the gap starts at 89 and is 246 wide.
    previews->InterruptTopLine(row->geometry().translated(-previews->pos()).adjusted(-3, 0, 3, 0));

    CbDay = new QComboBox(row);
    CbDay->setGeometry(28, 0, 80, kHeight);
    for (const std::string_view name : kalivo::kDayNames)
        CbDay->addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    CbDay->setCurrentIndex(kalivo::kPreviewDay);
    CbDay->setAccessibleName(QStringLiteral("Day"));
    CbDay->setToolTip(QStringLiteral("The day whose label every preview shows (Alt+D)"));
    Caption(row, QStringLiteral("&Day"), {0, 0, 25, kHeight}, CbDay);

    EdTime = new QTimeEdit(QTime(kalivo::kPreviewHour, kalivo::kPreviewMinute), row);
    EdTime->setGeometry(142, 0, 48, kHeight);
    EdTime->setDisplayFormat(QStringLiteral("HH:mm"));
    EdTime->setAccessibleName(QStringLiteral("Time"));
    EdTime->setToolTip(QStringLiteral("The time the big time watch shows (Alt+I)"));
    Caption(row, QStringLiteral("T&ime"), {110, 0, 29, kHeight}, EdTime);

    CkNow = new QCheckBox(QStringLiteral("&Now"), row);
    CkNow->setGeometry(196, 0, 44, kHeight);
    CkNow->setAccessibleName(QStringLiteral("Now"));
    CkNow->setToolTip(QStringLiteral("Follow the clock: today, and the time to the second (Alt+N)"));

    // Single shot, because Tick works out a new delay each time.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TPreviewClock::Tick);
    connect(CbDay, &QComboBox::currentIndexChanged, this, &TPreviewClock::Chosen);
    connect(EdTime, &QTimeEdit::timeChanged, this, &TPreviewClock::Chosen);
    connect(CkNow, &QCheckBox::toggled, this, &TPreviewClock::NowToggled);
}

void TPreviewClock::Tick()
{
    // A tick that arrives after Now was unticked must not overwrite the user's choice or restart
    // the timer.
    if (!CkNow->isChecked())
        return;
    // Read once, so that the moment shown and the delay to the next tick agree.
    const QDateTime now = clock_();
    const kalivo::TWatchMoment moment = MomentOf(now);
    // The fields show the moment followed; they are not a choice of their own meanwhile.
    const QSignalBlocker quietDay(CbDay);
    const QSignalBlocker quietTime(EdTime);
    CbDay->setCurrentIndex(moment.Day);
    EdTime->setTime(QTime(moment.Hour, moment.Minute));
    Show(moment);
    // Waits for the next full second: at 250 ms past, 750 ms. The delay stays between 1 and 1000,
    // so lateness does not add up.
    timer_.start(1000 - now.time().msec());
}

void TPreviewClock::NowToggled(bool now)
{
    CbDay->setEnabled(!now);
    EdTime->setEnabled(!now);
    if (now) {
        Tick();
    } else {
        // The fields keep the last followed day and minute, so unticking at 14:05:37 leaves 14:05
        // with kPreviewSecond as its seconds.
        timer_.stop();
        Chosen();
    }
}

void TPreviewClock::Chosen()
{
    if (CkNow->isChecked())
        return;
    Show({CbDay->currentIndex(), EdTime->time().hour(), EdTime->time().minute(), kalivo::kPreviewSecond});
}

void TPreviewClock::Show(const kalivo::TWatchMoment& moment)
{
    if (moment == moment_)
        return;
    // Compared before moment_ is overwritten. From 14:05:37 to 14:05:38 only the seconds differ;
    // from 14:05:59 to 14:06:00 the minute does too, and MomentChanged is sent.
    const bool secondsAlone =
        moment.Day == moment_.Day && moment.Hour == moment_.Hour && moment.Minute == moment_.Minute;
    // Stored before the signal, so a listener that asks for the moment gets the new one.
    moment_ = moment;
    if (secondsAlone)
        emit SecondsChanged();
    else
        emit MomentChanged();
}
