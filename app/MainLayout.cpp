// The three tabs of the main window, each control at its place.
#include "app/Main.h"
#include "app/ReadOnlyText.h"
#include "lcd/window/TLetterFields.h"
#include "lcd/window/TPicture.h"
#include "patterns/window/TPatternFiles.h"
#include "watches/window/TWatchList.h"
#include "window/ButtonIcons.h"
#include "window/Controls.h"
#include "window/TGroupFrame.h"
#include "window/TPanel.h"
#include "window/Texts.h"
#include "wristapp/window/TWristappArea.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

namespace {

QPlainTextEdit* HelpText(QWidget* parent, const QString& firstLine, QRect place)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setPlainText(firstLine + QStringLiteral("\n- Draw the pattern for each. \n"
                                                  "- When it's finished press 'Write' to patch the wristapp.\n"
                                                  "- Use \"Save\" to store patterns to disk. Use \"Load\" to reload it."));
    memo->setReadOnly(true);
    KeepFromDraggingText(memo);
    // Four lines in 59 pixels: a thin frame and a small margin.
    memo->setFrameStyle(QFrame::Box | QFrame::Plain);
    memo->document()->setDocumentMargin(1);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
    memo->setPalette(palette);
    memo->setGeometry(place);
    return memo;
}

// "Shift" or "Rotate" over its four buttons.
struct TArrowPad {
    QToolButton* Up;
    QToolButton* Down;
    QToolButton* Left;
    QToolButton* Right;
};

TArrowPad ArrowPad(QWidget* parent, const QString& caption, QPoint at, QRect label, QRect up, QRect down, QRect left,
                   QRect right)
{
    GreenLabel(parent, caption, label.translated(at));
    return {SmallButton(parent, QStringLiteral("U"), up.translated(at), caption + QStringLiteral(" up")),
            SmallButton(parent, QStringLiteral("D"), down.translated(at), caption + QStringLiteral(" down")),
            SmallButton(parent, QStringLiteral("L"), left.translated(at), caption + QStringLiteral(" left")),
            SmallButton(parent, QStringLiteral("R"), right.translated(at), caption + QStringLiteral(" right"))};
}

// Copy, Paste and the two pads beside an editing picture; both editors lay them out alike, the
// big-digit editor's moved by (115, -4) from the day-of-week editor's places.
struct TEditorTools {
    QToolButton* Copy;
    QToolButton* Paste;
    TArrowPad Shift;
    TArrowPad Rotate;
};

TEditorTools EditorTools(QWidget* parent, QPoint at)
{
    return {SmallButton(parent, QStringLiteral("Copy"), QRect(215, 194, 59, 17).translated(at)),
            SmallButton(parent, QStringLiteral("Paste"), QRect(276, 194, 60, 17).translated(at)),
            ArrowPad(parent, QStringLiteral("Shift"), at, {210, 226, 64, 13}, {234, 239, 19, 18}, {234, 259, 19, 17},
                     {214, 250, 18, 17}, {254, 249, 19, 18}),
            ArrowPad(parent, QStringLiteral("Rotate"), at, {276, 225, 64, 13}, {299, 238, 19, 18}, {299, 258, 19, 18},
                     {279, 249, 18, 18}, {319, 248, 19, 18})};
}

// Undo and Redo, Clear and Invert side by side, each flip on a line of its own.
TEditingButtons EditingButtons(QWidget* parent, QPoint at)
{
    const auto& tools = EditingTools();
    const auto button = [&](int tool, QRect place) {
        const QString& name = tools[static_cast<std::size_t>(tool)].Name;
        return SmallButton(parent, name, place.translated(at), name);
    };
    return {button(0, {0, 0, 59, 17}),  button(1, {61, 0, 60, 17}),  button(2, {0, 19, 59, 17}),
            button(3, {61, 19, 60, 17}), button(4, {0, 38, 121, 17}), button(5, {0, 57, 121, 17})};
}

// A button that draws all patterns of its tab anew, with a shortcut that works while its tab is
// shown (a widget's shortcut needs the widget visible); the tip names the shortcut at %1.
QPushButton* StartButton(QWidget* parent, const QString& caption, QKeySequence shortcut, const QString& tip, QRect place)
{
    QPushButton* button = Button(parent, caption, place);
    button->setShortcut(shortcut);
    button->setAccessibleName(caption);
    button->setToolTip(tip.arg(shortcut.toString(QKeySequence::NativeText)));
    return button;
}

QPushButton* FromFontButton(QWidget* parent, const QString& what, QRect place)
{
    return StartButton(parent, texts::kFromFont, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
                       QStringLiteral("Draw all %1 from an installed font (%2)").arg(what, QStringLiteral("%1")), place);
}

QPushButton* ImportPictureButton(QWidget* parent, const QString& what, QRect place)
{
    return StartButton(parent, texts::kImportPicture, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
                       QStringLiteral("Read all %1 from a BMP or PNG picture (%2)").arg(what, QStringLiteral("%1")), place);
}

} // namespace

void TFrmMain::BuildMainTab(QWidget* page)
{
    wristapp_ = std::make_unique<TWristappArea>(page);

    watchList_ = std::make_unique<TWatchList>(page);

    auto* messages = Group(page, QStringLiteral(" Messages "), {0, 272, 497, 201});
    Debug = new QPlainTextEdit(messages);
    Debug->setReadOnly(true);
    KeepFromDraggingText(Debug);
    Debug->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Debug->setAccessibleName(QStringLiteral("Messages"));
    // Fills the group inside its frame, below the caption.
    Debug->setGeometry(QRect(QPoint(8, 16), messages->size() - QSize(16, 24)));

    wristapp_->AddWriteButton(page);
    BtQuit = Button(page, QStringLiteral("Quit"), {270, 482, 79, 27});
    BtQuit->setIcon(kalivo::CrossIcon());
}

