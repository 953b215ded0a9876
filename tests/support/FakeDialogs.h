#pragma once

#include <deque>
#include <functional>
#include <optional>

#include <QDir>
#include <QString>
#include <QStringList>

#include "window/TDialogs.h"

// Answers the program's boxes and file dialogs without a person and records what was shown.
class TFakeDialogs final : public TDialogs {
public:
    struct TShownDialog {
        QString Title;
        QString FileName;
        QString DefaultExt;
        QString Filter;
        bool OverwritePrompt;
    };

    QStringList Errors;
    QStringList Informations;
    QStringList Questions;
    std::deque<bool> ConfirmAnswers;    // empty: answer No
    std::deque<std::optional<QString>> FileAnswers; // nullopt or empty queue: cancel
    QList<TShownDialog> FileDialogs;
    // Each answer may set the dialog's controls; it returns true to accept. Empty queue: cancel.
    std::deque<std::function<bool(TFontPatternDialog&)>> FontAnswers;
    int FontDialogs = 0;
    // The same for the other dialogs of patterns; the answer casts the dialog to its class.
    std::deque<std::function<bool(QDialog&)>> PatternDialogAnswers;
    int PatternDialogs = 0;
    int Beeps = 0;

    void ShowError(QWidget*, const QString& text) override { Errors << text; }
    void ShowInformation(QWidget*, const QString& text) override { Informations << text; }
    bool Confirm(QWidget*, const QString& text) override
    {
        Questions << text;
        return Take(ConfirmAnswers).value_or(false);
    }
    bool ExecuteOpen(QWidget*, TFileDialog& dialog) override { return Answer(dialog); }
    bool ExecuteSave(QWidget*, TFileDialog& dialog) override { return Answer(dialog); }
    bool ExecuteFontPatterns(TFontPatternDialog& dialog) override
    {
        ++FontDialogs;
        const auto answer = Take(FontAnswers);
        return answer && (*answer)(dialog);
    }
    bool ExecutePatternDialog(QDialog& dialog) override
    {
        ++PatternDialogs;
        const auto answer = Take(PatternDialogAnswers);
        return answer && (*answer)(dialog);
    }
    void Beep() override { ++Beeps; }

private:
    template <class T> static std::optional<T> Take(std::deque<T>& queue)
    {
        if (queue.empty())
            return std::nullopt;
        T value = queue.front();
        queue.pop_front();
        return value;
    }

    bool Answer(TFileDialog& dialog)
    {
        FileDialogs << TShownDialog{dialog.Title, dialog.FileName, dialog.DefaultExt, dialog.Filter, dialog.OverwritePrompt};
        const std::optional<QString> answer = Take(FileAnswers).value_or(std::nullopt);
        if (!answer)
            return false;
        // As the real dialogs answer: in the system's own separators.
        dialog.FileName = QDir::toNativeSeparators(*answer);
        return true;
    }
};
