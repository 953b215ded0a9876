#pragma once

#include <QImage>
#include <QWidget>

// A widget that shows an image, keeps it, and reports presses and moves in image pixels.
class TPicture : public QWidget {
    Q_OBJECT
public:
    explicit TPicture(QWidget* parent = nullptr);

    // Takes the image's size.
    void SetImage(const QImage& image);
    [[nodiscard]] const QImage& Image() const { return image_; }

signals:
    void MouseDown(Qt::MouseButton button, QPoint position);
    void MouseMove(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage image_;
};
