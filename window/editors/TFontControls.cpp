#include "window/editors/TFontControls.h"

#include "window/editors/GlyphCoverage.h"
#include "fonts/FontFit.h"
#include "patterns/CoverageDots.h"
#ifdef KALIVO_INSTALLED_FONTS
#include "fonts/installed/TInstalledFont.h"
#endif

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRawFont>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {

// Low enough that the thin antialiased strokes of small sizes still come out, in a font that
// renders grey anyway.
constexpr int kDefaultThreshold = 64;
// The sizes to start from where no fit is made: those at which DejaVu Sans, a usual default, fills
// the rows with digits or with capitals.
constexpr int kDigitPixelSize = 15;
constexpr int kCapitalPixelSize = 7;

QSpinBox* SpinBox(QWidget* parent, int minimum, int maximum, int value, const QString& name, const QString& tip)
{
    auto* box = new QSpinBox(parent);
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
    QObject::connect(button, &QToolButton::clicked, offset, [offset, step] { offset->stepBy(step); });
    return button;
}

constexpr int kNormalWidthClass = 5;

// A face's width class as its OS/2 table gives it; one without the table counts as of normal width.
int WidthClass(const QFont& font)
{
    const QByteArray os2 = QRawFont::fromFont(font).fontTable("OS/2");
    if (os2.size() < 8)
        return kNormalWidthClass;
    return static_cast<uchar>(os2[6]) << 8 | static_cast<uchar>(os2[7]);
}

// The family's upright style of normal weight and width ("Regular", "Book", "Normal"), or the
// style nearest to it; among equals the first.
int RegularStyle(const QString& family, const QStringList& styles)
{
    const auto distance = [&family](const QString& style) {
        const QFont font = QFontDatabase::font(family, style, 12);
        return std::tuple(font.style() != QFont::StyleNormal, std::abs(QFontDatabase::weight(family, style) - QFont::Normal),
                          std::abs(WidthClass(font) - kNormalWidthClass));
    };
    const auto nearest = std::min_element(styles.begin(), styles.end(),
                                          [&](const QString& a, const QString& b) { return distance(a) < distance(b); });
    return nearest == styles.end() ? -1 : static_cast<int>(nearest - styles.begin());
}

} // namespace

TFontControls::TFontControls(QWidget* parent, const kalivo::TFontTarget& target) : QWidget(parent), target_(target)
{
    const int columns = target.Columns;
    const int rows = target.Rows;
    Family = new QFontComboBox(this);
    Family->setAccessibleName(QStringLiteral("Font"));
    Family->setCurrentFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    Style = new QComboBox(this);
    Style->setAccessibleName(QStringLiteral("Style"));
    FitToRows = new QCheckBox(QStringLiteral("Fit to ro&ws"), this);
    FitToRows->setChecked(true);
    FitToRows->setAccessibleName(QStringLiteral("Fit to rows"));
    FitToRows->setToolTip(QStringLiteral("Takes the size at which the font's %1 are exactly %2 rows tall (%3)")
                              .arg(target.Capitals ? QStringLiteral("capitals") : QStringLiteral("digits"))
                              .arg(rows)
                              .arg(QKeySequence(Qt::ALT | Qt::Key_W).toString(QKeySequence::NativeText)));
    PixelSize = SpinBox(this, kalivo::kSmallestPixelSize, kalivo::kLargestPixelSize,
                        target.Capitals ? kCapitalPixelSize : kDigitPixelSize, QStringLiteral("Size in pixels"),
                        QStringLiteral("The font's size in pixels; one pixel becomes one dot"));
    Threshold = SpinBox(this, 1, 255, kDefaultThreshold, QStringLiteral("Threshold"),
                        QStringLiteral("A pixel the text covers at least this much (1 to 255) becomes a lit dot; "
                                       "a font drawn without grey lights the same dots at any threshold"));
    Alignment = new QComboBox(this);
    Alignment->addItems({QStringLiteral("Centred"), QStringLiteral("Left"), QStringLiteral("Right")});
    Alignment->setAccessibleName(QStringLiteral("Alignment"));
    Alignment->setToolTip(QStringLiteral("Centres the text's advance in the columns, or starts it at the first or ends "
                                         "it at the last (%1)")
                              .arg(QKeySequence(Qt::ALT | Qt::Key_A).toString(QKeySequence::NativeText)));
    OffsetRight = SpinBox(this, -columns, columns, 0, QStringLiteral("Offset right"),
                          QStringLiteral("Dots to move the placed text right; negative moves it left"));
    OffsetDown = SpinBox(this, -rows, rows, 0, QStringLiteral("Offset down"),
                         QStringLiteral("Dots to move the placed text down; negative moves it up"));

    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("&Font:"), Family);
    form->addRow(QStringLiteral("St&yle:"), Style);
    form->addRow(QString(), FitToRows);
    form->addRow(QStringLiteral("&Size (pixels):"), PixelSize);
    form->addRow(QStringLiteral("&Threshold:"), Threshold);
    form->addRow(QStringLiteral("&Align:"), Alignment);
    form->addRow(QStringLiteral("Offset &right (dots):"), OffsetRight);
    form->addRow(QStringLiteral("Offset &down (dots):"), OffsetDown);
    auto* nudges = new QHBoxLayout;
    nudges->addWidget(NudgeButton(this, QStringLiteral("\u2190"), QStringLiteral("left"), Qt::Key_Left, OffsetRight, -1));
    nudges->addWidget(NudgeButton(this, QStringLiteral("\u2192"), QStringLiteral("right"), Qt::Key_Right, OffsetRight, 1));
    nudges->addWidget(NudgeButton(this, QStringLiteral("\u2191"), QStringLiteral("up"), Qt::Key_Up, OffsetDown, -1));
    nudges->addWidget(NudgeButton(this, QStringLiteral("\u2193"), QStringLiteral("down"), Qt::Key_Down, OffsetDown, 1));
    nudges->addStretch();
    form->addRow(QStringLiteral("Move one dot:"), nudges);

    connect(Family, &QFontComboBox::currentFontChanged, this, [this] { FillStyles(); });
    connect(Style, &QComboBox::currentTextChanged, this, [this] {
        OpenFont();
        Fit();
        emit Changed();
    });
    connect(FitToRows, &QCheckBox::toggled, this, [this] {
        Fit();
        emit Changed();
    });
    // A size of one's own ends the fit.
    connect(PixelSize, &QSpinBox::valueChanged, this, [this] {
        const QSignalBlocker quiet(FitToRows);
        FitToRows->setChecked(false);
    });
    for (QSpinBox* box : {PixelSize, Threshold, OffsetRight, OffsetDown})
        connect(box, &QSpinBox::valueChanged, this, &TFontControls::Changed);
    connect(Alignment, &QComboBox::currentIndexChanged, this, &TFontControls::Changed);
