/*
 * Lets assistive technology read and move the cursor of an editing matrix through the picture that
 * shows it. Register files the matrix under its picture in a shared table; when Qt asks for an
 * interface, Factory looks the picture up there and makes a TAccessibleMatrix. From then on cursor
 * moves and document changes are announced as events, and the interface answers from the matrix as
 * it stands at that moment.
 */
#include "window/editors/TAccessibleMatrix.h"

#include "document/TPatternDocument.h"
#include "window/editors/TEditingMatrix.h"
#include "window/lcd/TPicture.h"

#include <QHash>

namespace {

// The editing matrices that have registered, by their picture.
QHash<const QObject*, QPointer<TEditingMatrix>>& Registered()
{
    // The values are guarded pointers: once a matrix is destroyed its entry reads as null, and
    // Factory makes no interface for it.
    static QHash<const QObject*, QPointer<TEditingMatrix>> matrices;
    return matrices;
}

// Null leaves the object to Qt's other ways of finding an interface. The cast holds because only
// Register adds keys, and each is a TPicture.
QAccessibleInterface* Factory(const QString&, QObject* object)
{
    const auto found = Registered().constFind(object);
    if (found == Registered().constEnd() || !*found)
        return nullptr;
    return new TAccessibleMatrix(static_cast<TPicture*>(object), found->data());
}

void Announce(TPicture* picture, const TEditingMatrix& matrix)
{
    // A dot toggled under the cursor leaves the cell's number as it was, so the description is
    // announced as well as the value.
    const TLcd& lcd = matrix.Lcd();
    QAccessibleValueChangeEvent value(picture, lcd.CursorRow() * lcd.Matrix().Columns() + lcd.CursorColumn() + 1);
    QAccessible::updateAccessibility(&value);
    QAccessibleEvent description(picture, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

} // namespace

TAccessibleMatrix::TAccessibleMatrix(TPicture* picture, TEditingMatrix* matrix)
    : QAccessibleWidget(picture, QAccessible::Canvas), matrix_(matrix)
{
}

void TAccessibleMatrix::Register(TPicture& picture, TEditingMatrix& matrix)
{
    // The initialiser of a static runs once, so the factory is installed once however many
    // pictures register.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
    // Entered before the query below, which may itself call Factory and must then find the
    // picture.
    Registered().insert(&picture, &matrix);
    // An interface made for the picture before it was registered (its name set, say) gives way.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&picture);
        made && !dynamic_cast<TAccessibleMatrix*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    // Removes the entry, so that a later object at the same address is not taken for this picture.
    QObject::connect(&picture, &QObject::destroyed, [key = static_cast<const QObject*>(&picture)] { Registered().remove(key); });
    const auto announce = [picture = &picture, matrix = &matrix] { Announce(picture, *matrix); };
    // With the matrix as context object, these three connections end when it is destroyed.
    QObject::connect(&picture, &TPicture::CursorChanged, &matrix, announce);
    QObject::connect(&matrix.Document(), &TPatternDocument::PatternsChanged, &matrix, announce);
    QObject::connect(&matrix.Document(), &TPatternDocument::SelectionChanged, &matrix, announce);
}

QString TAccessibleMatrix::CursorText(const TEditingMatrix& matrix)
{
    const TLcd& lcd = matrix.Lcd();
    const int column = lcd.CursorColumn();
    const int row = lcd.CursorRow();
    return QStringLiteral("row %1, column %2, %3")
        .arg(row + 1)
        .arg(column + 1)
        .arg(lcd.GetDot(column, row) ? QStringLiteral("lit") : QStringLiteral("unlit"));
}

// Value and description read alike; other kinds, the name among them, come from the base class, as
// everything does once the matrix is gone.
QString TAccessibleMatrix::text(QAccessible::Text kind) const
{
    if (matrix_ && (kind == QAccessible::Value || kind == QAccessible::Description))
        return CursorText(*matrix_);
    return QAccessibleWidget::text(kind);
}

// The cast matters: with two base classes, the void pointer must point at the value interface's
// own part of the object.
void* TAccessibleMatrix::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant TAccessibleMatrix::currentValue() const
{
    if (!matrix_)
        return {};
    const TLcd& lcd = matrix_->Lcd();
    return lcd.CursorRow() * lcd.Matrix().Columns() + lcd.CursorColumn() + 1;
}

// The reverse of currentValue: with 20 columns, 25 is cell 24, so row 1 and column 4 counted from
// 0. Numbers outside the matrix are ignored, and so is a value that is no number, since it
// converts to 0.
void TAccessibleMatrix::setCurrentValue(const QVariant& value)
{
    if (!matrix_)
        return;
    TLcd& lcd = matrix_->Lcd();
    const int cell = value.toInt() - 1;
    const int columns = lcd.Matrix().Columns();
    if (cell >= 0 && cell < columns * lcd.Matrix().Rows())
        lcd.SetCursor(cell % columns, cell / columns);
}

// Gives 0 once the matrix is gone.
QVariant TAccessibleMatrix::maximumValue() const
{
    return matrix_ ? matrix_->Lcd().Matrix().Columns() * matrix_->Lcd().Matrix().Rows() : 0;
}

QVariant TAccessibleMatrix::minimumValue() const
{
    return 1;
}

QVariant TAccessibleMatrix::minimumStepSize() const
{
    return 1;
}
