#include "window/editors/TAccessibleMatrix.h"

#include "document/TPatternDocument.h"
#include "window/editors/TEditingMatrix.h"
#include "window/lcd/TPicture.h"

#include <QHash>

namespace {

// The editing matrices that have registered, by their picture.
QHash<const QObject*, QPointer<TEditingMatrix>>& Registered()
{
    static QHash<const QObject*, QPointer<TEditingMatrix>> matrices;
    return matrices;
}

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    const auto found = Registered().constFind(object);
    if (found == Registered().constEnd() || !*found)
        return nullptr;
    return new TAccessibleMatrix(static_cast<TPicture*>(object), found->data());
}

void Announce(TPicture* picture, const TEditingMatrix& matrix)
{
    const QString text = TAccessibleMatrix::CursorText(matrix);
    QAccessibleValueChangeEvent value(picture, text);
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
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
    Registered().insert(&picture, &matrix);
    // An interface made for the picture before it was registered (its name set, say) gives way.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&picture);
        made && !dynamic_cast<TAccessibleMatrix*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QObject::connect(&picture, &QObject::destroyed, [key = static_cast<const QObject*>(&picture)] { Registered().remove(key); });
    const auto announce = [picture = &picture, matrix = &matrix] { Announce(picture, *matrix); };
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

QString TAccessibleMatrix::text(QAccessible::Text kind) const
{
    if (matrix_ && (kind == QAccessible::Value || kind == QAccessible::Description))
        return CursorText(*matrix_);
    return QAccessibleWidget::text(kind);
}
