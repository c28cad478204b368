/*
 * Runs the life of a client or employee record: loading, adding, renaming and deleting, with the
 * noun, table and fields taken from the Party that the derived page hands over. That page builds
 * its form in its constructor by starting frames and adding fields, which binds them to mData.
 * Storing and Stored bracket each save, and between them mRenamed remembers whether a name was
 * edited. Other pages learn of changes through the signals.
 */
#include "records/PartyPage.h"

#include "core/libTarnwick.h"
#include "platform/controls/Modal.h"
#include "platform/controls/NotesBox.h"
#include "records/TimingGuard.h"
#include "ui/shared/Lists.h"
#include "ui/shared/MaskedTwin.h"
#include "ui/shared/Widgets.h"

#include <algorithm>

namespace tarn {

// The base is initialized before the members, so the noun is read before `party` is moved from.
PartyPage::PartyPage(Shell& shell, Party party)
    : RecordPage(shell, "dta" + party.noun + "s"), mParty(std::move(party)), mFrames(new QGridLayout(this))
{
    mFrames->setColumnStretch(0, 1);
    mFrames->setColumnStretch(1, 1);
    mFrames->setRowStretch(1, 1);

    mData.Storing = [this](Database& database) {
        // Set afresh at each store and kept for the Stored handler, so NamesChanged follows only a
        // store that began with an edited name.
        mRenamed = IsNameEdited();
        if (mRenamed)
            Renaming(database);
    };
    connect(&mData, &DataControl::Stored, this, [this] {
        if (mRenamed)
            emit NamesChanged();
    });
}

void PartyPage::Load()
{
    SetRecordSource(mData, "SELECT * FROM " + mParty.table + " ORDER BY " + mParty.nameFields.first());
}

void PartyPage::ApplySettings()
{
    for (MaskedTwin* twin : findChildren<MaskedTwin*>())
        twin->ShowMasks();
}

// Other pages show the name, so it is settled now. Any other edit waits for the next move.
void PartyPage::Leave()
{
    if (IsNameEdited())
        mData.Close();
}

QWidget* PartyPage::FirstField()
{
    return mNameBoxes.front();
}

void PartyPage::ShowRecord()
{
    emit Repositioned();
}

// The text in the box, with edits that are not stored yet. It needs a name box, so the derived
// constructor must have added one.
QString PartyPage::NameText() const
{
    return mNameBoxes.front()->text();
}

bool PartyPage::IsNameEdited() const
{
    return std::ranges::any_of(mNameBoxes, [this](const QWidget* box) { return mData.DataChanged(box); });
}

void PartyPage::NewRecord()
{
    // An untouched placeholder record is not stored first. With any other name, pending edits must
    // be stored, or no record is added.
    if (NameText() != PlaceholderName() && !StoreUnasked())
        return;
    if (!mData.AddNew({{mParty.nameFields.first(), NewName()}}))
        return;
    FirstField()->setFocus();
    emit NamesChanged();
    emit RecordsAddedOrDeleted();
}

// Numbered after the names that begin alike, passing over a number that a row already has: a client may not
// share its name with another.
QString PartyPage::NewName() const
{
    const QString name = "New " + mParty.noun;
    const QString count = "SELECT Count(*) FROM " + mParty.table + " WHERE " + mParty.nameFields.first();
    const Database database = OpenDatabase();
    // With "New Client" and "New Client3" present, the count is 2. "New Client3" is tried and
    // found taken, the count goes to 3, and "New Client4" is returned.
    qint64 alike = database.Lookup(count + " LIKE ?", {name + u'*'}).ToInt();
    if (alike == 0)
        return name;
    while (database.Lookup(count + " = ?", {name + QString::number(alike + 1)}).ToInt() > 0)
        ++alike;
    return name + QString::number(alike + 1);
}

void PartyPage::DeleteRecord()
{
    const qint64 key = mData.Field(mParty.keyField).ToInt();
    if (!ConfirmDelete("If you delete this record, all associated " + mParty.dependents +
                       " will be removed.\rAre you sure you wish to delete this record?"))
        return;
    // An unset TimedKey or one without a value matches no record, so the deletion goes ahead.
    if (RefuseWhileTimed(TimedKey && TimedKey() == key, mParty.noun, ListedName()))
        return;

    // The key was read before this point, because Deleted has to report it after the row is gone.
    // Listeners hear of it before the requery, and NamesChanged follows only if a placeholder was
    // inserted.
    const bool replaced = DeleteRow(key);
    mData.UpdateControls();
    emit Deleted(key);
    mData.Requery();
    if (replaced)
        emit NamesChanged();
    emit RecordsAddedOrDeleted();
}

// The table never stays empty. True when the placeholder had to take the row's place.
bool PartyPage::DeleteRow(qint64 key)
{
    const WaitCursor wait;
    Database database = OpenDatabase();
    // Deletion and replacement are committed together, so the table is never left empty between
    // them.
    Transaction transaction(database);
    database.ExecuteStrict("DELETE FROM " + mParty.table + " WHERE " + mParty.keyField + " = ?", {key});
    const bool empty = database.Lookup("SELECT Count(*) FROM " + mParty.table).ToInt() == 0;
    if (empty) {
        database.ExecuteStrict("INSERT INTO " + mParty.table + " (" + mParty.nameFields.first() +
                                   ") VALUES (?)",
                               {PlaceholderName()});
    }
    transaction.Commit();
    return empty;
}

FieldGrid& PartyPage::StartFrame(const QString& caption)
{
    // Frames already placed give the position: 0 and 1 fill the upper row, 2 and 3 the lower one,
    // which takes the spare height.
    const int index = mFrames->count();
    QGroupBox* frame = MakeFrame(Indexed("frame" + mParty.noun + "s", index), caption);
    mFrames->addWidget(frame, index / 2, index % 2);
    mFields = new FieldGrid(frame);
    return *mFields;
}

void PartyPage::AddText(int index, const QString& label, const QString& field, int maxLength, int columns)
{
    QLineEdit* box = MakeTextBox(Indexed("txt" + mParty.noun, index), maxLength);
    mFields->Add(label, box, columns);
    mData.Bind(box, field);
    // The order of these calls decides which box is the front one, and with it the name and the
    // first focus. The order within nameFields does not matter here.
    if (mParty.nameFields.contains(field))
        mNameBoxes.push_back(box);
}

void PartyPage::AddTwin(int index, const QString& label, const QString& mask, const QString& field,
                        const QString& plainField, int columns)
{
    mFields->Add(label,
                 new MaskedTwin(mData, label, mask, {Indexed("msk" + mParty.noun, index), field},
                                {Indexed("txt" + mParty.noun + "NoMask", index), plainField}),
                 columns);
}

// Uses four text numbers from `streetIndex` on, so 1 takes 1 to 4 and the caller continues at 5.
// Zip takes number 0 among the twins.
void PartyPage::AddAddress(int streetIndex)
{
    AddText(streetIndex, "Street", "Street", 30, 12);
    AddText(streetIndex + 1, "Suite", "Suite", 20, 6);
    mFields->NextRow();
    AddText(streetIndex + 2, "City", "City", 30, 6);
    AddText(streetIndex + 3, "State", "State", 5, 2);
    AddTwin(0, "Zip", kZipMask, "ZIP", "ZipNoMask", 4);
}

void PartyPage::AddNotesFrame(int index)
{
    auto* notes = Make<NotesBox>(Indexed("txt" + mParty.noun, index), 255);
    StartFrame("Additional").Add("Notes", notes);
    mFields->StretchLastRow();
    mData.Bind(notes, "Notes");
}

} // namespace tarn
