#include "window/watches/TPreviewClock.h"

#include "window/TGroupFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

namespace {

// hh:mm from 00:00 to 23:59, as the field's mask lays it out, a blank a space. A digit that no
// time can have there is refused as it is typed.
class TTimeValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        if (input.size() != 5)
            return Intermediate;
        const auto digit = [&input](int at) { return input[at].isDigit() ? input[at].digitValue() : -1; };
        if (digit(0) > 2 || (digit(0) == 2 && digit(1) > 3) || digit(3) > 5)
            return Invalid;
        const bool complete = digit(0) >= 0 && digit(1) >= 0 && digit(3) >= 0 && digit(4) >= 0;
        return complete ? Acceptable : Intermediate;
    }
};

[[nodiscard]] QString TimeText(int hour, int minute)
{
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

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
    auto* row = new QWidget(previews->parentWidget());
    row->setGeometry(at.x(), at.y(), 240, kHeight);
    previews->InterruptTopLine(row->geometry().translated(-previews->pos()).adjusted(-3, 0, 3, 0));

    CbDay = new QComboBox(row);
    CbDay->setGeometry(28, 0, 80, kHeight);
    for (const std::string_view name : kalivo::kDayNames)
        CbDay->addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    CbDay->setCurrentIndex(kalivo::kPreviewDay);
    CbDay->installEventFilter(this);
    CbDay->setAccessibleName(QStringLiteral("Day"));
    CbDay->setToolTip(QStringLiteral("The day whose label every preview shows (Alt+D)"));
    Caption(row, QStringLiteral("&Day"), {0, 0, 25, kHeight}, CbDay);

    EdTime = new QLineEdit(row);
    EdTime->setGeometry(142, 0, 40, kHeight);
    EdTime->setInputMask(QStringLiteral("99:99"));
    EdTime->setValidator(new TTimeValidator(EdTime));
    EdTime->setText(TimeText(kalivo::kPreviewHour, kalivo::kPreviewMinute));
    EdTime->installEventFilter(this);
    EdTime->setAccessibleName(QStringLiteral("Time"));
    EdTime->setToolTip(QStringLiteral("The time the big time watch shows (Alt+I)"));
    Caption(row, QStringLiteral("T&ime"), {110, 0, 29, kHeight}, EdTime);

    CkNow = new QCheckBox(QStringLiteral("&Now"), row);
    CkNow->setGeometry(190, 0, 46, kHeight);
    CkNow->setAccessibleName(QStringLiteral("Now"));
    CkNow->setToolTip(QStringLiteral("Follow the clock: today, and the time to the second (Alt+N)"));

    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TPreviewClock::Tick);
    connect(CbDay, &QComboBox::currentIndexChanged, this, &TPreviewClock::Chosen);
    connect(EdTime, &QLineEdit::textChanged, this, &TPreviewClock::Chosen);
    connect(CkNow, &QCheckBox::toggled, this, &TPreviewClock::NowToggled);
}

void TPreviewClock::Tick()
{
    if (!CkNow->isChecked())
        return;
    const QDateTime now = clock_();
    const kalivo::TWatchMoment moment = MomentOf(now);
    // The fields show the moment followed; they are not a choice of their own meanwhile.
    const QSignalBlocker quietDay(CbDay);
    const QSignalBlocker quietTime(EdTime);
    CbDay->setCurrentIndex(moment.Day);
    EdTime->setText(TimeText(moment.Hour, moment.Minute));
    Show(moment);
    timer_.start(1000 - now.time().msec());
}

void TPreviewClock::NowToggled(bool now)
{
    CbDay->setEnabled(!now);
    EdTime->setEnabled(!now);
    if (now) {
        Tick();
    } else {
        timer_.stop();
        Chosen();
    }
}

void TPreviewClock::Chosen()
{
    // A time half typed leaves the previews at the last whole one.
    if (CkNow->isChecked() || !EdTime->hasAcceptableInput())
        return;
    const QStringList time = EdTime->text().split(u':');
    Show({CbDay->currentIndex(), time[0].toInt(), time[1].toInt(), kalivo::kPreviewSecond});
}

bool TPreviewClock::eventFilter(QObject* watched, QEvent* event)
{
    // Left half typed, the field shows again the time the previews show.
    if (watched == EdTime && event->type() == QEvent::FocusOut && !EdTime->hasAcceptableInput())
        EdTime->setText(TimeText(moment_.Hour, moment_.Minute));
    // Enter here chooses what the field shows, as leaving it does; it never reaches the window's
    // default button.
    if ((watched == EdTime || watched == CbDay) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!EdTime->hasAcceptableInput())
                EdTime->setText(TimeText(moment_.Hour, moment_.Minute));
            Chosen();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TPreviewClock::Show(const kalivo::TWatchMoment& moment)
{
    if (moment == moment_)
        return;
    const bool secondsAlone =
        moment.Day == moment_.Day && moment.Hour == moment_.Hour && moment.Minute == moment_.Minute;
    moment_ = moment;
    if (secondsAlone)
        emit SecondsChanged();
    else
        emit MomentChanged();
}
