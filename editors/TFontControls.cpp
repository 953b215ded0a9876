/*
 * Holds the settings that turn a text in an installed font into dots on a grid. ChosenFont and
 * Pattern read the lists and spin boxes afresh on each call. A change of family goes through
 * FillStyles, which refills the styles and then emits Changed once; the other controls are
 * connected to Changed directly. Pattern draws the text in ChosenFont, applies the threshold and
 * centres the dots on a grid whose size is fixed at construction.
 */
#include "editors/TFontControls.h"

#include "editors/GlyphCoverage.h"
#include "patterns/CoverageDots.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRawFont>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {

// Low enough that the thin antialiased strokes of small sizes still come out.
constexpr int kDefaultThreshold = 64;

QSpinBox* SpinBox(QWidget* parent, int minimum, int maximum, int value, const QString& name, const QString& tip)
{
    auto* box = new QSpinBox(parent);
    // The range goes first because a spin box forces a value into its current range, 0 to 99 at
    // the start: 120 set before a range up to 255 would be cut to 99.
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setAccessibleName(name);
    box->setToolTip(tip);
    return box;
}

// A button that moves the text one dot by stepping one of the offsets.
QToolButton* NudgeButton(QWidget* parent, const QString& arrow, const QString& direction, Qt::Key key, QSpinBox* offset,
                         int step)
{
    auto* button = new QToolButton(parent);
    button->setText(arrow);
    const QKeySequence shortcut(Qt::ALT | key);
    button->setShortcut(shortcut);
    button->setAccessibleName(QStringLiteral("One dot ") + direction);
    button->setToolTip(QStringLiteral("Move the text one dot %1 (%2)").arg(direction, shortcut.toString(QKeySequence::NativeText)));
    // stepBy stays within the offset's range, so a press at the limit changes nothing, and a real
    // step reaches Changed through the box's own signal.
    QObject::connect(button, &QToolButton::clicked, offset, [offset, step] { offset->stepBy(step); });
    return button;
}

constexpr int kNormalWidthClass = 5;

// A face's width class as its OS/2 table gives it; one without the table counts as of normal width.
int WidthClass(const QFont& font)
{
    const QByteArray os2 = QRawFont::fromFont(font).fontTable("OS/2");
    // The width class is the 16-bit number in bytes 6 and 7, which a shorter table does not reach.
    if (os2.size() < 8)
        return kNormalWidthClass;
    // High byte first. The casts keep a char of 128 or more from turning negative; bytes 0 and 3
    // give 3, a distance of 2 from normal width.
    return static_cast<uchar>(os2[6]) << 8 | static_cast<uchar>(os2[7]);
}

// The family's upright style of normal weight and width ("Regular", "Book", "Normal"), or the
// style nearest to it; among equals the first.
int RegularStyle(const QString& family, const QStringList& styles)
{
    const auto distance = [&family](const QString& style) {
        const QFont font = QFontDatabase::font(family, style, 12);
        // Tuples compare from left to right: upright comes before any slant, then the nearer
        // weight, then the nearer width. An upright bold at (false, 300, 0) thus beats an italic
        // of normal weight at (true, 0, 0).
        return std::tuple(font.style() != QFont::StyleNormal, std::abs(QFontDatabase::weight(family, style) - QFont::Normal),
                          std::abs(WidthClass(font) - kNormalWidthClass));
    };
    const auto nearest = std::min_element(styles.begin(), styles.end(),
                                          [&](const QString& a, const QString& b) { return distance(a) < distance(b); });
    // With no styles the result is -1, which leaves the style box without a selection.
    return nearest == styles.end() ? -1 : static_cast<int>(nearest - styles.begin());
}

} // namespace

