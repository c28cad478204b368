// Lists whose entries each carry a key. Changing the selection raises Click, in code as by the user; filling,
// clearing and removing raise nothing.
#pragma once

#include <QComboBox>
#include <QListWidget>

#include <optional>

namespace tarn {

class KeyedList {
public:
    virtual ~KeyedList() = default;

    virtual int Count() const = 0;
    virtual QString ItemText(int index) const = 0;
    virtual qint64 ItemData(int index) const = 0;
    virtual void AddItem(const QString& text, qint64 key = 0) = 0;
    virtual void RemoveItem(int index) = 0;
    virtual void Clear() = 0;
    // -1 when nothing is selected.
    virtual int ListIndex() const = 0;
    virtual void SetListIndex(int index) = 0;

    // Each entry's key is its position.
    void AddItems(const QStringList& texts);
    int IndexOfKey(qint64 key) const;
    int IndexOfText(const QString& text) const;
    std::optional<qint64> SelectedKey() const;
    // Throws when nothing is selected.
    qint64 Key() const;
    // Without an entry of that key the selection stays and the result is false.
    bool SelectKey(qint64 key);
};

class ComboBox : public QComboBox, public KeyedList {
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);

    void showPopup() override;

    // Typed text is never completed or added, and leaves no entry selected.
    void AllowTyping();
    QString Text() const { return currentText(); }
    // Of a box that allows typing. Like typing, it raises no Click.
    void SetText(const QString& text);

    int Count() const override { return count(); }
    QString ItemText(int index) const override { return itemText(index); }
    qint64 ItemData(int index) const override { return itemData(index).toLongLong(); }
    void AddItem(const QString& text, qint64 key = 0) override;
    void RemoveItem(int index) override;
    void Clear() override;
    int ListIndex() const override { return currentIndex(); }
    void SetListIndex(int index) override;

signals:
    void Click();

private:
    void Deselect();

    bool mQuiet = false;
};

class ListBox : public QListWidget, public KeyedList {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent = nullptr);

    QString Text() const { return ItemText(ListIndex()); }

    int Count() const override { return count(); }
    QString ItemText(int index) const override;
    qint64 ItemData(int index) const override;
    void AddItem(const QString& text, qint64 key = 0) override;
    void RemoveItem(int index) override;
    void Clear() override;
    int ListIndex() const override;
    void SetListIndex(int index) override;

signals:
    void Click();

private:
    bool mQuiet = false;
};

} // namespace tarn
