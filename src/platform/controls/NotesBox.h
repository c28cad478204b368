// A multi-line text box with a greatest length.
#pragma once

#include <QPlainTextEdit>

namespace tarn {

class NotesBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit NotesBox(int maxLength, QWidget* parent = nullptr);

    // In place of setPlainText, which would lay out a text of one endless word for minutes.
    void SetText(const QString& text);
    // In place of the selection, as much as there is room for: a paste of a million characters is never laid
    // out only to be dropped.
    void Insert(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    void DropExcess();

    int mMaxLength;
};

} // namespace tarn
