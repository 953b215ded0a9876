/*
 * Makes the label that reports font faults and writes its text, either a problem with the font
 * itself or the faults of the patterns drawn from it.
 */
#include "editors/FontFaultsLabel.h"

QLabel* FaultsLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAccessibleName(QStringLiteral("Faults"));
    label->setWordWrap(true);
    // With Qt's automatic format, a text that looks like markup would be rendered instead of shown
    // as written.
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(QStringLiteral("Strokes that vanished are marked red in the previews, and so is an edge a "
                                     "pattern touches; OK takes the patterns as they are"));
    return label;
}

void ShowFaults(QLabel& label, const QString& fontProblem, const QStringList& texts,
                const std::vector<kalivo::TFontPattern>& patterns)
{
    QStringList lines;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        // Texts and patterns are paired by index, so there must be at least as many texts as
        // patterns.
        const std::string line = kalivo::FaultsLine(texts[static_cast<qsizetype>(i)].toStdU32String(), patterns[i].Faults);
        if (!line.empty())
            lines << QString::fromStdString(line);
    }
    // A font problem hides the faults of the patterns. Otherwise the lines are joined, so X and Y
    // give "Faults: X; Y."
    if (!fontProblem.isEmpty())
        label.setText(QStringLiteral("The font cannot be drawn: ") + fontProblem + u'.');
    else if (lines.isEmpty())
        label.setText(QStringLiteral("No faults."));
    else
        label.setText(QStringLiteral("Faults: ") + lines.join(QStringLiteral("; ")) + u'.');
}