#ifndef KALIVO_INSTALLED_FONTS
    // Without FreeType the text is drawn by the toolkit and centred on its ink, as it always was.
    FitToRows->setChecked(false);
    FitToRows->hide();
    form->labelForField(Alignment)->hide();
    Alignment->hide();
#endif
    FillStyles();
}

TFontControls::~TFontControls() = default;

QFont TFontControls::ChosenFont() const
{
    const QString family = Family->currentFont().family();
    // Windows lists its dialog font ("MS Shell Dlg 2") with no styles, where the database would
    // look up a style that is not there.
    QFont font = QFontDatabase::styles(family).isEmpty()
                     ? QFont(family)
                     : QFontDatabase::font(family, Style->currentText(), PixelSize->value());
    font.setPixelSize(PixelSize->value());
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

kalivo::TFontPattern TFontControls::Pattern(const QString& text) const
{
    const kalivo::TLcdMatrix blank(target_.Columns, target_.Rows);
#ifdef KALIVO_INSTALLED_FONTS
    if (!font_)
        return {blank, blank, {}};
    return kalivo::FontPattern(*font_, text.toStdU32String(), target_,
                               {PixelSize->value(), Threshold->value(),
                                static_cast<kalivo::TAlignment>(Alignment->currentIndex()), OffsetRight->value(),
                                OffsetDown->value()});
#else
    return {kalivo::CentredDots(GlyphCoverage(ChosenFont(), text), Threshold->value(), target_.Columns, target_.Rows,
                                OffsetRight->value(), OffsetDown->value()),
            blank,
            {}};
#endif
}

void TFontControls::OpenFont()
{
#ifdef KALIVO_INSTALLED_FONTS
    try {
        // The family and style of the font the toolkit resolves the choice to: the combo box starts
        // with the system font, whose family is an alias ("Sans Serif"), and styles such as
        // "Normal" are the toolkit's own names.
        const QFontInfo resolved(ChosenFont());
        font_ = kalivo::TInstalledFont::Open(resolved.family().toStdString(), resolved.styleName().toStdString());
        fontProblem_.clear();
    } catch (const kalivo::TFontNotFound& error) {
        font_.reset();
        fontProblem_ = QString::fromStdString(error.what());
    }
#endif
}

void TFontControls::Fit()
{
    if (!FitToRows->isChecked() || !font_)
        return;
    const QSignalBlocker quiet(PixelSize);
    PixelSize->setValue(kalivo::FitPixelSize(*font_, target_));
}

void TFontControls::FillStyles()
{
    const QString previous = Style->currentText();
    const QSignalBlocker quiet(Style);
    Style->clear();
    const QString family = Family->currentFont().family();
    const QStringList styles = QFontDatabase::styles(family);
    Style->addItems(styles);
    const int kept = Style->findText(previous);
    Style->setCurrentIndex(kept >= 0 ? kept : RegularStyle(family, styles));
    OpenFont();
    Fit();
    emit Changed();
}
