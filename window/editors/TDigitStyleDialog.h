#pragma once

#include <vector>

#include <QDialog>

#include "lcd/LcdMatrix.h"

class QButtonGroup;
class QDialogButtonBox;
class QLabel;
class QRadioButton;

// Chooses one of the built-in digit styles, each shown with its ten digits as they would come out.
class TDigitStyleDialog : public QDialog {
    Q_OBJECT
public:
    explicit TDigitStyleDialog(QWidget* parent);

    // The chosen style's digits, 0 first.
    [[nodiscard]] std::vector<kalivo::TLcdMatrix> Patterns() const;

    // One button and ten previews for each style, in the order of the styles.
    std::vector<QRadioButton*> Styles;
    std::vector<std::vector<QLabel*>> Previews;
    QDialogButtonBox* Buttons = nullptr;

private:
    QButtonGroup* group_ = nullptr;
};
