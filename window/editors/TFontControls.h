#pragma once

#include <memory>

#include <QFont>
#include <QWidget>

#include "fonts/FontPlacement.h"
#include "fonts/FontTarget.h"
#include "fonts/GlyphRasteriser.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QSpinBox;

// The choice of an installed font and of how a text in it becomes dots on a grid: family, style,
// pixel size (fitted to the rows unless chosen), threshold, alignment, and offsets with buttons
// that move the text one dot.
class TFontControls : public QWidget {
    Q_OBJECT
public:
    TFontControls(QWidget* parent, const kalivo::TFontTarget& target);
    ~TFontControls() override;

    [[nodiscard]] QFont ChosenFont() const;
    // The text drawn in the chosen font, placed on the grid and moved by the offsets.
    [[nodiscard]] kalivo::TFontPattern Pattern(const QString& text) const;
    // Why the chosen font cannot be drawn; empty when it can.
    [[nodiscard]] QString FontProblem() const { return fontProblem_; }

    QFontComboBox* Family = nullptr;
    QComboBox* Style = nullptr;
    QCheckBox* FitToRows = nullptr;
    QSpinBox* PixelSize = nullptr;
    QSpinBox* Threshold = nullptr;
    QComboBox* Alignment = nullptr; // in the order of kalivo::TAlignment
    QSpinBox* OffsetRight = nullptr;
    QSpinBox* OffsetDown = nullptr;

signals:
    // Any setting changed, so every pattern may have.
    void Changed();

private:
    void FillStyles();
    void OpenFont();
    void Fit();

    kalivo::TFontTarget target_;
    std::unique_ptr<kalivo::TGlyphRasteriser> font_;
    QString fontProblem_;
};
