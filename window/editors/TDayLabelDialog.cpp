/*
 * Lets the user choose seven day labels and a font, and keeps the pattern of each up to date. A
 * language fills the label fields, every change of a field's text leads to Render, and Render
 * rebuilds the patterns, the previews and the messages. BuiltInFont decides between the two paths:
 * a built-in font can refuse labels through Problem, which blocks OK, while an installed font only
 * reports its faults.
 */
#include "window/editors/TDayLabelDialog.h"

#include "window/editors/FontFaultsLabel.h"
#include "window/editors/PreviewPixmap.h"
#include "window/editors/TFontControls.h"
#include "fonts/DayLanguages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// In the order of Labels, Previews and patterns_, which share the day as index, 0 being Sunday.
const std::array<QString, kalivo::kDayCount> kDayNames{
    QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
    QStringLiteral("Thursday"), QStringLiteral("Friday"), QStringLiteral("Saturday")};
// Room for a label too wide, so that it can be seen and named.
constexpr int kLabelMaxLength = 8;

// Passes the length along, since a string view need not end in a null.
QString FromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

} // namespace

TDayLabelDialog::TDayLabelDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Day labels"));
    Language = new QComboBox(this);
    Language->setAccessibleName(QStringLiteral("Language"));
    Language->setToolTip(QStringLiteral("Fills the seven labels with the language's usual abbreviations"));
    // Entry 0, which typing a label selects. Unlike the languages after it, it carries no code.
    Language->addItem(QStringLiteral("Own labels"));
    for (const kalivo::TDayLanguage& language : kalivo::DayLanguages())
        Language->addItem(QStringLiteral("%1 (%2)").arg(FromStd(language.Name), FromStd(language.Code)),
                          FromStd(language.Code));
    Font = new QComboBox(this);
    // Apart from the installed font's family, which is its "Font".
    Font->setAccessibleName(QStringLiteral("Font kind"));
    // The order has to match TwoLetters, ThreeLetters and InstalledFont, which are compared with
    // the current index.
    Font->addItems({QStringLiteral("Built-in, two letters"), QStringLiteral("Built-in, three letters"),
                    QStringLiteral("Installed font")});
    Font->setToolTip(QStringLiteral("Built-in fonts are drawn for the 5 dot rows: letters of 5 columns for labels of "
                                    "two letters, of 3 columns for labels of three"));
    InstalledGroup = new QGroupBox(QStringLiteral("Installed font"), this);
    Installed = new TFontControls(InstalledGroup, kalivo::kDayLabelTarget);
    (new QVBoxLayout(InstalledGroup))->addWidget(Installed);
    // The combo box starts on its first entry, a built-in font, so the controls of the installed
    // one start hidden.
    InstalledGroup->hide();

    auto* choices = new QFormLayout;
    choices->addRow(QStringLiteral("&Language:"), Language);
    choices->addRow(QStringLiteral("F&ont:"), Font);

    auto* days = new QGridLayout;
    for (int d = 0; d < kalivo::kDayCount; ++d) {
        const std::size_t day = static_cast<std::size_t>(d);
        auto* field = new QLineEdit(this);
        field->setMaxLength(kLabelMaxLength);
        field->setAccessibleName(kDayNames[day] + QStringLiteral(" label"));
        auto* caption = new QLabel(kDayNames[day] + u':', this);
        caption->setBuddy(field);
        auto* preview = new QLabel(this);
        preview->setAccessibleName(kDayNames[day] + QStringLiteral(" preview"));
        days->addWidget(caption, d, 0);
        days->addWidget(field, d, 1);
        days->addWidget(preview, d, 2);
        Labels[day] = field;
        Previews[day] = preview;
        // A label of one's own: the language no longer describes the labels.
        connect(field, &QLineEdit::textEdited, this, [this] {
            // Without the blocker the change of index would run FillFromLanguage. Labels filled by
            // the program do not come here, as textEdited reports the user's edits only.
            const QSignalBlocker quiet(Language);
            Language->setCurrentIndex(0);
        });
        // Unlike textEdited, this also follows setText, so filling from a language renders once
        // for every label that changes.
        connect(field, &QLineEdit::textChanged, this, [this] { Render(); });
    }

    InstalledFaults = FaultsLabel(this);
    InstalledFaults->hide();
    // Without a name of its own, assistive technology reads the message itself.
    ProblemText = new QLabel(this);
    ProblemText->setWordWrap(true);
    ProblemText->hide();
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so OK goes through the check in this class's own accept.
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(InstalledGroup);
    layout->addLayout(days);
    layout->addWidget(InstalledFaults);
    layout->addWidget(ProblemText);
    layout->addWidget(Buttons);

    connect(Language, &QComboBox::currentIndexChanged, this, [this] { FillFromLanguage(); });
    connect(Font, &QComboBox::currentIndexChanged, this, [this] {
        InstalledGroup->setVisible(Font->currentIndex() == InstalledFont);
        InstalledFaults->setVisible(Font->currentIndex() == InstalledFont);
        FillFromLanguage();
        // Needed besides the fill: with own labels, or abbreviations that stay the same, no text
        // changes and nothing else would redraw them in the new font.
        Render();
    });
    connect(Installed, &TFontControls::Changed, this, [this] { Render(); });
    // Comes last, when the connections stand and all widgets exist: choosing the language fills
    // the labels, and their changes draw the first previews.
    Language->setCurrentIndex(Language->findData(QStringLiteral("en")));
}

