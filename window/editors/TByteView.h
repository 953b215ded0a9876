#pragma once

#include <QObject>
#include <QWidget>

#include <vector>

class QLineEdit;
class TPatternDocument;

// The selected pattern's bytes as the code file stores them, in hex, one field a byte. The fields
// take hex digits alone; a byte typed sets its dots at once as one step, and every change of the
// pattern shows in them.
class TByteView : public QWidget {
    Q_OBJECT
public:
    explicit TByteView(TPatternDocument& document, QWidget* parent = nullptr);

    [[nodiscard]] const std::vector<QLineEdit*>& Fields() const { return fields_; }
    // Marks one field, or none for -1.
    void Mark(int index);
    [[nodiscard]] int Marked() const { return marked_; }

signals:
    // The pointer entered a field, or left them all (-1).
    void PointerOver(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowBytes();
    // A field's byte as typed becomes the pattern's.
    void Apply(int index);

    TPatternDocument& document_;
    std::vector<QLineEdit*> fields_;
    int marked_ = -1;
};
