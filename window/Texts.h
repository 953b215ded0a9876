/*
 * Holds the user-visible strings as inline constants, so every source file that includes them
 * shares one object per text. QStringLiteral lays out the characters at compile time, which spares
 * a conversion at start. The dialog filters are flat lists of description and pattern in turn,
 * separated by bars.
 */
#pragma once

#include <QString>

// The texts the windows show in more than one place.
namespace texts {
inline const QString kWindowCaption = QStringLiteral("Kalivo configurator");
inline const QString kApplicationTitle = QStringLiteral("Kalivo Configurator");
inline const QString kWelcome = QStringLiteral("Hello! Welcome to Kalivo configurator V2.20");
inline const QString kCloseQuestion = QStringLiteral("Patterns not saved !\r\nContinue ?");
// Differs from kFoundNo in its capital F, the space before the colon and the trailing space, so
// the two do not compare equal.
inline const QString kFoundInitial = QStringLiteral("Wristapp Found : NO ");
inline const QString kFoundNo = QStringLiteral("Wristapp found : NO");
inline const QString kFoundYes = QStringLiteral("Wristapp found : YES");
inline const QString kReadError = QStringLiteral("Unable to open the wristapp or wrong file.");
inline const QString kLocationHint = QStringLiteral(
    "If the wristapp is not found, press the \"Set wristapp location\" \r\nbutton and select the file "
    "'kalivo_code_018.bin' in the\r\nAPP directory of the watch software directory.");
inline const QString kPositionInitial = QStringLiteral("X : 1  Y : 1");
inline const QString kFileInitial = QStringLiteral("File : [Wristapp]");
// Two entries of two parts each; an odd number of parts would leave a description without its
// pattern.
inline const QString kCodeFileFilter = QStringLiteral("bin file (*.bin)|*.bin|all file (*.*)|*.*");
inline const QString kCodeFileTitle = QStringLiteral("Select 'kalivo_code_018.bin'");
inline const QString kPatternSaveTitle = QStringLiteral("Save the current patterns");
inline const QString kPictureOpenTitle = QStringLiteral("Import a picture of the patterns");
// The semicolon separates two wildcards inside one pattern, so this is still two entries.
inline const QString kPictureFilter = QStringLiteral("Picture (*.bmp *.png)|*.bmp;*.png|all file (*.*)|*.*");
inline const QString kFromFont = QStringLiteral("From font...");
inline const QString kImportPicture = QStringLiteral("Import picture...");
inline const QString kDayLabels = QStringLiteral("Day labels...");
inline const QString kDigitStyles = QStringLiteral("Digit styles...");
} // namespace texts
