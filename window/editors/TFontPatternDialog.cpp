/*
 * Draws each text through one set of font controls, once at construction and again on each Changed
 * signal. The same pass fills the patterns handed to the caller, the preview labels and the fault
 * text, so the three agree; text, label and pattern share an index.
 */
#include "window/editors/TFontPatternDialog.h"

#include "window/editors/FontFaultsLabel.h"
#include "window/editors/PreviewPixmap.h"
#include "window/editors/TFontControls.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kPreviewsPerLine = 5;

} // namespace

TFontPatternDialog::TFontPatternDialog(QWidget* parent, const TGrid& grid) : QDialog(parent), grid_(grid)
{
    setWindowTitle(QStringLiteral("Patterns from a font"));
    Controls = new TFontControls(this, grid.Target);

    auto* previews = new QGridLayout;
    // Up to seven texts share one line, so that a remainder of one or two does not wrap: 7 texts
    // give one line of 7, while 8 give lines of 5 and 3. With no texts this is zero, but the loop
    // that divides by it does not run.
    const int perLine = grid.Texts.size() > kPreviewsPerLine + 2 ? kPreviewsPerLine : static_cast<int>(grid.Texts.size());
    for (int i = 0; i < grid.Texts.size(); ++i) {
        auto* preview = new QLabel(this);
        preview->setAccessibleName(grid.Texts[i] + QStringLiteral(" preview"));
        preview->setToolTip(grid.Texts[i]);
        previews->addWidget(preview, i / perLine, i % perLine);
        Previews.push_back(preview);
    }

    Faults = FaultsLabel(this);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Controls);
    layout->addLayout(previews);
    layout->addWidget(Faults);
    layout->addWidget(Buttons);

    connect(Controls, &TFontControls::Changed, this, [this] { Render(); });
    // The controls already emitted Changed in their own constructor, before the connection above
    // existed, so the first drawing is asked for here.
    Render();
}

QFont TFontPatternDialog::ChosenFont() const
{
    return Controls->ChosenFont();
}

void TFontPatternDialog::Render()
{
    patterns_.clear();
    std::vector<kalivo::TFontPattern> drawn;
    for (int i = 0; i < grid_.Texts.size(); ++i) {
        drawn.push_back(Controls->Pattern(grid_.Texts[i]));
        patterns_.push_back(drawn.back().Dots);
        Previews[static_cast<std::size_t>(i)]->setPixmap(PreviewPixmap(drawn.back()));
    }
    ShowFaults(*Faults, Controls->FontProblem(), grid_.Texts, drawn);
}
