#pragma once

#include <array>
#include <vector>

#include <QDialog>

#include "fonts/PixelFont.h"
#include "lcd/LcdMatrix.h"

class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TFontControls;

// Draws the seven day labels from texts: a language's usual abbreviations or one's own, in a
// built-in pixel font or an installed font, with a live preview of all seven. A label that the
// built-in font cannot draw is named, and OK waits until it is changed.
class TDayLabelDialog : public QDialog {
    Q_OBJECT
public:
    // The entries of Font, in order.
    enum TFontChoice { TwoLetters, ThreeLetters, InstalledFont };

    explicit TDayLabelDialog(QWidget* parent);

    // The patterns as the previews show them, Sunday first.
    [[nodiscard]] const std::vector<kalivo::TLcdMatrix>& Patterns() const { return patterns_; }
    // What keeps OK from being taken; empty when nothing does.
    [[nodiscard]] QString Problem() const;

    void accept() override;

    std::array<QLineEdit*, kalivo::kDayCount> Labels{};
    QComboBox* Language = nullptr; // "Own labels" first, then the languages
    QComboBox* Font = nullptr;
    QGroupBox* InstalledGroup = nullptr; // shown for the installed font only
    TFontControls* Installed = nullptr;
    std::array<QLabel*, kalivo::kDayCount> Previews{};
    QLabel* InstalledFaults = nullptr; // under the previews, for the installed font only
    QLabel* ProblemText = nullptr;
    QDialogButtonBox* Buttons = nullptr;

private:
    [[nodiscard]] const kalivo::TLetterFont* BuiltInFont() const;
    void FillFromLanguage();
    void Render();

    std::vector<kalivo::TLcdMatrix> patterns_;
};
