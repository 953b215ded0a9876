#include "app/TQtDialogs.h"

#include "editors/TFontPatternDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

namespace {

// "a (*.x)|*.x|b (*.*)|*.*" becomes Qt's "a (*.x);;b (*.*)": the descriptions already name their patterns.
QString QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i];
    return entries.join(QStringLiteral(";;"));
}

bool Execute(QWidget* parent, TFileDialog& settings, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, settings.Title);
    dialog.setAcceptMode(mode);
    // A name that does not exist yet may be typed in both dialogs.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QtFilter(settings.Filter));
    dialog.setDefaultSuffix(settings.DefaultExt);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !settings.OverwritePrompt);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (!settings.FileName.isEmpty()) {
        const QFileInfo info(settings.FileName);
        dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    settings.FileName = QDir::toNativeSeparators(dialog.selectedFiles().first());
    return true;
}

// Texts keep the CR LF line breaks they carry elsewhere; a box wants plain line feeds.
QString BoxText(const QString& text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

void TQtDialogs::ShowError(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, QApplication::applicationName(), BoxText(text));
}

void TQtDialogs::ShowInformation(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, QStringLiteral("Information"), BoxText(text));
}

bool TQtDialogs::Confirm(QWidget* parent, const QString& text)
{
    return QMessageBox::question(parent, QStringLiteral("Confirm"), BoxText(text), QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

bool TQtDialogs::ExecuteOpen(QWidget* parent, TFileDialog& dialog)
{
    return Execute(parent, dialog, QFileDialog::AcceptOpen);
}

bool TQtDialogs::ExecuteSave(QWidget* parent, TFileDialog& dialog)
{
    return Execute(parent, dialog, QFileDialog::AcceptSave);
}

bool TQtDialogs::ExecuteFontPatterns(TFontPatternDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

void TQtDialogs::Beep()
{
    QApplication::beep();
}
