#pragma once

#include "window/lcd/TLcd.h"

#include <QObject>

#include <vector>

class TPanel;
class TPatternDocument;
class TPicture;

// Each pattern of a document as a small picture, with the labels that select one: the selected
// pattern's label is green.
class TPatternPictures : public QObject {
    Q_OBJECT
public:
    TPatternPictures(TPatternDocument& document, const std::vector<TPicture*>& pictures, std::vector<TPanel*> labels,
                     QObject* parent = nullptr);

    [[nodiscard]] std::vector<TLcd>& Lcds() { return lcds_; }
    [[nodiscard]] const std::vector<TPanel*>& Labels() const { return labels_; }
    // The index of the pattern a label selects, -1 for another control.
    [[nodiscard]] int IndexOf(const TPanel* label) const;

private:
    void ShowPatterns();
    void ShowSelection();

    TPatternDocument& document_;
    std::vector<TLcd> lcds_;
    std::vector<TPanel*> labels_;
};
