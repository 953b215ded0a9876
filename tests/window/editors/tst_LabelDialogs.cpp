// "Day labels..." and "Digit styles...": their dialogs on their own and through the real main window.
#include "EditorView.h"
#include "LcdPixels.h"
#include "MainWindowFixture.h"
#include "PatternSets.h"
#include "window/editors/TDayLabelDialog.h"
#include "window/editors/TDigitStyleDialog.h"
#include "window/editors/TFontControls.h"
#include "window/editors/TFontPatternDialog.h"
#include "document/TPatternDocument.h"
#include "window/editors/TPatternEditorArea.h"
#include "fonts/DayLanguages.h"
#include "fonts/DigitStyles.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

// initTestCase() looks for this exact file, so on a system that keeps its fonts elsewhere the test
// of the installed font is skipped, while the tests of the built-in fonts still run.
const QString kDejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

// Gives the built-in letter font behind an entry of the dialog's Font box. InstalledFont falls
// through to the two-letter font, and languageFillsTheLabelsInTheFontsWidth() relies on that for
// the third font of its loop.
const kalivo::TLetterFont& BuiltIn(int choice)
{
    return choice == TDayLabelDialog::ThreeLetters ? kalivo::ThreeLetterFont() : kalivo::TwoLetterFont();
}

// Picks the language by its item data instead of its caption. findData() gives -1 for a code that
// is not listed, and that would clear the selection without an error, so callers have to pass a
// listed code.
void ChooseLanguage(TDayLabelDialog& dialog, const QString& code)
{
    dialog.Language->setCurrentIndex(dialog.Language->findData(code));
}

// Reads the label fields in their order in the dialog, Sunday first, so that index 6 is Saturday.
QStringList Texts(const TDayLabelDialog& dialog)
{
    QStringList texts;
    for (const QLineEdit* field : dialog.Labels)
        texts << field->text();
    return texts;
}

// Turns the labels of LabelsFor() into the same type as the fields above, so that QCOMPARE can set
// one list against the other.
QStringList Texts(const kalivo::TDayLabels& labels)
{
    QStringList texts;
    for (const std::u32string& label : labels)
        texts << QString::fromStdU32String(label);
    return texts;
}

// Reads what the small displays show instead of what the document holds, so a comparison also
// proves that the view was brought up to date.
TPatternList Shown(const TEditorView& editor)
{
    TPatternList patterns;
    for (const TLcd* lcd : editor.Patterns)
        patterns.push_back(lcd->Matrix());
    return patterns;
}

// Shows the editor's tab with the Corners patterns, the third one selected, and no history.
void Prepare(TMainWindowFixture& app, const TEditorView& editor, bool digits)
{
    app.Window->PageControl()->setCurrentIndex(editor.Tab);
    const TPatternList patterns = Corners(digits);
    for (std::size_t i = 0; i < patterns.size(); ++i)
        SetPattern(editor, i, patterns[i]);
    // A click on the label selects the third pattern, and acceptedLabelsAreOneStep() counts on it
    // when it compares the editing matrix with index 2. The document is marked as saved after all
    // this, so a test starts with Dirty() false.
    QTest::mouseClick(editor.Labels[2], Qt::LeftButton);
    (digits ? app.Window->BigDocument() : app.Window->DowDocument()).MarkSaved();
}

} // namespace

// Some tests build a dialog directly and read its controls. The others open it through the main
// window of a fixture, where a queued answer plays the user: it gets the dialog, changes it and
// returns true for OK or false for Cancel. QtTest pairs a slot with the one of the same name
// ending in _data, which supplies its rows.
class TestLabelDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void languageFillsTheLabelsInTheFontsWidth();
    void ownLabelsStayWhenTheFontChanges();
    void previewsShowThePatterns_data();
    void previewsShowThePatterns();
    void letterTheFontLacksIsNamedAndRefused_data();
    void letterTheFontLacksIsNamedAndRefused();
    void refusalIsReadAsItsMessageAndLeavesNoRoom_data();
    void refusalIsReadAsItsMessageAndLeavesNoRoom();
    void controlsOfTheDayLabelsHaveNamesOfTheirOwn_data();
    void controlsOfTheDayLabelsHaveNamesOfTheirOwn();
    void installedFontDrawsAsFromFontDid();
    void acceptedLabelsAreOneStep_data();
    void acceptedLabelsAreOneStep();
    void cancelledDialogsChangeNothing_data();
    void cancelledDialogsChangeNothing();
    void dialogsComeBackAsLeft();
    void digitStylesShowTheirDigits();
    void acceptedStyleIsOneStep_data();
    void acceptedStyleIsOneStep();

