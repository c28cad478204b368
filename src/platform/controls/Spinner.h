// An up and a down arrow that step something else. With the focus, the arrow keys do the same.
#pragma once

#include <QWidget>

class QToolButton;

namespace tarn {

class Spinner : public QWidget {
    Q_OBJECT

public:
    // The description, such as "Hour", is the tool tip and the accessible name.
    explicit Spinner(const QString& description, QWidget* parent = nullptr);

    QSize sizeHint() const override;

signals:
    void Spin(int step); // 1 for up, -1 for down

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

    QToolButton* MakeArrow(Qt::ArrowType direction, int step);

    QToolButton* mUp;
    QToolButton* mDown;
};

} // namespace tarn
