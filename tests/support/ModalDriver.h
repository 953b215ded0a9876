#pragma once

#include <functional>

#include <QApplication>
#include <QList>
#include <QTimer>
#include <QWidget>

// Plays steps against whatever modal window is open, one step a tick; a step returns true when
// it is done. Whatever a step sets off runs queued (Later), so no step waits inside another's box.
class TModalDriver {
public:
    using TStep = std::function<bool(QWidget* modal)>;

    explicit TModalDriver(QList<TStep> steps) : steps_(std::move(steps))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && next_ < steps_.size() && steps_[next_](modal))
                ++next_;
        });
        timer_.start(20);
    }

    [[nodiscard]] bool Finished() const { return next_ == steps_.size(); }

    static void Later(QObject* context, std::function<void()> action)
    {
        QMetaObject::invokeMethod(context, std::move(action), Qt::QueuedConnection);
    }

private:
    QList<TStep> steps_;
    qsizetype next_ = 0;
    QTimer timer_;
};