private:
    // Set once by initTestCase(), which QtTest runs before the test functions. While it is false,
    // installedFontDrawsAsFromFontDid() skips instead of failing.
    bool haveDejaVu_ = false;
};

// Loads the font for this process alone. addApplicationFont() gives -1 on failure and an id from 0
// upwards on success, hence the comparison with 0.
void TestLabelDialogs::initTestCase()
{
    haveDejaVu_ = QFile::exists(kDejaVuSans) && QFontDatabase::addApplicationFont(kDejaVuSans) >= 0;
}

// Checks the state a fresh dialog starts in, then goes through the whole language table with the
// three font choices. The labels must follow the language and the font as long as nobody types
// over them.
void TestLabelDialogs::languageFillsTheLabelsInTheFontsWidth()
{
    TDayLabelDialog dialog(nullptr);
    QCOMPARE(dialog.Language->currentData().toString(), QStringLiteral("en"));
    QCOMPARE(Texts(dialog), (QStringList{"SU", "MO", "TU", "WE", "TH", "FR", "SA"}));
    QCOMPARE(dialog.Font->currentIndex(), int(TDayLabelDialog::TwoLetters));
    // The one entry more is at index 0. The box goes there when a label is typed over, as
    // ownLabelsStayWhenTheFontChanges() shows.
    QCOMPARE(dialog.Language->count(), static_cast<int>(kalivo::DayLanguages().size()) + 1);
    for (const kalivo::TDayLanguage& language : kalivo::DayLanguages()) {
        // Built from the data and the length, so that nothing depends on a null after the code.
        const QString code = QString::fromLatin1(language.Code.data(), qsizetype(language.Code.size()));
        ChooseLanguage(dialog, code);
        // The box stands at TwoLetters when a language is chosen, so starting with ThreeLetters
        // makes the first round a real change of index. A combo box sends no signal when it is set
        // to the index it already has.
        for (int font : {TDayLabelDialog::ThreeLetters, TDayLabelDialog::TwoLetters, TDayLabelDialog::InstalledFont}) {
            dialog.Font->setCurrentIndex(font);
            // An installed font takes the labels of two letters.
            QCOMPARE(Texts(dialog), Texts(kalivo::LabelsFor(language, BuiltIn(font))));
            QVERIFY2(dialog.Problem().isEmpty(), qPrintable(code));
        }
        // Takes the next language back to the same starting point, with the font at two letters
        // and its first round a change again.
        dialog.Font->setCurrentIndex(TDayLabelDialog::TwoLetters);
    }
}

// Typing over one label turns all seven into the user's own. The untouched ones stay at MO, DI, MI
// and so on under the three-letter font, instead of growing to MON, DIE, MIT.
void TestLabelDialogs::ownLabelsStayWhenTheFontChanges()
{
    TDayLabelDialog dialog(nullptr);
    ChooseLanguage(dialog, QStringLiteral("de"));
    dialog.Labels[0]->selectAll();
    // Key events stand for a user at the keyboard. Because the text is selected first, the "S"
    // replaces the old label and does not add to it.
    QTest::keyClicks(dialog.Labels[0], QStringLiteral("So"));
    QCOMPARE(dialog.Language->currentIndex(), 0);
    dialog.Font->setCurrentIndex(TDayLabelDialog::ThreeLetters);
    QCOMPARE(Texts(dialog), (QStringList{"So", "MO", "DI", "MI", "DO", "FR", "SA"}));
    // Choosing the language again fills all seven anew.
    ChooseLanguage(dialog, QStringLiteral("de"));
    // The box had left "de" for index 0, so choosing it again is a change of index and fills the
    // fields, now with the labels of the three-letter font.
    QCOMPARE(Texts(dialog), (QStringList{"SON", "MON", "DIE", "MIT", "DON", "FRE", "SAM"}));
}

