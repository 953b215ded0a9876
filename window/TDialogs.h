#pragma once

#include <QString>

class QDialog;
class QWidget;
class TFontPatternDialog;

// The settings of one file dialog; like a dialog object it keeps its file name between uses.
struct TFileDialog {
    QString Title;
    QString FileName;
    QString DefaultExt;
    QString Filter; // entries as "description|pattern|description|pattern"
    bool OverwritePrompt = false;
};

// Every message box and file dialog of the program goes through this, so tests can answer them.
class TDialogs {
public:
    virtual ~TDialogs() = default;

    virtual void ShowError(QWidget* parent, const QString& text) = 0;
    virtual void ShowInformation(QWidget* parent, const QString& text) = 0;
    // True when the user answers Yes.
    virtual bool Confirm(QWidget* parent, const QString& text) = 0;
    // True when the user confirms; dialog.FileName then holds the chosen path.
    virtual bool ExecuteOpen(QWidget* parent, TFileDialog& dialog) = 0;
    virtual bool ExecuteSave(QWidget* parent, TFileDialog& dialog) = 0;
    // Runs the font dialog; true when the user accepts its patterns.
    virtual bool ExecuteFontPatterns(TFontPatternDialog& dialog) = 0;
    // Runs another dialog of patterns (day labels, digit styles); true when the user accepts.
    virtual bool ExecutePatternDialog(QDialog& dialog) = 0;
    virtual void Beep() = 0;
};
