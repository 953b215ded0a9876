#pragma once

#include <QAccessibleWidget>
#include <QPointer>

class TEditingMatrix;
class TPicture;

// What assistive technology reads of an editing matrix: its name, and as its value and description
// the keyboard cursor's cell and its dot, "row 2, column 5, lit", announced as the cursor moves or
// the dot changes. As a number the value is the cursor's cell, counted along the rows from 1; setting
// it moves the cursor.
class TAccessibleMatrix : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    TAccessibleMatrix(TPicture* picture, TEditingMatrix* matrix);

    // The picture reads as this matrix from now on; the interface follows it until either is gone.
    static void Register(TPicture& picture, TEditingMatrix& matrix);
    // The cursor's cell and its dot as the interface reads them.
    [[nodiscard]] static QString CursorText(const TEditingMatrix& matrix);

    [[nodiscard]] QString text(QAccessible::Text kind) const override;
    [[nodiscard]] void* interface_cast(QAccessible::InterfaceType type) override;

    [[nodiscard]] QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    [[nodiscard]] QVariant maximumValue() const override;
    [[nodiscard]] QVariant minimumValue() const override;
    [[nodiscard]] QVariant minimumStepSize() const override;

private:
    QPointer<TEditingMatrix> matrix_;
};
