// The help texts and the message list: the mouse selects text in them, and no gesture over them
// starts a text drag, whose loop would hold the whole window.
#include "MainWindowFixture.h"

#include <QDrag>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// The read-only boxes, each on its tab.
QPlainTextEdit* Box(TFrmMain& window, int tab)
{
    if (tab == 0)
        return window.Debug();
    return window.PageControl()->widget(tab)->findChild<QPlainTextEdit*>();
}

// Mouse events as the window system gives them: to the window, which hands them on to the
// widget under the press.
class TWindowMouse {
public:
    explicit TWindowMouse(QWidget* window) : window_(window->windowHandle()) {}

    void Press(QWidget* widget, QPoint at) { QTest::mousePress(window_, Qt::LeftButton, {}, In(widget, at)); }
    void Move(QWidget* widget, QPoint at) { QTest::mouseMove(window_, In(widget, at)); }
    void Release(QWidget* widget, QPoint at) { QTest::mouseRelease(window_, Qt::LeftButton, {}, In(widget, at)); }
    void Click(QWidget* widget, QPoint at) { QTest::mouseClick(window_, Qt::LeftButton, {}, In(widget, at)); }

private:
    QPoint In(QWidget* widget, QPoint at) const { return window_->mapFromGlobal(widget->mapToGlobal(at)); }

    QWindow* window_;
};

// Notes whether a drag was started while it watches. A platform without drags ends one at once,
// and it is seen as it is deleted; one that runs its own loop is cancelled, so that the test goes on.
class TDragWatch : public QObject {
public:
    explicit TDragWatch(QWidget* window) : window_(window)
    {
        qApp->installEventFilter(this);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (!window_->findChild<QDrag*>())
                return;
            seen_ = true;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(window_, &escape);
        });
        timer_.start(0);
    }

    [[nodiscard]] bool Seen()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return seen_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (qobject_cast<QDrag*>(watched))
            seen_ = true;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    QTimer timer_;
    bool seen_ = false;
};

} // namespace

class TestReadOnlyText : public QObject {
    Q_OBJECT
private slots:
    void gesturesStartNoDrag_data();
    void gesturesStartNoDrag();
};

void TestReadOnlyText::gesturesStartNoDrag_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("gesture");

    const QStringList boxes = {QStringLiteral("message list"), QStringLiteral("day help text"),
                               QStringLiteral("digit help text")};
    for (int tab = 0; tab < boxes.size(); ++tab)
        for (const char* gesture : {"drag the selected text out", "select and drag out", "press outside, drag over and out"})
            QTest::addRow("%s: %s", qPrintable(boxes[tab]), gesture) << tab << QString::fromLatin1(gesture);
}

void TestReadOnlyText::gesturesStartNoDrag()
{
    QFETCH(int, tab);
    QFETCH(QString, gesture);

    TMainWindowFixture app;
    app.Start();
    TFrmMain& window = *app.Window;
    window.PageControl()->setCurrentIndex(tab);
    QPlainTextEdit* box = Box(window, tab);
    QVERIFY(box && box->isVisible());
    QWidget* text = box->viewport();
    const auto charAt = [box](int position) {
        QTextCursor cursor(box->document());
        cursor.setPosition(position);
        return box->cursorRect(cursor).center();
    };
    const QPoint below(charAt(4).x(), box->height() + 6);
    TWindowMouse mouse(&window);

    // A selection made with the mouse, from the second character to the twelfth.
    mouse.Press(text, charAt(1));
    mouse.Move(text, charAt(6));
    mouse.Move(text, charAt(12));
    mouse.Release(text, charAt(12));
    QCOMPARE(box->textCursor().selectedText(), box->toPlainText().mid(1, 11));

    TDragWatch drags(&window);
    if (gesture == QStringLiteral("drag the selected text out")) {
        mouse.Press(text, charAt(4));
        mouse.Move(text, charAt(4) + QPoint(0, 3 * QApplication::startDragDistance()));
        mouse.Move(text, below);
        mouse.Release(text, below);
    } else if (gesture == QStringLiteral("select and drag out")) {
        mouse.Press(text, charAt(15));
        mouse.Move(text, charAt(20));
        mouse.Move(text, below);
        mouse.Release(text, below);
    } else {
        const QPoint above(charAt(4).x(), -6);
        mouse.Press(text, above);
        mouse.Move(text, charAt(4));
        mouse.Move(text, charAt(20));
        mouse.Move(text, below);
        mouse.Release(text, below);
    }
    QVERIFY(!drags.Seen());

    // The window still answers the mouse everywhere: a click on another tab shows it.
    const int other = (tab + 1) % window.PageControl()->count();
    QTabBar* tabs = window.PageControl()->tabBar();
    mouse.Click(tabs, tabs->tabRect(other).center());
    QCOMPARE(window.PageControl()->currentIndex(), other);
}

QTEST_MAIN(TestReadOnlyText)
#include "tst_ReadOnlyText.moc"
