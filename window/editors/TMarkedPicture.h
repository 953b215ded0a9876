#pragma once

#include "window/lcd/TPicture.h"

#include <QRect>

// A picture that also marks one area of its image, as the large editor marks the dots of a byte,
// and tells when the pointer leaves it.
class TMarkedPicture : public TPicture {
    Q_OBJECT
public:
    explicit TMarkedPicture(QWidget* parent = nullptr);

    // An empty area marks nothing.
    void SetMark(const QRect& area);
    [[nodiscard]] QRect Mark() const { return mark_; }

signals:
    void PointerLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRect mark_;
};
