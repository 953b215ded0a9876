#pragma once

#include <vector>

#include <QLabel>
#include <QString>
#include <QToolButton>

#include "app/Main.h"
#include "document/TPatternDocument.h"
#include "window/editors/TPatternEditorArea.h"
#include "window/lcd/TPicture.h"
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
    TPatternDocument& Model;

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

// Gives the editor's patterns as reading them at start-up does, with no step and nothing unsaved;
// the selection stays.
inline void SetPatterns(const TEditorView& editor, const std::vector<kalivo::TLcdMatrix>& patterns)
{
    const int selected = editor.Model.Selected();
    editor.Model.Read(patterns, QStringLiteral("Read wristapp"));
    editor.Model.ForgetHistory();
    editor.Model.Select(selected);
}

// The same for one pattern, the others staying as they are.
inline void SetPattern(const TEditorView& editor, std::size_t index, const kalivo::TLcdMatrix& dots)
{
    std::vector<kalivo::TLcdMatrix> patterns = editor.Model.Patterns();
    patterns[index] = dots;
    SetPatterns(editor, patterns);
}

// The view of an editor area; Tab is the page that holds it.
[[nodiscard]] inline TEditorView ViewOf(TPatternEditorArea& area, int tab)
{
    std::vector<TLcd*> patterns;
    for (TLcd& pattern : area.Patterns())
        patterns.push_back(&pattern);
    return {tab,
            area.Edit(),
            area.EditPicture(),
            patterns,
            area.Labels(),
            area.Position(),
            area.Copy(),
            area.Paste(),
            {area.Moves().begin(), area.Moves().end()},
            area.Document()};
}

[[nodiscard]] inline TEditorView DayEditor(TFrmMain& w)
{
    return ViewOf(w.DowArea(), 1);
}

[[nodiscard]] inline TEditorView DigitEditor(TFrmMain& w)
{
    return ViewOf(w.BigArea(), 2);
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