// Null means that the installed font is chosen; callers use that to tell the two kinds apart.
const kalivo::TLetterFont* TDayLabelDialog::BuiltInFont() const
{
    switch (Font->currentIndex()) {
    case TwoLetters: return &kalivo::TwoLetterFont();
    case ThreeLetters: return &kalivo::ThreeLetterFont();
    default: return nullptr;
    }
}

// Leaves the labels alone when the current entry matches no language.
void TDayLabelDialog::FillFromLanguage()
{
    const kalivo::TDayLanguage* language = kalivo::FindDayLanguage(Language->currentData().toString().toStdString());
    if (!language)
        return;
    // An installed font takes the abbreviations of two letters, as the watch's own labels are.
    const kalivo::TLetterFont* font = BuiltInFont();
    const kalivo::TDayLabels labels = kalivo::LabelsFor(*language, font ? *font : kalivo::TwoLetterFont());
    // A text that is already the same sends no signal, so it causes no rendering.
    for (std::size_t d = 0; d < labels.size(); ++d)
        Labels[d]->setText(QString::fromStdU32String(labels[d]));
}

// An empty result means the labels can be accepted. It is always empty for an installed font,
// whose faults are shown but do not hold up OK.
QString TDayLabelDialog::Problem() const
{
    const kalivo::TLetterFont* font = BuiltInFont();
    if (!font)
        return {};
    QStringList missing;
    QStringList tooWide;
    // Width and letters are tested separately, so one label can appear in both lists, each time
    // with its day.
    for (std::size_t d = 0; d < Labels.size(); ++d) {
        // Counted in whole code points, so a character that takes two QChars is still one letter.
        const std::u32string label = Labels[d]->text().toStdU32String();
        if (!kalivo::FitsDay(*font, label))
            tooWide << QStringLiteral("%1 (%2)").arg(Quoted(Labels[d]->text()), kDayNames[d]);
        for (const char32_t letter : kalivo::MissingLetters(*font, label))
            missing << QStringLiteral("%1 (%2)").arg(Quoted(QString::fromStdU32String(std::u32string(1, letter))),
                                                     kDayNames[d]);
    }
    const QString name = FromStd(font->Name);
    QStringList problems;
    if (!missing.isEmpty())
        problems << QStringLiteral("The %1 font has no letter %2.").arg(name, missing.join(QStringLiteral(", ")));
    if (!tooWide.isEmpty())
        problems << QStringLiteral("The %1 font takes at most %2 letters a label: %3.")
                        .arg(name)
                        .arg(font->MaxLetters())
                        .arg(tooWide.join(QStringLiteral(", ")));
    if (!problems.isEmpty())
        problems << QStringLiteral("Change the labels or the font to go on.");
    return problems.join(u'\n');
}

// Checks again for calls that do not come from the OK button; with a problem left, the dialog
// simply stays open.
void TDayLabelDialog::accept()
{
    if (Problem().isEmpty())
        QDialog::accept();
}

// Builds patterns_ anew with one pattern a day, in day order. With a built-in font, texts and
// drawn stay empty and the faults line, hidden then, gets nothing to name.
void TDayLabelDialog::Render()
{
    const kalivo::TLetterFont* font = BuiltInFont();
    patterns_.clear();
    QStringList texts;
    std::vector<kalivo::TFontPattern> drawn;
    for (std::size_t d = 0; d < Labels.size(); ++d) {
        const QString text = Labels[d]->text();
        if (font) {
            patterns_.push_back(kalivo::DayLabelPattern(*font, text.toStdU32String()));
            Previews[d]->setPixmap(PreviewPixmap(patterns_.back()));
            continue;
        }
        // Both lists grow together, because ShowFaults matches texts and patterns by index.
        texts << text;
        drawn.push_back(Installed->Pattern(text));
        patterns_.push_back(drawn.back().Dots);
        Previews[d]->setPixmap(PreviewPixmap(drawn.back()));
    }
    ShowFaults(*InstalledFaults, Installed->FontProblem(), texts, drawn);
    const QString problem = Problem();
    // Asks for the label's own hidden flag: isVisible would also be false as long as the dialog
    // itself is not shown.
    const bool refused = !ProblemText->isHidden();
    ProblemText->setText(problem);
    ProblemText->setVisible(!problem.isEmpty());
    // The room the refusal took goes with it.
    if (refused && problem.isEmpty()) {
        // Activating the layout first makes the size hint count without the hidden message. The
        // width stays as the user has it.
        layout()->activate();
        resize(width(), sizeHint().height());
    }
    // The same condition as in accept, so the button shows beforehand whether OK would go through.
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}