void TestLabelDialogs::previewsShowThePatterns_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("font");
    QTest::newRow("Swedish, two letters") << "sv" << int(TDayLabelDialog::TwoLetters);
    QTest::newRow("Czech, three letters") << "cs" << int(TDayLabelDialog::ThreeLetters);
    QTest::newRow("Turkish, three letters") << "tr" << int(TDayLabelDialog::ThreeLetters);
}

// The expected dots come straight from the font functions: the labels of the language for this
// font, then their patterns. Both Patterns() and the pictures painted in the dialog have to match
// them, since a preview could be out of date while the result is right.
void TestLabelDialogs::previewsShowThePatterns()
{
    QFETCH(QString, code);
    QFETCH(int, font);
    TDayLabelDialog dialog(nullptr);
    ChooseLanguage(dialog, code);
    dialog.Font->setCurrentIndex(font);
    const kalivo::TLetterFont& letters = BuiltIn(font);
    // The result of FindDayLanguage() is dereferenced at once, so a new row of the data needs a
    // code from the language table.
    const kalivo::DayPatterns expected =
        kalivo::DayLabelPatterns(letters, kalivo::LabelsFor(*kalivo::FindDayLanguage(code.toStdString()), letters));
    QCOMPARE(dialog.Patterns(), TPatternList(expected.begin(), expected.end()));
    // The dots are read back from the painted pixmap as a grid of the day's columns and rows, so
    // the painting is tested along with the pattern.
    for (std::size_t d = 0; d < expected.size(); ++d)
        QCOMPARE(ShownDots(dialog.Previews[d]->pixmap().toImage(), kalivo::kDayColumns, kalivo::kDayRows), expected[d]);

    // Each change of a label shows at once.
    dialog.Labels[3]->setText(QStringLiteral("x"));
    // The field holds a small "x" and the expected pattern is that of "X": the label is drawn in
    // capitals.
    QCOMPARE(dialog.Patterns()[3], kalivo::DayLabelPattern(letters, U"X"));
    QCOMPARE(ShownDots(dialog.Previews[3]->pixmap().toImage(), kalivo::kDayColumns, kalivo::kDayRows),
             kalivo::DayLabelPattern(letters, U"X"));
}

// The label goes into Saturday's field, so the messages name that day. Letters the font lacks come
// first, then labels that are too wide, then the closing line. "SAMß" has four letters where three
// are allowed, one of them missing from the font, and so gets all three lines.
void TestLabelDialogs::letterTheFontLacksIsNamedAndRefused_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("problem");
    QTest::newRow("sharp s") << int(TDayLabelDialog::TwoLetters) << "Sß"
        << "The two-letter font has no letter \"ß\" (Saturday).\nChange the labels or the font to go on.";
    // Both missing letters are listed in the order they stand in the label, with the day repeated
    // for the second.
    QTest::newRow("two missing letters") << int(TDayLabelDialog::ThreeLetters) << "Ñ-"
        << "The three-letter font has no letter \"Ñ\" (Saturday), \"-\" (Saturday).\n"
           "Change the labels or the font to go on.";
    QTest::newRow("too wide") << int(TDayLabelDialog::TwoLetters) << "SAT"
        << "The two-letter font takes at most 2 letters a label: \"SAT\" (Saturday).\n"
           "Change the labels or the font to go on.";
    QTest::newRow("too wide and missing") << int(TDayLabelDialog::ThreeLetters) << "SAMß"
        << "The three-letter font has no letter \"ß\" (Saturday).\n"
           "The three-letter font takes at most 3 letters a label: \"SAMß\" (Saturday).\n"
           "Change the labels or the font to go on.";
}

