#pragma once

#include <QColor>
#include <QPushButton>

// A coloured label that can be clicked, used to pick a day or a digit for editing: white text on
// its colour, with no frame and no look of its own when pressed.
class TPanel : public QPushButton {
    Q_OBJECT
public:
    TPanel(const QString& caption, QWidget* parent);

    void SetColor(const QColor& color);
    [[nodiscard]] QColor Color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};
