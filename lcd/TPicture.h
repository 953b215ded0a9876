#pragma once

#include <QImage>
#include <QWidget>

// A widget that shows an image, keeps it, and reports presses and moves in image pixels. One that
// takes the keyboard focus marks a cursor cell while it has it and reports the keys that move and
// use that cursor.
class TPicture : public QWidget {
    Q_OBJECT
public:
    explicit TPicture(QWidget* parent = nullptr);

    // Takes the image's size.
    void SetImage(const QImage& image);
    [[nodiscard]] const QImage& Image() const { return image_; }
    // The cursor's cell in image pixels, grid lines included.
    void SetCursor(const QRect& cell);
    [[nodiscard]] QRect Cursor() const { return cursor_; }

signals:
    void MouseDown(Qt::MouseButton button, QPoint position);
    void MouseMove(QPoint position);
    // An arrow key or Space, without modifiers, while the picture has the focus.
    void CursorKey(Qt::Key key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage image_;
    QRect cursor_;
};
