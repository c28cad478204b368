// What the Clients and the Employees page share: the two parties to every recorded time.
#pragma once

#include "ui/shared/RecordPage.h"

#include <optional>

class QGridLayout;
class QLineEdit;

namespace tarn {

class FieldGrid;

class PartyPage : public RecordPage {
    Q_OBJECT

public:
    // The key chosen on the Timer page. That record cannot be deleted while a timing runs.
    std::function<std::optional<qint64>()> TimedKey;

    void Load() override;
    void ApplySettings() override;
    void Leave() override;
    QWidget* FirstField() override;
    void NewRecord() override;
    void DeleteRecord() override;

signals:
    // A record was renamed or added.
    void NamesChanged();
    void Deleted(qint64 key);
    void Repositioned();

protected:
    struct Party {
        QString noun; // the word in "New Client" and "Default Client", and in the names of the controls
        QString table;
        QString keyField;
        QStringList nameFields; // the first one orders the records
        QString dependents;     // what a deletion takes along
    };

    PartyPage(Shell& shell, Party party);

    // As the Timer page lists the current record.
    virtual QString ListedName() = 0;
    // Runs in the transaction that stores a changed name.
    virtual void Renaming(Database&) {}
    void ShowRecord() override;

    // The four frames stand two by two. Fields go into the frame that was started last.
    FieldGrid& StartFrame(const QString& caption);
    void AddText(int index, const QString& label, const QString& field, int maxLength, int columns);
    void AddTwin(int index, const QString& label, const QString& mask, const QString& field,
                 const QString& plainField, int columns);
    void AddAddress(int streetIndex);
    void AddNotesFrame(int index);

    QString NameText() const;

private:
    bool IsNameEdited() const;
    QString PlaceholderName() const { return "Default " + mParty.noun; }
    QString NewName() const;
    bool DeleteRow(qint64 key);

    const Party mParty;
    QGridLayout* mFrames;
    FieldGrid* mFields = nullptr;
    std::vector<QLineEdit*> mNameBoxes;
    bool mRenamed = false;
};

} // namespace tarn
