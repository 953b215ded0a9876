/*
 * Shows the selected pattern as hex bytes and writes typed bytes back to the document. The fields
 * are kept band after band and by column within a band, and a position in that list is the index
 * used by Apply, Mark and PointerOver alike. Typing reaches the document through Apply, while the
 * document's signals refresh the fields through ShowBytes, whoever made the change.
 */
#include "window/editors/TByteView.h"

#include "document/TPatternDocument.h"
#include "patterns/PatternBytes.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <algorithm>

namespace {

// Pads to two digits, so 10 reads "0A".
QString HexText(std::uint8_t byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

TByteView::TByteView(TPatternDocument& document, QWidget* parent) : QWidget(parent), document_(document)
{
    const TPatternKind& kind = document.Kind();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    // Accepts an empty field and a single digit too, or a byte could not be retyped.
    auto* validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,2}")), this);
    const std::vector<kalivo::TByteBand> bands = kalivo::ByteBands(kind.Rows);
    for (std::size_t b = 0; b < bands.size(); ++b) {
        const kalivo::TByteBand& band = bands[b];
        // Rows are counted from 1 for the user: a band of 8 rows from row 8 reads "Rows 9-16".
        const QString rows = QStringLiteral("Rows %1-%2").arg(band.FirstRow + 1).arg(band.FirstRow + band.Rows);
        grid->addWidget(new QLabel(rows + u':', this), static_cast<int>(b), 0);
        for (int column = 0; column < kind.Columns; ++column) {
            // Taken before the field is added, so it is the field's own position; with 20 columns,
            // the third field of the second band is 22.
            const int index = static_cast<int>(fields_.size());
            auto* field = new QLineEdit(this);
            field->setValidator(validator);
            field->setMaxLength(2);
            field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 8);
            field->setAlignment(Qt::AlignCenter);
            field->setAccessibleName(QStringLiteral("Byte %1, column %2, %3").arg(index + 1).arg(column + 1).arg(rows));
            field->setToolTip(QStringLiteral("Column %1, %2: type two hex digits to set its dots")
                                  .arg(column + 1)
                                  .arg(rows.toLower()));
            field->installEventFilter(this);
            // This signal comes from the user's edits only, so the text set by ShowBytes does not
            // come back as an edit.
            connect(field, &QLineEdit::textEdited, this, [this, index](const QString& text) {
                if (text.size() != 2)
                    return;
                Apply(index);
                // On to the next byte, as typing a row of them expects.
                if (index + 1 < static_cast<int>(fields_.size()))
                    fields_[static_cast<std::size_t>(index) + 1]->setFocus(Qt::TabFocusReason);
            });
            // Takes up a single digit on Enter or when the field loses focus: "A" becomes 0A. A
            // byte already applied makes no second step, because Apply compares the dots first.
            connect(field, &QLineEdit::editingFinished, this, [this, index] { Apply(index); });
            grid->addWidget(field, static_cast<int>(b), column + 1);
            fields_.push_back(field);
        }
    }
    // The empty column after the last field takes the spare width and keeps the fields together.
    grid->setColumnStretch(kind.Columns + 1, 1);
    connect(&document, &TPatternDocument::PatternsChanged, this, &TByteView::ShowBytes);
    connect(&document, &TPatternDocument::SelectionChanged, this, &TByteView::ShowBytes);
    ShowBytes();
}

// An index that matches no field, such as -1, clears every mark. The early return spares setting
// all the style sheets again.
void TByteView::Mark(int index)
{
    if (index == marked_)
        return;
    marked_ = index;
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i]->setStyleSheet(static_cast<int>(i) == index ? QStringLiteral("background: #b8cdf5;") : QString());
}

void TByteView::ShowBytes()
{
    // Relies on the pattern giving a byte for each field, in the order the constructor laid them
    // out.
    const std::vector<std::uint8_t> bytes = kalivo::PatternBytes(document_.SelectedPattern());
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i]->setText(HexText(bytes[i]));
}

void TByteView::Apply(int index)
{
    QLineEdit* field = fields_[static_cast<std::size_t>(index)];
    // An emptied field is no byte: it gets the pattern's value back and the document stays as it
    // is.
    if (field->text().isEmpty()) {
        ShowBytes();
        return;
    }
    kalivo::TLcdMatrix dots = document_.SelectedPattern();
    // The validator and the length limit leave at most two hex digits, so the number fits a byte:
    // "3C" gives 60.
    kalivo::SetPatternByte(dots, index, static_cast<std::uint8_t>(field->text().toUInt(nullptr, 16)));
    // Only a real change is drawn and closed as a step; otherwise leaving a field would fill the
    // history with empty ones.
    if (dots != document_.SelectedPattern()) {
        document_.ShowDrawing(dots);
        document_.EndDrawing(QStringLiteral("Type a byte"));
    }
    // Bits beyond the byte's rows are not kept: the field shows what the pattern holds.
    ShowBytes();
}

bool TByteView::eventFilter(QObject* watched, QEvent* event)
{
    const auto found = std::find(fields_.begin(), fields_.end(), watched);
    if (found != fields_.end()) {
        auto* field = *found;
        // The filter only watches, and each event still goes on to its field. On FocusIn the
        // selection is queued, so it happens after the field has handled the event itself.
        switch (event->type()) {
        case QEvent::Enter: emit PointerOver(static_cast<int>(found - fields_.begin())); break;
        case QEvent::Leave: emit PointerOver(-1); break;
        // Typing replaces the byte rather than adding to it.
        case QEvent::FocusIn: QTimer::singleShot(0, field, &QLineEdit::selectAll); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
