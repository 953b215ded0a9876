#pragma once

#include <QGroupBox>

// A group in the classic look: an etched frame whose top line runs through the middle of the
// caption, so that controls placed from the caption's baseline down lie inside the frame.
class TGroupFrame : public QGroupBox {
    Q_OBJECT
public:
    TGroupFrame(const QString& caption, QWidget* parent);

    // The frame's top line, in the group's own pixels.
    [[nodiscard]] int FrameTop() const;
    // Controls that stand on the top line interrupt it as the caption does; area in the group's pixels.
    void InterruptTopLine(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRegion interrupted_;
};
