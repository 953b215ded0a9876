/*
 * Hosts an LCD grid in its own window and saves a picture of it. A derived window fills
 * LcdPreview, then calls ShowPreview. Pressing S draws the same matrix afresh at the current
 * client size, encodes it and, once a path is chosen, replaces that file.
 */
#include "window/patterns/TFrmPreview.h"

#include "lcd/ImageFiles.h"
#include "render/LcdPainter.h"
#include "window/lcd/TPicture.h"
#include "patterns/PreviewLayout.h"
#include "window/Guarded.h"
#include "window/PathText.h"
#include "wristapp/FileIo.h"

#include <QKeyEvent>

#include <cstdint>
#include <vector>

TFrmPreview::TFrmPreview(QWidget* owner, TDialogs& dialogs, const TSettings& settings)
    : QWidget(owner, settings.ToolWindow ? Qt::Tool : Qt::Window), dialogs_(dialogs)
{
    setWindowTitle(settings.Caption);
    // An open preview does not keep the application running after its other windows close.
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
    ImMain->move(kalivo::kPreviewPictureLeft, kalivo::kPreviewPictureTop);
    ImMain->setAccessibleName(settings.Caption);
    LcdPreview.Setup(ImMain, kalivo::kPreviewCellWidth, kalivo::kPreviewCellHeight, settings.Columns, settings.Rows);
}

void TFrmPreview::ShowPreview()
{
    show();
    raise();
    activateWindow();
}

kalivo::TPixels TFrmPreview::ClientAreaPixels() const
{
    // The colour matches the background role set in the constructor, so the saved margins look
    // like the window's.
    return kalivo::DrawPreviewWindow(LcdPreview.Matrix(), width(), height(),
                                     ToRgb(palette().color(QPalette::Button)));
}

void TFrmPreview::FormKeyPress(QChar key)
{
    if (key != u'S' && key != u's')
        return;
    // Encoded before the dialog opens, so the picture keeps the window size from when S was
    // pressed.
    const std::vector<std::uint8_t> bmp = kalivo::EncodeBmp(ClientAreaPixels());
    if (!dialogs_.ExecuteSave(this, SaveDialog))
        return;
    // A failure leaves the old picture whole and reaches the error box.
    kalivo::ReplaceFile(ToPath(SaveDialog.FileName), bmp);
}

void TFrmPreview::keyPressEvent(QKeyEvent* event)
{
    // Alt+S and Ctrl+S are shortcuts, not the character S.
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Shift is not excluded, so a capital S also saves.
    if (event->text().size() == 1 && !shortcut)
        RunGuarded(dialogs_, this, [this, event] { FormKeyPress(event->text()[0]); });
    else
        QWidget::keyPressEvent(event);
}
