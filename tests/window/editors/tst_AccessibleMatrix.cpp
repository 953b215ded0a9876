// What assistive technology reads of an editing matrix: the cursor's row, column and dot, read
// through QAccessible and announced as the cursor moves or the dot changes.
#include "document/TPatternDocument.h"
#include "window/editors/TAccessibleMatrix.h"
#include "window/editors/TEditingMatrix.h"
#include "window/lcd/TPicture.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include <memory>

class TestAccessibleMatrix : public QObject {
    Q_OBJECT
private slots:
    void cursorCellAndDotAreRead_data();
    void cursorCellAndDotAreRead();
    void valueIsTheCursorsCell_data();
    void valueIsTheCursorsCell();
};

// Cells are numbered from 1 along the rows. On the 12 columns of a day, 14 gives (14 - 1) / 12 = 1
// and remainder 1, so row 2, column 2; 60 is 5 rows of 12, and a digit's 88 is 11 rows of 8. That
// 61 reads back as 1 and not 60 shows that a value past the end is dropped, not clamped.
void TestAccessibleMatrix::valueIsTheCursorsCell_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("read");
    QTest::newRow("day, second row") << false << 14 << 14 << "row 2, column 2, unlit";
    QTest::newRow("day, last cell") << false << 60 << 60 << "row 5, column 12, unlit";
    QTest::newRow("digit, last cell") << true << 88 << 88 << "row 11, column 8, unlit";
    // Beyond the cells the cursor stays where it was.
    QTest::newRow("day, beyond") << false << 61 << 1 << "row 1, column 1, unlit";
    QTest::newRow("digit, zero") << true << 0 << 1 << "row 1, column 1, unlit";
}

void TestAccessibleMatrix::valueIsTheCursorsCell()
{
    QFETCH(bool, digits);
    QFETCH(int, set);
    QFETCH(int, value);
    QFETCH(QString, read);
    TPatternDocument document(digits ? DigitKind() : DayKind());
    TPicture picture;
    QLabel position;
    // The matrix is never called directly: the checks go through the picture's accessible
    // interface. It is declared last so that it is destroyed before the document, picture and
    // label it was given.
    TEditingMatrix matrix(document, picture, position);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&picture);
    QVERIFY(accessible);
    QAccessibleValueInterface* cell = accessible->valueInterface();
    QVERIFY(cell);
    QCOMPARE(cell->minimumValue().toInt(), 1);
    QCOMPARE(cell->maximumValue().toInt(), digits ? 88 : 60);
    cell->setCurrentValue(set);
    QCOMPARE(cell->currentValue().toInt(), value);
    QCOMPARE(accessible->text(QAccessible::Value), read);
}

void TestAccessibleMatrix::cursorCellAndDotAreRead_data()
{
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("readings"); // after each key
    using K = QList<int>;
    QTest::newRow("start") << false << K{} << "row 1, column 1, unlit" << QStringList{};
    QTest::newRow("right and down") << false << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down} << "row 2, column 3, unlit"
                                    << QStringList{"row 1, column 2, unlit", "row 1, column 3, unlit",
                                                   "row 2, column 3, unlit"};
    QTest::newRow("space lights the dot") << false << K{Qt::Key_Down, Qt::Key_Space} << "row 2, column 1, lit"
                                          << QStringList{"row 2, column 1, unlit", "row 2, column 1, lit"};
    // At the edge the cursor stays.
    QTest::newRow("left at the edge") << true << K{Qt::Key_Left, Qt::Key_Up} << "row 1, column 1, unlit"
                                      << QStringList{"row 1, column 1, unlit", "row 1, column 1, unlit"};
    // The round brackets matter: they make a list of ten Key_Down, where braces would make a list
    // of two numbers. Ten steps from row 1 end on row 11, the last one.
    QTest::newRow("digit's last row") << true << K(10, Qt::Key_Down) << "row 11, column 1, unlit"
                                      << QStringList{"row 2, column 1, unlit", "row 3, column 1, unlit",
                                                     "row 4, column 1, unlit", "row 5, column 1, unlit",
                                                     "row 6, column 1, unlit", "row 7, column 1, unlit",
                                                     "row 8, column 1, unlit", "row 9, column 1, unlit",
                                                     "row 10, column 1, unlit", "row 11, column 1, unlit"};
}

void TestAccessibleMatrix::cursorCellAndDotAreRead()
{
    QFETCH(bool, digits);
    QFETCH(QList<int>, keys);
    QFETCH(QString, expected);
    QFETCH(QStringList, readings);
    TPatternDocument document(digits ? DigitKind() : DayKind());
    QWidget page;
    auto* picture = new TPicture(&page);
    picture->setAccessibleName(document.Kind().EditorName);
    picture->setFocusPolicy(Qt::StrongFocus);
    QLabel position;
    TEditingMatrix matrix(document, *picture, position);
    page.show();
    picture->setFocus();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(picture);
    QVERIFY(accessible);
    QStringList read;
    // The value is read after each key, not only at the end, so a reading that lags one key behind
    // fails even where the last one would be right. With no keys, both lists are empty and only
    // the start is checked.
    for (const int key : keys) {
        QTest::keyClick(picture, static_cast<Qt::Key>(key));
        read << accessible->text(QAccessible::Value);
    }
    QCOMPARE(read, readings);
    QCOMPARE(accessible->text(QAccessible::Name), document.Kind().EditorName);
    QCOMPARE(accessible->text(QAccessible::Value), expected);
    QCOMPARE(accessible->text(QAccessible::Description), expected);
    // A change of the dot from elsewhere, an undo, reads at once.
    if (expected.endsWith(u", lit")) {
        document.Undo();
        // The test above looks for ", lit" with its comma because "unlit" ends in "lit" too.
        // Cutting three letters from "row 2, column 1, lit" leaves "row 2, column 1, ", to which
        // "unlit" is added; the cursor must not have moved with the undo.
        QCOMPARE(accessible->text(QAccessible::Value), expected.chopped(3) + QStringLiteral("unlit"));
    }
}

QTEST_MAIN(TestAccessibleMatrix)
#include "tst_AccessibleMatrix.moc"
