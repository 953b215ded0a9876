/*
 * Shows modal message boxes and runs dialogs until they close. The bool results are true only when
 * the user agrees.
 */
#pragma once

#include "window/TDialogs.h"

// The real boxes and dialogs.
class TQtDialogs final : public TDialogs {
public:
    void ShowError(QWidget* parent, const QString& text) override;
    void ShowInformation(QWidget* parent, const QString& text) override;
    bool Confirm(QWidget* parent, const QString& text) override;
    // Acceptance puts the chosen path into dialog.FileName; cancelling leaves it unchanged.
    bool ExecuteOpen(QWidget* parent, TFileDialog& dialog) override;
    bool ExecuteSave(QWidget* parent, TFileDialog& dialog) override;
    bool ExecuteFontPatterns(TFontPatternDialog& dialog) override;
    bool ExecutePatternDialog(QDialog& dialog) override;
    void Beep() override;
};
