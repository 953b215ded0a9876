#pragma once

#include <vector>

#include <QLabel>
#include <QString>
#include <QToolButton>

#include "app/Main.h"
#include "editors/TPatternEditor.h"
#include "editors/TPatternEditorArea.h"
#include "lcd/window/TPicture.h"
#include "window/TPanel.h"

// One of the main window's two pattern editors, seen through its controls, so that a test can
// run the same case on the day-of-week editor and on the big-digit editor.
struct TEditorView {
    int Tab;
    TLcd& Edit;
    TPicture* EditPicture;
    std::vector<TLcd*> Patterns;
    std::vector<TPanel*> Labels;
    QLabel* Position;
    QToolButton* Copy;
    QToolButton* Paste;
    // The eight move buttons: shift U, D, L, R, then rotate U, D, L, R.
    std::vector<QToolButton*> Moves;
    const TPatternEditor& Model;

    [[nodiscard]] bool Dirty() const { return Model.Dirty(); }
    [[nodiscard]] int Columns() const { return Edit.Matrix().Columns(); }
    [[nodiscard]] int Rows() const { return Edit.Matrix().Rows(); }
    [[nodiscard]] int CellWidth() const { return (EditPicture->width() - 1) / Columns(); }
    [[nodiscard]] int CellHeight() const { return (EditPicture->height() - 1) / Rows(); }
    // A point inside the cell, away from its grid lines.
    [[nodiscard]] QPoint CellPoint(int column, int row) const
    {
        return {column * CellWidth() + CellWidth() / 2, row * CellHeight() + CellHeight() / 2};
    }
};

[[nodiscard]] inline TEditorView DayEditor(TFrmMain& w)
{
    return {1, w.DowArea().Edit(), w.DowArea().EditPicture(),
            {&w.DowArea().Patterns()[0], &w.DowArea().Patterns()[1], &w.DowArea().Patterns()[2], &w.DowArea().Patterns()[3], &w.DowArea().Patterns()[4], &w.DowArea().Patterns()[5], &w.DowArea().Patterns()[6]},
            {w.DowArea().Labels().begin(), w.DowArea().Labels().end()}, w.DowArea().Position(), w.DowArea().Copy(), w.DowArea().Paste(),
            {w.DowArea().Moves()[0], w.DowArea().Moves()[1], w.DowArea().Moves()[2], w.DowArea().Moves()[3], w.DowArea().Moves()[4], w.DowArea().Moves()[5], w.DowArea().Moves()[6], w.DowArea().Moves()[7]},
            w.DowEditor()};
}

[[nodiscard]] inline TEditorView DigitEditor(TFrmMain& w)
{
    std::vector<TLcd*> digits;
    for (TLcd& digit : w.BigArea().Patterns())
        digits.push_back(&digit);
    return {2, w.BigArea().Edit(), w.BigArea().EditPicture(), digits, {w.BigArea().Labels().begin(), w.BigArea().Labels().end()}, w.BigArea().Position(),
            w.BigArea().Copy(), w.BigArea().Paste(),
            {w.BigArea().Moves()[0], w.BigArea().Moves()[1], w.BigArea().Moves()[2], w.BigArea().Moves()[3], w.BigArea().Moves()[4], w.BigArea().Moves()[5],
             w.BigArea().Moves()[6], w.BigArea().Moves()[7]},
            w.BigEditor()};
}

[[nodiscard]] inline TEditorView Editor(TFrmMain& window, bool digits)
{
    return digits ? DigitEditor(window) : DayEditor(window);
}

// The index of a move button by its group and letter, e.g. ("Rotate", "L").
[[nodiscard]] inline int MoveIndex(const QString& group, const QString& letter)
{
    const int offset = group == u"Rotate" ? 4 : 0;
    return offset + static_cast<int>(QStringLiteral("UDLR").indexOf(letter));
}