// Takes one label through refusal, acceptance by an installed font, refusal again and correction.
// At the refusals and after the correction the OK button has to agree with the message, so that a
// user is never stopped without being told why.
void TestLabelDialogs::letterTheFontLacksIsNamedAndRefused()
{
    QFETCH(int, font);
    QFETCH(QString, label);
    QFETCH(QString, problem);
    TDayLabelDialog dialog(nullptr);
    dialog.Font->setCurrentIndex(font);
    // Typed, so that the label is one's own and stays when the font changes.
    dialog.Labels[6]->selectAll();
    QTest::keyClicks(dialog.Labels[6], label);
    QCOMPARE(dialog.Labels[6]->text(), label);
    QCOMPARE(dialog.Problem(), problem);
    QCOMPARE(dialog.ProblemText->text(), problem);
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false here in
    // either case, because the dialog is not shown in this test.
    QVERIFY(!dialog.ProblemText->isHidden());
    QVERIFY(!dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
    // Called directly because it does not pass through the button, so a disabled OK alone would
    // not stop it. A new dialog's result is already Rejected, and the comparison below shows that
    // accept() left it there.
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // An installed font draws whatever it has.
    dialog.Font->setCurrentIndex(TDayLabelDialog::InstalledFont);
    QCOMPARE(dialog.Labels[6]->text(), label);
    QVERIFY(dialog.Problem().isEmpty());
    QVERIFY(dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled());

    // The label is the same as before, so the refusal has to come back from the change of font
    // alone.
    dialog.Font->setCurrentIndex(font);
    QVERIFY(!dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
    // The corrected label must lift the refusal with no change of font, after which the same
    // accept() goes through.
    dialog.Labels[6]->setText(QStringLiteral("SA"));
    QVERIFY(dialog.Problem().isEmpty());
    QVERIFY(dialog.ProblemText->isHidden());
    QVERIFY(dialog.Buttons->button(QDialogButtonBox::Ok)->isEnabled());
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Takes labels from the test above without their texts, since the expected message is read from
// Problem() itself.
void TestLabelDialogs::refusalIsReadAsItsMessageAndLeavesNoRoom_data()
{
    QTest::addColumn<int>("font");
    QTest::addColumn<QString>("label");
    QTest::newRow("too wide") << int(TDayLabelDialog::TwoLetters) << "SAT";
    QTest::newRow("two missing letters") << int(TDayLabelDialog::ThreeLetters) << "Ñ-";
    QTest::newRow("too wide and missing") << int(TDayLabelDialog::ThreeLetters) << "SAMß";
}

// Assistive technology reads the refusal as its message, and once it goes the dialog is as
// small as before it came.
void TestLabelDialogs::refusalIsReadAsItsMessageAndLeavesNoRoom()
{
    QFETCH(int, font);
    QFETCH(QString, label);
    TDayLabelDialog dialog(nullptr);
    dialog.Font->setCurrentIndex(font);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Taken once the window is on the screen and its layout has settled. A size read before show()
    // would be no measure to come back to.
    const QSize before = dialog.size();

    dialog.Labels[6]->selectAll();
    QTest::keyClicks(dialog.Labels[6], label);
    QVERIFY(!dialog.ProblemText->isHidden());
    QAccessibleInterface* refusal = QAccessible::queryAccessibleInterface(dialog.ProblemText);
    QVERIFY(refusal);
    // The message may be in the name or in the description, so the two are joined and searched
    // together.
    const QString read = refusal->text(QAccessible::Name) + u'\n' + refusal->text(QAccessible::Description);
    QVERIFY2(read.contains(dialog.Problem()), qPrintable(read));
    // A layout answers a change of its widgets through posted events. Without letting them run,
    // the height read next would still be the old one.
    QCoreApplication::processEvents();
    QVERIFY(dialog.height() > before.height());

    dialog.Labels[6]->setText(QStringLiteral("SA"));
    QVERIFY(dialog.ProblemText->isHidden());
    QCoreApplication::processEvents();
    // The whole size is compared, width included, so a dialog that grew for the message and did
    // not shrink again fails here.
    QCOMPARE(dialog.size(), before);
}

// Two rows are needed because the controls for an installed font are in a group that is hidden
// while a built-in font is chosen.
void TestLabelDialogs::controlsOfTheDayLabelsHaveNamesOfTheirOwn_data()
{
    QTest::addColumn<int>("font");
    QTest::newRow("built-in font") << int(TDayLabelDialog::TwoLetters);
    QTest::newRow("installed font") << int(TDayLabelDialog::InstalledFont);
}

// Every control that takes the focus has a name, and no two share one.
void TestLabelDialogs::controlsOfTheDayLabelsHaveNamesOfTheirOwn()
{
    QFETCH(int, font);
    TDayLabelDialog dialog(nullptr);
    dialog.Font->setCurrentIndex(font);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList names;
    // The search goes down through all levels, so controls inside groups are found too. Those in a
    // hidden group are left out below, as the user cannot reach them with this font.
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        // The editors inside a combo or spin box are part of it.
        if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(&dialog)
            || qobject_cast<QComboBox*>(control->parentWidget())
            || qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
            continue;
        // A button without a name of its own is read by its caption.
        const QString name = control->accessibleName().isEmpty()
                                 ? QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name)
                                 : control->accessibleName();
        QVERIFY2(!name.isEmpty(), control->metaObject()->className());
        // The list holds the names met so far, so a duplicate is reported at its second control,
        // with the shared name as the message.
        QVERIFY2(!names.contains(name), qPrintable(name));
        names << name;
    }
    // Guards against an empty pass: if the loop had skipped everything, the checks in it would
    // prove nothing.
    QVERIFY(names.contains(dialog.Font->accessibleName()));
}

// Draws the same texts through two dialogs, the day labels with an installed font and
// TFontPatternDialog, and expects equal dots. The settings are changed on both sides in step,
// since one left out on either side would compare two different drawings.
void TestLabelDialogs::installedFontDrawsAsFromFontDid()
{
    if (!haveDejaVu_)
        QSKIP("DejaVu Sans (fonts-dejavu-core) is not installed");
    TDayLabelDialog dialog(nullptr);
    dialog.Font->setCurrentIndex(TDayLabelDialog::InstalledFont);
    QVERIFY(!dialog.InstalledGroup->isHidden());
    dialog.Installed->Family->setCurrentFont(QFont(QStringLiteral("DejaVu Sans")));
    dialog.Installed->OffsetRight->setValue(1);
    const QStringList texts = Texts(dialog);
    TFontPatternDialog fromFont(nullptr, {texts, kalivo::kDayLabelTarget});
    fromFont.Controls->Family->setCurrentFont(QFont(QStringLiteral("DejaVu Sans")));
    fromFont.Controls->OffsetRight->setValue(1);
    QCOMPARE(dialog.Patterns(), fromFont.Patterns());
    // Two sets of blank patterns would be equal as well, so each pattern must have at least one
    // lit dot.
    for (const kalivo::TLcdMatrix& pattern : dialog.Patterns())
        QVERIFY(LitCount(pattern) > 0);

    // A second round with another size shows that a change made after the first drawing reaches
    // both the patterns and the preview.
    dialog.Installed->PixelSize->setValue(9);
    fromFont.Controls->PixelSize->setValue(9);
    QCOMPARE(dialog.Patterns(), fromFont.Patterns());
    QCOMPARE(ShownDots(dialog.Previews[0]->pixmap().toImage(), kalivo::kDayColumns, kalivo::kDayRows),
             fromFont.Patterns()[0]);

    dialog.Font->setCurrentIndex(TDayLabelDialog::TwoLetters);
    QVERIFY(dialog.InstalledGroup->isHidden());
}

void TestLabelDialogs::acceptedLabelsAreOneStep_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("font");
    QTest::newRow("Polish, two letters") << "pl" << int(TDayLabelDialog::TwoLetters);
    QTest::newRow("Hungarian, three letters") << "hu" << int(TDayLabelDialog::ThreeLetters);
}

