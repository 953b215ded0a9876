#include "editors/TPatternEditor.h"

#include "app/TPanel.h"
#include "lcd/TLcd.h"

#include <QLabel>

#include <algorithm>
#include <stdexcept>

namespace {
const QColor kSelectedColor{0, 128, 0};
}

TPatternEditor::TPatternEditor(TLcd& edit, std::vector<TLcd*> patterns, std::vector<TPanel*> labels,
                               QLabel& position, bool& dirty)
    : edit_(edit), patterns_(std::move(patterns)), labels_(std::move(labels)), position_(position),
      dirty_(dirty), clip_(edit.Matrix().Columns(), edit.Matrix().Rows())
{
}

void TPatternEditor::Select(int index)
{
    for (TPanel* label : labels_)
        label->SetColor(Qt::black);
    labels_[static_cast<std::size_t>(index)]->SetColor(kSelectedColor);
    TLcd* pattern = patterns_[static_cast<std::size_t>(index)];
    pattern->CopyTo(&edit_);
    edit_.SetLinked(pattern);
}

int TPatternEditor::IndexOf(const TPanel* label) const
{
    const auto found = std::find(labels_.begin(), labels_.end(), label);
    return found == labels_.end() ? -1 : static_cast<int>(found - labels_.begin());
}

void TPatternEditor::Press(QPoint position)
{
    edit_.ToggleAt(position.x(), position.y());
    edit_.Redraw();
    dirty_ = true;
}

void TPatternEditor::Move(QPoint position)
{
    position_.setText(QStringLiteral("X=%1  Y=%2")
                          .arg(edit_.ColumnAt(position.x()), 2)
                          .arg(edit_.RowAt(position.y()), 2));
}

void TPatternEditor::Copy()
{
    edit_.Matrix().CopyTo(clip_);
}

void TPatternEditor::Paste()
{
    TLcd* pattern = edit_.GetLinked();
    edit_.SetMatrix(clip_);
    pattern->SetMatrix(clip_);
    dirty_ = true;
}

void TPatternEditor::Shift(void (TLcd::*shift)(bool), bool wrap)
{
    (edit_.*shift)(wrap);
    dirty_ = true;
}

void TPatternEditor::ReplaceAll(const std::vector<kalivo::TLcdMatrix>& patterns, [[maybe_unused]] const QString& stepText)
{
    if (patterns.size() != patterns_.size())
        throw std::logic_error("ReplaceAll needs one matrix for each pattern");
    for (std::size_t i = 0; i < patterns.size(); ++i)
        patterns_[i]->SetMatrix(patterns[i]);
    edit_.SetMatrix(edit_.GetLinked()->Matrix());
    dirty_ = true;
}
