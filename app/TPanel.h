#pragma once

#include <QColor>
#include <QPushButton>

// A coloured label that can be clicked, used to pick a day or a digit for editing.
class TPanel : public QPushButton {
    Q_OBJECT
public:
    TPanel(const QString& caption, QWidget* parent);

    void SetColor(const QColor& color);
    [[nodiscard]] QColor Color() const { return color_; }

private:
    QColor color_;
};
