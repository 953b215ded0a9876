/*
 * Makes the line that reports font faults and fills it from the drawn patterns. Patterns with the
 * same faults are gathered into one entry naming their texts, and a font that cannot be drawn is
 * reported in place of any faults. Without KALIVO_INSTALLED_FONTS the line is only cleared.
 */
#include "window/editors/FontFaultsLabel.h"

QLabel* FaultsLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAccessibleName(QStringLiteral("Faults"));
    label->setWordWrap(true);
    // The message quotes the user's own texts, which must not be read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(QStringLiteral("Strokes that vanished are marked red in the previews, and so is an edge a "
                                     "pattern touches; OK takes the patterns as they are"));
    return label;
}

void ShowFaults(QLabel& label, [[maybe_unused]] const QString& fontProblem, [[maybe_unused]] const QStringList& texts,
                [[maybe_unused]] const std::vector<kalivo::TFontPattern>& patterns)
{
#ifndef KALIVO_INSTALLED_FONTS
    // Drawn through the toolkit, the patterns come without their faults: the line says nothing.
    label.clear();
#else
    // The texts with the same faults share one entry, so that ten digits touching an edge take one
    // line rather than ten.
    QStringList faults;
    // Runs parallel to faults: havers[n] holds the quoted texts that share faults[n].
    std::vector<QStringList> havers;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        if (patterns[i].Faults.empty())
            continue;
        QStringList named;
        for (const kalivo::TFontFault& fault : patterns[i].Faults)
            named << QString::fromStdString(kalivo::FaultText(fault));
        // The joined text is the key for grouping, so the same faults in another order make an
        // entry of their own.
        const QString text = named.join(QStringLiteral(", "));
        qsizetype at = faults.indexOf(text);
        if (at < 0) {
            at = faults.size();
            faults << text;
            havers.emplace_back();
        }
        // Texts and patterns are matched by position, so each pattern with faults needs its text
        // at the same index.
        havers[static_cast<std::size_t>(at)] << u'"' + texts[static_cast<qsizetype>(i)] + u'"';
    }
    QStringList entries;
    // If "1" and "7" both have fault A and "4" has A and B, the entries are "1", "7": A and "4":
    // A, B.
    for (qsizetype f = 0; f < faults.size(); ++f)
        entries << havers[static_cast<std::size_t>(f)].join(QStringLiteral(", ")) + QStringLiteral(": ") + faults[f];
    if (!fontProblem.isEmpty())
        label.setText(QStringLiteral("The font cannot be drawn: ") + fontProblem + u'.');
    else if (entries.isEmpty())
        label.setText(QStringLiteral("No faults."));
    else
        label.setText(QStringLiteral("Faults: ") + entries.join(QStringLiteral("; ")) + u'.');
#endif
}
