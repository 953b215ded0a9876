#include "window/letters/TLetterFields.h"

#include "lcd/Utils.h"
#include "window/Controls.h"

#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>

namespace {

constexpr char32_t kBackspace = 8;

bool InCharacterTable(char32_t ch)
{
    const auto byte = kalivo::UnicodeToCp1252(ch);
    int position = 0;
    return byte && kalivo::CharToCode(*byte, position);
}

bool LetterRefused(char32_t key)
{
    return key != kBackspace && !InCharacterTable(key);
}

// Tab moves the focus before any character reaches a field; Delete is an editing key, even where
// the platform gives it the character 0x7F.
bool IsEditingKey(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete;
}

// Ctrl+Z undoes the typing in the field, Ctrl+Y or Ctrl+Shift+Z redoes it, whatever keys the
// platform gives undo and redo; the editors' keys are off in a letter field.
bool UndoOrRedo(QLineEdit* field, const QKeyEvent* key)
{
    const QKeyCombination keys = key->keyCombination();
    if (keys == (Qt::CTRL | Qt::Key_Z)) {
        field->undo();
        return true;
    }
    if (keys == (Qt::CTRL | Qt::Key_Y) || keys == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z)) {
        field->redo();
        return true;
    }
    return false;
}

// The Windows-1252 byte of a field's first character; nullopt for an empty field.
std::optional<std::uint8_t> FirstChar(const QLineEdit* field)
{
    if (field->text().isEmpty())
        return std::nullopt;
    return kalivo::UnicodeToCp1252(field->text()[0].unicode()).value_or(kalivo::kFillerChar);
}

QString LetterText(std::uint8_t code)
{
    return QString(QChar(kalivo::Cp1252ToUnicode(kalivo::CodeToChar(code))));
}

QLineEdit* LetterField(QWidget* parent, const QString& caption, const QString& letter, int top)
{
    auto* panel = LoweredPanel(parent, {351, top, 145, 57});
    auto* label = new QLabel(caption, panel);
    label->setGeometry(8, 6, 134, 13);
    auto* field = new QLineEdit(letter, panel);
    field->setMaxLength(1);
    field->setGeometry(8, 24, 41, 21);
    field->setAccessibleName(caption);
    // Pasting would pass round the field's character filter.
    field->setContextMenuPolicy(Qt::NoContextMenu);
    label->setBuddy(field);
    return field;
}

} // namespace

TLetterFields::TLetterFields(QWidget* page, QString& letterJD, QString& letterWN, QObject* parent)
    : QObject(parent), letterJD_(letterJD), letterWN_(letterWN),
      edLetterJD_(LetterField(page, QStringLiteral("Letter for the julian date"), letterJD, 6)),
      edLetterWN_(LetterField(page, QStringLiteral("Letter for the week number"), letterWN, 70))
{
    // The restore letter is the last letter the field showed, whether typed, restored or read
    // from the wristapp: leaving an emptied field brings it back, and a field only visited
    // keeps what it showed.
    connect(edLetterJD_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            letterJD_ = text;
    });
    connect(edLetterWN_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            letterWN_ = text;
    });
    // A letter the user puts in, even the one shown, is a letter given; emptying a field is not.
    connect(edLetterJD_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.isEmpty())
            typed_[0] = true;
    });
    connect(edLetterWN_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.isEmpty())
            typed_[1] = true;
    });
    edLetterJD_->installEventFilter(this);
    edLetterWN_->installEventFilter(this);
}



bool TLetterFields::EdLetterJDKeyPress(char32_t key) { return LetterRefused(key); }
void TLetterFields::EdLetterJDExit() { LetterExit(edLetterJD_, letterJD_); }
bool TLetterFields::EdLetterWNKeyPress(char32_t key) { return LetterRefused(key); }
void TLetterFields::EdLetterWNExit() { LetterExit(edLetterWN_, letterWN_); }

