#pragma once

#include <QAccessibleWidget>
#include <QPointer>

class TEditingMatrix;
class TPicture;

// What assistive technology reads of an editing matrix: its name, and as its value and description
// the keyboard cursor's cell and its dot, "row 2, column 5, lit", announced as the cursor moves or
// the dot changes.
class TAccessibleMatrix : public QAccessibleWidget {
public:
    TAccessibleMatrix(TPicture* picture, TEditingMatrix* matrix);

    // The picture reads as this matrix from now on; the interface follows it until either is gone.
    static void Register(TPicture& picture, TEditingMatrix& matrix);
    // The cursor's cell and its dot as the interface reads them.
    [[nodiscard]] static QString CursorText(const TEditingMatrix& matrix);

    [[nodiscard]] QString text(QAccessible::Text kind) const override;

private:
    QPointer<TEditingMatrix> matrix_;
};
