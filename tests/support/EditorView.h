#pragma once

#include <vector>

#include <QLabel>
#include <QString>
#include <QToolButton>

#include "app/Main.h"
#include "editors/TPatternEditor.h"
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
    return {1, w.LcdDowEdit, w.IMMainLcd,
            {&w.LcdDay[0], &w.LcdDay[1], &w.LcdDay[2], &w.LcdDay[3], &w.LcdDay[4], &w.LcdDay[5], &w.LcdDay[6]},
            {w.PnDay.begin(), w.PnDay.end()}, w.LbPos, w.SBCopy, w.SBPaste,
            {w.SBUShift, w.SBDShift, w.SBLShift, w.SBRShift, w.SBURotate, w.SBDRotate, w.SBLRotate, w.SBRRotate},
            w.DowEditor()};
}

[[nodiscard]] inline TEditorView DigitEditor(TFrmMain& w)
{
    std::vector<TLcd*> digits;
    for (TLcd& digit : w.LcdDigit)
        digits.push_back(&digit);
    return {2, w.LcdBigEdit, w.ImMainLCDBig, digits, {w.PnDigit.begin(), w.PnDigit.end()}, w.LbPosBig,
            w.SBCopyBig, w.SBPasteBig,
            {w.SBUShiftBig, w.SBDShiftBig, w.SBLShiftBig, w.SBRShiftBig, w.SBURotateBig, w.SBDRotateBig,
             w.SBLRotateBig, w.SBRRotateBig},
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
