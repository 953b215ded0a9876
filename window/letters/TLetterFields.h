#pragma once

#include <array>
#include <optional>

#include <QObject>
#include <QString>

#include "wristapp/WristappFile.h"

class QEvent;
class QLineEdit;
class QWidget;

// The two one-letter fields: only characters of the watch's character table are taken, whichever
// way they come in, and leaving a field that shows no letter brings its letter back.
class TLetterFields : public QObject {
    Q_OBJECT
public:
    // Builds both fields on the page. The restore letters are the configurator's LetterJD and
    // LetterWN, which the fields keep up to date.
    TLetterFields(QWidget* page, QString& letterJD, QString& letterWN, QObject* parent = nullptr);

    [[nodiscard]] QLineEdit* EdLetterJD() const { return edLetterJD_; }
    [[nodiscard]] QLineEdit* EdLetterWN() const { return edLetterWN_; }

    // The key filter answers whether the character is dropped.
    [[nodiscard]] bool EdLetterJDKeyPress(char32_t key);
    void EdLetterJDExit();
    [[nodiscard]] bool EdLetterWNKeyPress(char32_t key);
    void EdLetterWNExit();

    // Shows the codes read from the wristapp, which the fields patch until the user types a letter.
    void ShowRead(const kalivo::LetterCodes& codes);
    // The codes last read, and the two letters as the fields stand (julian date, week number).
    [[nodiscard]] const kalivo::LetterCodes& CodesRead() const { return codesRead_; }
    [[nodiscard]] std::array<std::optional<kalivo::TLetterGiven>, 2> Given() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool LetterKeyPress(QLineEdit* field, char32_t key);
    [[nodiscard]] QString LetterFiltered(QLineEdit* field, const QString& text);
    void LetterExit(QLineEdit* field, const QString& saved);
    // True when the event is dealt with and does not reach the field.
    [[nodiscard]] bool LetterFieldEvent(QLineEdit* field, QEvent* event);

    QString& letterJD_;
    QString& letterWN_;
    QLineEdit* edLetterJD_;
    QLineEdit* edLetterWN_;
    // Codes last read from the wristapp; a field showing a character outside the table keeps its code.
    kalivo::LetterCodes codesRead_ = kalivo::DefaultLetterCodes();
    // Whether the user put a letter into each field since then; such a field patches its letter's code.
    std::array<bool, 2> typed_{false, false};
};