void TFrmMain::BuildCommonTab(QWidget* page)
{
    auto* panel = LoweredPanel(page, {0, 6, 345, 347});
    IMMainLcd = Picture(panel, 216, 113, QStringLiteral("Day-of-week editor"));
    IMMainLcd->setFocusPolicy(Qt::StrongFocus);
    const QStringList days = {QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                              QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                              QStringLiteral("Saturday")};
    for (int d = 0; d < kalivo::kDayCount; ++d) {
        IMDay[d] = Picture(panel, 132, 3 + 39 * d, days[d] + QStringLiteral(" pattern"));
        PnDay[d] = new TPanel(QStringLiteral("%1 (%2)").arg(days[d], days[d].left(2).toUpper()), panel);
        PnDay[d]->setGeometry(7, 13 + 39 * d, 124, 20);
    }
    LbPos = GreenLabel(panel, texts::kPositionInitial, {216, 98, 119, 13});
    const TEditorTools tools = EditorTools(panel, {0, 0});
    SBCopy = tools.Copy, SBPaste = tools.Paste;
    SBUShift = tools.Shift.Up, SBDShift = tools.Shift.Down, SBLShift = tools.Shift.Left, SBRShift = tools.Shift.Right;
    SBURotate = tools.Rotate.Up, SBDRotate = tools.Rotate.Down, SBLRotate = tools.Rotate.Left,
    SBRRotate = tools.Rotate.Right;
    HelpText(panel, QStringLiteral("- Select a day by clicking on a label."), {7, 280, 332, 59});
    patternFiles_->AddDayButtons(panel);

    auto* onWatch = new QLabel(QStringLiteral("On the watch:"), page);
    onWatch->setGeometry(0, 364, 200, 13);
    ImDowOnWatch = Picture(page, 0, 380, QStringLiteral("Day on the watch"));
    ImDowOnWatch->setToolTip(QStringLiteral("The selected day's pattern on the watch's day-and-date line"));

    letterFields_ = std::make_unique<TLetterFields>(page, LetterJD, LetterWN);
    // The editing matrix comes after the panel's buttons, so that a tab switch still lands on them.
    QWidget::setTabOrder(patternFiles_->BtShowDOWPattern(), IMMainLcd);
    DowEditing = EditingButtons(page, {363, 138});
    BtDowLabels = StartButton(page, texts::kDayLabels, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
                              QStringLiteral("Draw the seven day labels from texts in any language, in a built-in "
                                             "pixel font or an installed font (%1)"),
                              {351, 250, 145, 25});
    BtDowPicture = ImportPictureButton(page, QStringLiteral("seven day patterns"), {351, 280, 145, 25});
}

void TFrmMain::BuildBigTimeTab(QWidget* page)
{
    auto* panel = LoweredPanel(page, {0, 6, 497, 499});
    patternFiles_->AddFileLabel(panel);
    ImMainLCDBig = Picture(panel, 246, 190, QStringLiteral("Big digit editor"));
    ImMainLCDBig->setFocusPolicy(Qt::StrongFocus);
    constexpr int kPictureTops[] = {26, 108, 190, 271, 352};
    constexpr int kPanelTops[] = {36, 118, 200, 281, 362};
    for (int k = 0; k < kalivo::kDigitCount; ++k) {
        const int row = k % 5;
        const bool right = k >= 5;
        ImDigit[k] = Picture(panel, right ? 196 : 76, kPictureTops[row], QStringLiteral("Digit %1 pattern").arg(k));
        PnDigit[k] = new TPanel(QStringLiteral("Digit %1").arg(k), panel);
        PnDigit[k]->setGeometry(right ? 127 : 7, kPanelTops[row], 65, 20);
    }
    LbPosBig = GreenLabel(panel, texts::kPositionInitial, {243, 175, 72, 13});
    const TEditorTools tools = EditorTools(panel, {115, -4});
    SBCopyBig = tools.Copy, SBPasteBig = tools.Paste;
    SBUShiftBig = tools.Shift.Up, SBDShiftBig = tools.Shift.Down, SBLShiftBig = tools.Shift.Left,
    SBRShiftBig = tools.Shift.Right;
    SBURotateBig = tools.Rotate.Up, SBDRotateBig = tools.Rotate.Down, SBLRotateBig = tools.Rotate.Left,
    SBRRotateBig = tools.Rotate.Right;
    HelpText(panel, QStringLiteral("- Select a digit by clicking on a label."), {7, 435, 484, 59});
    patternFiles_->AddDigitButtons(panel);
    QWidget::setTabOrder(patternFiles_->BtShowPattern(), ImMainLCDBig);
    BigEditing = EditingButtons(panel, {330, 296});
    BtBigFromFont = FromFontButton(panel, QStringLiteral("ten digits"), {380, 30, 110, 20});
    BtBigPicture = ImportPictureButton(panel, QStringLiteral("ten digits"), {380, 54, 110, 20});
    BtBigStyles = StartButton(panel, texts::kDigitStyles, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
                              QStringLiteral("Draw the ten digits in one of the built-in styles (%1)"), {380, 78, 110, 20});
    BtBigOnWatch = Button(panel, QStringLiteral("On the watch..."), {380, 102, 110, 20});
    BtBigOnWatch->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    BtBigOnWatch->setAccessibleName(BtBigOnWatch->text());
    BtBigOnWatch->setToolTip(QStringLiteral("Show the selected digit on the big time watch (%1)")
                                 .arg(BtBigOnWatch->shortcut().toString(QKeySequence::NativeText)));
}
