#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// A widget that shows an image, keeps it, and reports presses and moves in image pixels. One that
// takes the keyboard focus marks a cursor cell while it has it and reports the keys that move and
// use that cursor.
class TPicture : public QWidget {
    Q_OBJECT
public:
    explicit TPicture(QWidget* parent = nullptr);

    // Takes the image's size.
    void SetImage(const QImage& image);
    // An image of that size that is drawn only when it is first needed, shown or asked for; until
    // then a picture that is never shown costs nothing to draw anew.
    void SetImageSource(QSize size, std::function<QImage()> draw);
    [[nodiscard]] const QImage& Image() const;
    // The cursor's cell in image pixels, grid lines included.
    void SetCursor(const QRect& cell);
    [[nodiscard]] QRect Cursor() const { return cursor_; }

signals:
    void MouseDown(Qt::MouseButton button, QPoint position);
    void MouseMove(QPoint position);
    void MouseUp(Qt::MouseButton button, QPoint position);
    // An arrow key or Space, without modifiers, while the picture has the focus.
    void CursorKey(Qt::Key key);
    // An arrow key with Shift alone, which draws as it moves.
    void DrawingCursorKey(Qt::Key key);
    // SetCursor moved the cursor.
    void CursorChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    mutable QImage image_;
    mutable std::function<QImage()> draw_;
    QRect cursor_;
};

// A picture placed on its parent, named for accessibility.
TPicture* Picture(QWidget* parent, int left, int top, const QString& accessibleName);