// Follows the whole path: the click on the button opens the dialog, the queued answer sets it and
// accepts, and the patterns arrive in the document and on the screen as one step that can be
// undone.
void TestLabelDialogs::acceptedLabelsAreOneStep()
{
    QFETCH(QString, code);
    QFETCH(int, font);
    TMainWindowFixture app;
    app.Start();
    const TEditorView editor = DayEditor(*app.Window);
    Prepare(app, editor, false);
    // Counted after Prepare(), so that only what the dialog adds is measured.
    const int steps = app.Window->DowDocument().History().count();
    // The answer has to be queued before the click, since it is called while the dialog is open.
    app.Dialogs->PatternDialogAnswers.push_back([code, font](QDialog& shown) {
        // For a dialog of another class the cast gives null and the answer is Cancel, so the
        // comparisons below fail in place of a crash here.
        auto* dialog = qobject_cast<TDayLabelDialog*>(&shown);
        if (!dialog)
            return false;
        ChooseLanguage(*dialog, code);
        dialog->Font->setCurrentIndex(font);
        return true;
    });
    QTest::mouseClick(app.Window->DowArea().BtStyles(), Qt::LeftButton);
    QCOMPARE(app.Dialogs->PatternDialogs, 1);

    const kalivo::TLetterFont& letters = BuiltIn(font);
    const kalivo::DayPatterns expected =
        kalivo::DayLabelPatterns(letters, kalivo::LabelsFor(*kalivo::FindDayLanguage(code.toStdString()), letters));
    QCOMPARE(Shown(editor), TPatternList(expected.begin(), expected.end()));
    // The displays are also read from their pixels, which shows that the new matrices were painted
    // as well as stored.
    for (std::size_t d = 0; d < expected.size(); ++d)
        QCOMPARE(ShownDots(*editor.Patterns[d]), expected[d]);
    // The third pattern is still the selected one, so the editing matrix must show index 2 of the
    // new set.
    QCOMPARE(editor.Edit.Matrix(), expected[2]);
    QVERIFY(editor.Dirty());
    const QUndoStack& history = app.Window->DowDocument().History();
    QCOMPARE(history.count(), steps + 1);
    QCOMPARE(history.undoText(), QStringLiteral("Day labels"));
    // One undo has to bring back all seven patterns, which works only if they were replaced
    // together. It also returns to the state marked as saved, so Dirty() is false again.
    app.Window->DowDocument().Undo();
    QCOMPARE(Shown(editor), Corners(false));
    QVERIFY(!editor.Dirty());
    // The digits have a document of their own, which the day labels must leave alone.
    QVERIFY(!DigitEditor(*app.Window).Dirty());
}

