/*
 * Lays out a grid with a row for each built-in style, a radio button followed by pictures of its
 * digits, and returns the dots of the checked row. A button's id in the group is its row, which is
 * also the style's index in DigitStyles(), so Patterns can find the style again from the id alone.
 */
#include "window/editors/TDigitStyleDialog.h"

#include "window/editors/PreviewPixmap.h"
#include "fonts/DigitStyles.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// "seven-segment" is shown as "Seven-segment".
QString Caption(std::string_view name)
{
    QString caption = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // An empty name has no first character to replace, so it is returned as it is.
    if (!caption.isEmpty())
        caption[0] = caption[0].toUpper();
    return caption;
}

} // namespace

TDigitStyleDialog::TDigitStyleDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Digit styles"));
    group_ = new QButtonGroup(this);
    auto* styles = new QGridLayout;
    int row = 0;
    for (const kalivo::TDigitStyle& style : kalivo::DigitStyles()) {
        const QString caption = Caption(style.Name);
        auto* button = new QRadioButton(caption, this);
        button->setAccessibleName(caption);
        group_->addButton(button, row);
        styles->addWidget(button, row, 0);
        std::vector<QLabel*> previews;
        const kalivo::DigitPatterns digits = kalivo::StyleDigits(style);
        for (int k = 0; k < kalivo::kDigitCount; ++k) {
            auto* preview = new QLabel(this);
            preview->setAccessibleName(QStringLiteral("%1 digit %2").arg(caption).arg(k));
            preview->setPixmap(PreviewPixmap(digits[static_cast<std::size_t>(k)]));
            // Column 0 holds the radio button, so digit 0 lies in column 1 and digit 9 in column
            // 10.
            styles->addWidget(preview, row, k + 1);
            previews.push_back(preview);
        }
        Styles.push_back(button);
        Previews.push_back(std::move(previews));
        ++row;
    }
    // With no button checked, checkedId() would be -1, which Patterns would cast to a huge index.
    // front() needs at least one style.
    Styles.front()->setChecked(true);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(styles);
    layout->addWidget(Buttons);
}

std::vector<kalivo::TLcdMatrix> TDigitStyleDialog::Patterns() const
{
    const kalivo::DigitPatterns digits = kalivo::StyleDigits(kalivo::DigitStyles()[static_cast<std::size_t>(group_->checkedId())]);
    return {digits.begin(), digits.end()};
}
