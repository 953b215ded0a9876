// The two one-letter fields: only characters of the watch's character table are taken.
#include "app/Main.h"
#include "lcd/Utils.h"

#include <QLineEdit>

namespace {

// Let through by LetterKeyPress although it is a control character.
constexpr char16_t kBackspace = 8;

bool InCharacterTable(QChar ch)
{
    // A character needs a Windows-1252 byte and that byte a place in the table; the place itself
    // is not used here.
    const auto byte = kalivo::UnicodeToCp1252(ch.unicode());
    int position = 0;
    return byte && kalivo::CharToCode(*byte, position);
}

} // namespace

bool TFrmMain::LetterKeyPress(QLineEdit* field, QString& saved, QChar key)
{
    // Saved on each key press, whatever the key, as the text LetterExit returns to. The result is
    // true for a character outside the table.
    saved = field->text();
    if (key == kBackspace)
        return false;
    return !InCharacterTable(key);
}

void TFrmMain::LetterExit(QLineEdit* field, const QString& saved)
{
    // The empty test guards the access to the first character.
    if (field->text().isEmpty() || !InCharacterTable(field->text()[0]))
        field->setText(saved);
}

bool TFrmMain::EdLetterJDKeyPress(QChar key) { return LetterKeyPress(EdLetterJD, LetterJD, key); }
void TFrmMain::EdLetterJDExit() { LetterExit(EdLetterJD, LetterJD); }
bool TFrmMain::EdLetterWNKeyPress(QChar key) { return LetterKeyPress(EdLetterWN, LetterWN, key); }
void TFrmMain::EdLetterWNExit() { LetterExit(EdLetterWN, LetterWN); }
