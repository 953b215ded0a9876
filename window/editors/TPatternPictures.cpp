/*
 * Keeps small LCDs and their labels in step with a document. The constructor sizes each LCD from
 * the document's kind, subscribes to two change signals and then calls both handlers once, since
 * the signals report only later changes. A position in either list is the index of the pattern it
 * stands for.
 */
#include "window/editors/TPatternPictures.h"

#include "document/TPatternDocument.h"
#include "window/TPanel.h"

#include <algorithm>

namespace {
const QColor kSelectedColor{0, 128, 0};
}

// The LCDs are made at their final count in the initializer, because TLcd can be neither copied
// nor moved and the vector could not grow afterwards.
TPatternPictures::TPatternPictures(TPatternDocument& document, const std::vector<TPicture*>& pictures,
                                   std::vector<TPanel*> labels, QObject* parent)
    : QObject(parent), document_(document), lcds_(pictures.size()), labels_(std::move(labels))
{
    const TPatternKind& kind = document.Kind();
    for (std::size_t i = 0; i < lcds_.size(); ++i)
        lcds_[i].Setup(pictures[i], kind.SmallCell.width(), kind.SmallCell.height(), kind.Columns, kind.Rows);
    connect(&document, &TPatternDocument::PatternsChanged, this, &TPatternPictures::ShowPatterns);
    connect(&document, &TPatternDocument::SelectionChanged, this, &TPatternPictures::ShowSelection);
    ShowPatterns();
    ShowSelection();
}

int TPatternPictures::IndexOf(const TPanel* label) const
{
    const auto found = std::find(labels_.begin(), labels_.end(), label);
    return found == labels_.end() ? -1 : static_cast<int>(found - labels_.begin());
}

void TPatternPictures::ShowPatterns()
{
    for (std::size_t i = 0; i < lcds_.size(); ++i)
        lcds_[i].SetMatrix(document_.Pattern(static_cast<int>(i)));
}

void TPatternPictures::ShowSelection()
{
    for (std::size_t i = 0; i < labels_.size(); ++i)
        labels_[i]->SetColor(static_cast<int>(i) == document_.Selected() ? kSelectedColor : QColor(Qt::black));
}