void TLetterFields::ShowRead(const kalivo::LetterCodes& codes)
{
    codesRead_ = codes;
    typed_ = {false, false};
    edLetterJD_->setText(LetterText(codesRead_[0]));
    edLetterWN_->setText(LetterText(codesRead_[1]));
}

std::array<std::optional<kalivo::TLetterGiven>, 2> TLetterFields::Given() const
{
    return {kalivo::TLetterGiven{FirstChar(edLetterJD_), typed_[0]},
            kalivo::TLetterGiven{FirstChar(edLetterWN_), typed_[1]}};
}

bool TLetterFields::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edLetterJD_ || watched == edLetterWN_)
        return LetterFieldEvent(static_cast<QLineEdit*>(watched), event);
    return QObject::eventFilter(watched, event);
}

bool TLetterFields::LetterKeyPress(QLineEdit* field, char32_t key)
{
    return field == edLetterJD_ ? EdLetterJDKeyPress(key) : EdLetterWNKeyPress(key);
}

// The characters of a text that the key filter lets in, in order. Text that is not typed has no
// key to erase with, so a Backspace in it is dropped as well.
QString TLetterFields::LetterFiltered(QLineEdit* field, const QString& text)
{
    QString taken;
    for (const char32_t ch : text.toUcs4())
        if (ch != kBackspace && !LetterKeyPress(field, ch))
            taken += QString::fromUcs4(&ch, 1);
    return taken;
}

void TLetterFields::LetterExit(QLineEdit* field, const QString& saved)
{
    const QList<uint> chars = field->text().toUcs4();
    if (chars.isEmpty() || !InCharacterTable(chars.first()))
        field->setText(saved);
}

bool TLetterFields::LetterFieldEvent(QLineEdit* field, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsEditingKey(key))
            return false;
        if (UndoOrRedo(field, key))
            return true;
        // A paste shortcut gives a control character, which the filter drops, or none at all.
        if (key->matches(QKeySequence::Paste))
            return true;
        const QString text = key->text();
        if (text.isEmpty())
            return false;
        // One character of one unit goes on to the field as typed; a character outside the Basic
        // Multilingual Plane (two units) or several at once are filtered one by one.
        if (text.size() == 1)
            return LetterKeyPress(field, text[0].unicode());
        // Nothing taken leaves the field as it is, its selection too.
        if (const QString taken = LetterFiltered(field, text); !taken.isEmpty())
            field->insert(taken);
        return true;
    }
    case QEvent::InputMethod: {
        // Text composed by an input method arrives without a key press.
        const auto* compose = static_cast<QInputMethodEvent*>(event);
        const QString taken = LetterFiltered(field, compose->commitString());
        if (taken == compose->commitString())
            return false;
        // Keep the composition's own updates, without the refused text.
        QInputMethodEvent filtered(compose->preeditString(), compose->attributes());
        filtered.setCommitString(taken, compose->replacementStart(), compose->replacementLength());
        QCoreApplication::sendEvent(field, &filtered);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the primary selection where the platform has one.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (mouse->button() != Qt::MiddleButton || !clipboard->supportsSelection())
            return false;
        field->deselect();
        field->insert(LetterFiltered(field, clipboard->text(QClipboard::Selection)));
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString taken = LetterFiltered(field, drop->mimeData()->text());
        if (taken.isEmpty()) {
            drop->ignore();
            return true;
        }
        field->setCursorPosition(field->cursorPositionAt(drop->position().toPoint()));
        field->insert(taken);
        // A copy, so that the source keeps its text.
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // Ends the field's drop cursor, as its own drop would.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(field, &leave);
        return true;
    }
    case QEvent::FocusOut: {
        // Leaving is the user's move to another control; the whole window losing activation, or
        // a popup opening over it, leaves the focus in the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            field == edLetterJD_ ? EdLetterJDExit() : EdLetterWNExit();
        return false;
    }
    default:
        return false;
    }
}