void TestLabelDialogs::cancelledDialogsChangeNothing_data()
{
    QTest::addColumn<bool>("digits");
    QTest::newRow("day labels") << false;
    QTest::newRow("digit styles") << true;
}

void TestLabelDialogs::cancelledDialogsChangeNothing()
{
    QFETCH(bool, digits);
    TMainWindowFixture app;
    app.Start();
    const TEditorView editor = Editor(*app.Window, digits);
    Prepare(app, editor, digits);
    const TPatternDocument& patternEditor = digits ? app.Window->BigDocument() : app.Window->DowDocument();
    const int steps = patternEditor.History().count();
    // The user changes everything there is to change, then cancels.
    app.Dialogs->PatternDialogAnswers.push_back([](QDialog& shown) {
        // One answer serves both rows: the cast that succeeds tells which dialog the button has
        // opened.
        if (auto* labels = qobject_cast<TDayLabelDialog*>(&shown)) {
            ChooseLanguage(*labels, QStringLiteral("fi"));
            labels->Font->setCurrentIndex(TDayLabelDialog::ThreeLetters);
        } else if (auto* styles = qobject_cast<TDigitStyleDialog*>(&shown)) {
            styles->Styles.back()->click();
        }
        // Reached with the changes already made, so it is the cancel alone that has to keep them
        // out of the document.
        return false;
    });
    QTest::mouseClick(digits ? app.Window->BigArea().BtStyles() : app.Window->DowArea().BtStyles(), Qt::LeftButton);
    QCOMPARE(app.Dialogs->PatternDialogs, 1);
    QCOMPARE(Shown(editor), Corners(digits));
    QVERIFY(!editor.Dirty());
    // Comparing patterns is not enough, since a step that put back the same dots would still show
    // up in the undo history.
    QCOMPARE(patternEditor.History().count(), steps);
}

// Opens the dialog twice. The first answer changes the language, the font and one label and then
// cancels; the second only reads what it finds. The settings thus have to outlive a cancelled
// dialog, though the document took nothing from it.
void TestLabelDialogs::dialogsComeBackAsLeft()
{
    TMainWindowFixture app;
    app.Start();
    app.Dialogs->PatternDialogAnswers.push_back([](QDialog& shown) {
        auto& dialog = static_cast<TDayLabelDialog&>(shown);
        ChooseLanguage(dialog, QStringLiteral("nl"));
        dialog.Font->setCurrentIndex(TDayLabelDialog::ThreeLetters);
        dialog.Labels[0]->setText(QStringLiteral("ZO"));
        return false;
    });
    QStringList texts;
    // Not an entry of the Font box, so the comparison fails if the second answer never ran.
    int font = -1;
    app.Dialogs->PatternDialogAnswers.push_back([&](QDialog& shown) {
        auto& dialog = static_cast<TDayLabelDialog&>(shown);
        texts = Texts(dialog);
        font = dialog.Font->currentIndex();
        return false;
    });
    app.Window->PageControl()->setCurrentIndex(1);
    QTest::mouseClick(app.Window->DowArea().BtStyles(), Qt::LeftButton);
    QTest::mouseClick(app.Window->DowArea().BtStyles(), Qt::LeftButton);
    // "ZO" is the label set by hand; the other six are the three-letter labels of "nl", filled in
    // before it.
    QCOMPARE(texts, (QStringList{"ZO", "MAA", "DIN", "WOE", "DON", "VRI", "ZAT"}));
    QCOMPARE(font, int(TDayLabelDialog::ThreeLetters));
}