TFontControls::TFontControls(QWidget* parent, int columns, int rows, int pixelSize)
    : QWidget(parent), columns_(columns), rows_(rows)
{
    Family = new QFontComboBox(this);
    Family->setAccessibleName(QStringLiteral("Font"));
    Family->setCurrentFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    Style = new QComboBox(this);
    Style->setAccessibleName(QStringLiteral("Style"));
    PixelSize = SpinBox(this, 4, 64, pixelSize, QStringLiteral("Size in pixels"),
                        QStringLiteral("The font's size in pixels; one pixel becomes one dot"));
    Threshold = SpinBox(this, 1, 255, kDefaultThreshold, QStringLiteral("Threshold"),
                        QStringLiteral("A pixel the text covers at least this much (1 to 255) becomes a lit dot"));
    OffsetRight = SpinBox(this, -columns, columns, 0, QStringLiteral("Offset right"),
                          QStringLiteral("Dots to move the centred text right; negative moves it left"));
    OffsetDown = SpinBox(this, -rows, rows, 0, QStringLiteral("Offset down"),
                         QStringLiteral("Dots to move the centred text down; negative moves it up"));

    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("&Font:"), Family);
    form->addRow(QStringLiteral("St&yle:"), Style);
    form->addRow(QStringLiteral("&Size (pixels):"), PixelSize);
    form->addRow(QStringLiteral("&Threshold:"), Threshold);
    form->addRow(QStringLiteral("Offset &right (dots):"), OffsetRight);
    form->addRow(QStringLiteral("Offset &down (dots):"), OffsetDown);
    auto* nudges = new QHBoxLayout;
    nudges->addWidget(NudgeButton(this, QStringLiteral("\u2190"), QStringLiteral("left"), Qt::Key_Left, OffsetRight, -1));
    nudges->addWidget(NudgeButton(this, QStringLiteral("\u2192"), QStringLiteral("right"), Qt::Key_Right, OffsetRight, 1));
    nudges->addWidget(NudgeButton(this, QStringLiteral("\u2191"), QStringLiteral("up"), Qt::Key_Up, OffsetDown, -1));
    nudges->addWidget(NudgeButton(this, QStringLiteral("\u2193"), QStringLiteral("down"), Qt::Key_Down, OffsetDown, 1));
    nudges->addStretch();
    form->addRow(QStringLiteral("Move one dot:"), nudges);

    // Connected only after the controls have their starting values, so that giving them runs no
    // handler. The style box is still empty here; the FillStyles call at the end fills it.
    connect(Family, &QFontComboBox::currentFontChanged, this, [this] { FillStyles(); });
    connect(Style, &QComboBox::currentTextChanged, this, &TFontControls::Changed);
    for (QSpinBox* box : {PixelSize, Threshold, OffsetRight, OffsetDown})
        connect(box, &QSpinBox::valueChanged, this, &TFontControls::Changed);
    FillStyles();
}

QFont TFontControls::ChosenFont() const
{
    const QString family = Family->currentFont().family();
    // Windows lists its dialog font ("MS Shell Dlg 2") with no styles, where the database would
    // look up a style that is not there.
    QFont font = QFontDatabase::styles(family).isEmpty()
                     ? QFont(family)
                     : QFontDatabase::font(family, Style->currentText(), PixelSize->value());
    // The database lookup took the number as a size in points. Setting it in pixels replaces that,
    // so the dots do not depend on the screen's resolution.
    font.setPixelSize(PixelSize->value());
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

kalivo::TLcdMatrix TFontControls::Pattern(const QString& text) const
{
    return kalivo::CentredDots(GlyphCoverage(ChosenFont(), text), Threshold->value(), columns_, rows_,
                               OffsetRight->value(), OffsetDown->value());
}

void TFontControls::FillStyles()
{
    const QString previous = Style->currentText();
    // Clearing and refilling the box would otherwise emit Changed with an empty or passing style.
    // Only the box is silenced, so the signal at the end still goes out.
    const QSignalBlocker quiet(Style);
    Style->clear();
    const QString family = Family->currentFont().family();
    const QStringList styles = QFontDatabase::styles(family);
    Style->addItems(styles);
    const int kept = Style->findText(previous);
    // A style whose name the new family also has, such as Bold, stays chosen; otherwise the
    // family's regular style is taken.
    Style->setCurrentIndex(kept >= 0 ? kept : RegularStyle(family, styles));
    emit Changed();
}
