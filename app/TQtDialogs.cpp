#include "app/TQtDialogs.h"

#include "window/editors/TFontPatternDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QStringList>

namespace {

// One entry of a "description|pattern|description|pattern" filter.
struct TFilterEntry {
    QString Description;
    QStringList Patterns;
};

QList<TFilterEntry> FilterEntries(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QList<TFilterEntry> entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << TFilterEntry{parts[i], parts[i + 1].split(u';', Qt::SkipEmptyParts)};
    return entries;
}

// "*.*" stands for every file, as it does on the classic platform; Qt's own matching would
// want a dot in the name.
QStringList QtPatterns(QStringList patterns)
{
    patterns.replaceInStrings(QStringLiteral("*.*"), QStringLiteral("*"));
    return patterns;
}

// A file dialog that accepts a name only in an existing folder, and lists the files of its
// filters' own patterns.
class TFileDialogWindow final : public QFileDialog {
public:
    TFileDialogWindow(QWidget* parent, const TFileDialog& settings, AcceptMode mode) : QFileDialog(parent, settings.Title)
    {
        setAcceptMode(mode);
        // A name that does not exist yet may be typed in both dialogs.
        setFileMode(AnyFile);
        const QList<TFilterEntry> entries = FilterEntries(settings.Filter);
        QStringList descriptions;
        for (const TFilterEntry& entry : entries) {
            descriptions << entry.Description;
            patterns_.insert(entry.Description, QtPatterns(entry.Patterns));
        }
        // The descriptions name their patterns already, and they are what the user reads.
        setNameFilters(descriptions);
        connect(this, &QFileDialog::filterSelected, this, [this](const QString& filter) { ApplyPatterns(filter); });
        ApplyPatterns(selectedNameFilter());
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (acceptMode() == AcceptSave && !files.isEmpty() && !QFileInfo(files.first()).absoluteDir().exists()) {
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("%1\nThe folder does not exist.\nCheck the path and try again.")
                                     .arg(QDir::toNativeSeparators(files.first())));
            return;
        }
        QFileDialog::accept();
    }

private:
    // The dialog has applied the patterns it reads from the description; these replace them.
    // A native dialog has no model here and matches "*.*" the classic way itself.
    void ApplyPatterns(const QString& filter)
    {
        if (auto* model = findChild<QFileSystemModel*>(); model && patterns_.contains(filter))
            model->setNameFilters(patterns_.value(filter));
    }

    QHash<QString, QStringList> patterns_;
};

bool Execute(QWidget* parent, TFileDialog& settings, QFileDialog::AcceptMode mode)
{
    TFileDialogWindow dialog(parent, settings, mode);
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

bool TQtDialogs::ExecutePatternDialog(QDialog& dialog)
{
    return dialog.exec() == QDialog::Accepted;
}

void TQtDialogs::Beep()
{
    QApplication::beep();
}
