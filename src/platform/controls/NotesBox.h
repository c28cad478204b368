// A multi-line text box with a greatest length.
#pragma once

#include <QPlainTextEdit>

namespace tarn {

class NotesBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit NotesBox(int maxLength, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    void DropExcess();

    int mMaxLength;
};

} // namespace tarn