// The buttons and previews of the dialog run parallel to DigitStyles(), so one index serves all
// three. Each style's preview is checked before its button is clicked, as the pictures do not
// depend on the choice; the click decides what Patterns() gives.
void TestLabelDialogs::digitStylesShowTheirDigits()
{
    TDigitStyleDialog dialog(nullptr);
    const auto styles = kalivo::DigitStyles();
    QCOMPARE(dialog.Styles.size(), styles.size());
    QVERIFY(dialog.Styles.front()->isChecked());
    for (std::size_t s = 0; s < styles.size(); ++s) {
        const kalivo::DigitPatterns digits = kalivo::StyleDigits(styles[s]);
        QCOMPARE(dialog.Previews[s].size(), digits.size());
        for (std::size_t k = 0; k < digits.size(); ++k)
            QCOMPARE(ShownDots(dialog.Previews[s][k]->pixmap().toImage(), kalivo::kDigitColumns, kalivo::kDigitRows),
                     digits[k]);
        dialog.Styles[s]->click();
        QCOMPARE(dialog.Patterns(), TPatternList(digits.begin(), digits.end()));
    }
    // Ties one caption to its place, which a comparison of the dots alone would not do.
    QCOMPARE(dialog.Styles[2]->text(), QStringLiteral("Seven-segment"));
}

void TestLabelDialogs::acceptedStyleIsOneStep_data()
{
    QTest::addColumn<int>("style");
    // The rows come from the style table, so a new style is tested without a change here. The
    // std::string supplies the closing null that newRow() needs and lives until the row is made.
    for (std::size_t s = 0; s < kalivo::DigitStyles().size(); ++s)
        QTest::newRow(std::string(kalivo::DigitStyles()[s].Name).c_str()) << static_cast<int>(s);
}

// The counterpart of acceptedLabelsAreOneStep() for the digits: one click on a style, one step in
// the history, one undo back to the corners, and the days untouched.
void TestLabelDialogs::acceptedStyleIsOneStep()
{
    QFETCH(int, style);
    TMainWindowFixture app;
    app.Start();
    const TEditorView editor = DigitEditor(*app.Window);
    Prepare(app, editor, true);
    const int steps = app.Window->BigDocument().History().count();
    app.Dialogs->PatternDialogAnswers.push_back([style](QDialog& shown) {
        auto* dialog = qobject_cast<TDigitStyleDialog*>(&shown);
        if (!dialog)
            return false;
        dialog->Styles[static_cast<std::size_t>(style)]->click();
        return true;
    });
    QTest::mouseClick(app.Window->BigArea().BtStyles(), Qt::LeftButton);
    const kalivo::DigitPatterns expected = kalivo::StyleDigits(kalivo::DigitStyles()[static_cast<std::size_t>(style)]);
    QCOMPARE(Shown(editor), TPatternList(expected.begin(), expected.end()));
    for (std::size_t k = 0; k < expected.size(); ++k)
        QCOMPARE(ShownDots(*editor.Patterns[k]), expected[k]);
    QVERIFY(editor.Dirty());
    QCOMPARE(app.Window->BigDocument().History().count(), steps + 1);
    QCOMPARE(app.Window->BigDocument().History().undoText(), QStringLiteral("Digit style"));
    app.Window->BigDocument().Undo();
    QCOMPARE(Shown(editor), Corners(true));
    QVERIFY(!DayEditor(*app.Window).Dirty());
}

// Supplies main() with an application object that can show widgets. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestLabelDialogs)
#include "tst_LabelDialogs.moc"
