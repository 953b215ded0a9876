/*
 * A preview window that shows an LCD picture and saves its own client area as a BMP file when S is
 * pressed. The constructor places the picture and hands it to LcdPreview; a key press then goes
 * through keyPressEvent to FormKeyPress, which renders, asks for a name and writes.
 */
#include "patterns/TFrmPreview.h"

#include "app/Guarded.h"
#include "app/PathText.h"
#include "lcd/TPicture.h"

#include <QDir>
#include <QKeyEvent>
#include <QSaveFile>

#include <stdexcept>

TFrmPreview::TFrmPreview(QWidget* owner, TDialogs& dialogs, const TSettings& settings)
    : QWidget(owner, settings.ToolWindow ? Qt::Tool : Qt::Window), dialogs_(dialogs)
{
    setWindowTitle(settings.Caption);
    // Qt leaves this window out when it decides whether closing the last window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    move(settings.Place);
    if (settings.ToolWindow)
        setFixedSize(settings.ClientSize);
    else
        resize(settings.ClientSize);
    SaveDialog = {QStringLiteral("Save the display as a BMP file"), QString(), QStringLiteral("bmp"),
                  QStringLiteral("Bitmap file (*.bmp)|*.bmp"), false};
    ImMain = new TPicture(this);
    // This place and the 4 by 7 cells below must match the constants in PictureImport.cpp, which
    // looks for the grid exactly there when a saved window is read back.
    ImMain->move(4, 3);
    ImMain->setAccessibleName(settings.Caption);
    LcdPreview.Setup(ImMain, 4, 7, settings.Columns, settings.Rows);
}

void TFrmPreview::ShowPreview()
{
    show();
    raise();
    activateWindow();
}

QImage TFrmPreview::RenderClientArea()
{
    // A new QImage holds undefined pixels, hence the fill. Its size is in logical pixels at ratio
    // 1, so cells stay 4 by 7 on a scaled screen.
    QImage image(size(), QImage::Format_RGB888);
    image.fill(palette().color(QPalette::Button));
    render(&image);
    return image;
}

void TFrmPreview::FormKeyPress(QChar key)
{
    if (key != u'S' && key != u's')
        return;
    // Rendered before the dialog opens, so the file shows the display as it was at the key press.
    const QImage image = RenderClientArea();
    if (!dialogs_.ExecuteSave(this, SaveDialog))
        return;
    // Written beside the target and renamed over it, so a failure leaves no file behind.
    QSaveFile file(SaveDialog.FileName);
    // The steps run in order and stop at the first failure; the target is replaced only by commit.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "BMP") || !file.commit())
        throw std::runtime_error(QStringLiteral("Unable to create \"%1\": %2")
                                     .arg(QDir::toNativeSeparators(SaveDialog.FileName), file.errorString())
                                     .toStdString());
}

void TFrmPreview::keyPressEvent(QKeyEvent* event)
{
    // Alt+S and Ctrl+S are shortcuts, not the character S.
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (event->text().size() == 1 && !shortcut)
        RunGuarded(dialogs_, this, [this, event] { FormKeyPress(event->text()[0]); });
    else
        QWidget::keyPressEvent(event);
}
