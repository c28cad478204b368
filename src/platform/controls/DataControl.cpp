/*
 * Keeps a cursor on the rows of a record source and fills the bound boxes from its current row.
 * Moves, requeries and additions first go through LeaveRow, which consults Validate and stores the
 * edits, and they stop if that storing fails. New rows are announced by RowsChanged; then Arrive
 * fills the boxes and emits Reposition. An edit is a difference between what a box reads now and
 * what it read when last filled, so each filling must record that text anew.
 */
#include "platform/controls/DataControl.h"

#include "platform/controls/Prompts.h"
#include "platform/desktop/Region.h"

#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>

namespace tarn {
namespace {

// Empty text becomes Null unless the column allows zero length. Other types are parsed, and a
// failure throws: Overflow for a number that is too large, otherwise a mismatch that names the box
// by its accessible name or, lacking one, by its column.
Value ValueFor(const Binding& binding, const Column& column)
{
    const QString text = binding.read();
    if (column.type == FieldType::Text)
        return text.isEmpty() && !column.allowZeroLength ? Value() : Value(text);
    if (const auto value = ParseValue(text, column.type))
        return *value;
    if (column.type != FieldType::DateTime && IsTooLargeNumber(text, column.type))
        throw Error(Error::Overflow, column.type == FieldType::Currency ? kTooLargeNumber : kTooLargeOther);

    const QString label = binding.box->accessibleName();
    throw Error(Error::TypeMismatch, QString("%1 must be %2.")
                                         .arg(label.isEmpty() ? column.name : label,
                                              column.type == FieldType::DateTime ? "a date" : "a number"));
}

} // namespace

DataControl::DataControl(const QString& name, QObject* owner) : QObject(owner)
{
    setObjectName(name);
}

void DataControl::Bind(QWidget* box, const QString& field)
{
    mBindings.push_back(Binding::Of(box, field));
}

QString DataControl::FieldOf(const QWidget* box) const
{
    const auto binding = std::ranges::find(mBindings, box, &Binding::box);
    return binding == mBindings.end() ? QString() : binding->field;
}

bool DataControl::DataChanged(const QWidget* box) const
{
    // While the boxes are being filled, their text may differ from `shown` without any edit by the
    // user.
    const auto binding = std::ranges::find(mBindings, box, &Binding::box);
    return !mFilling && binding != mBindings.end() && binding->IsChanged();
}

bool DataControl::HasEdits() const
{
    return !mFilling && mRows && !mRows->Eof() && std::ranges::any_of(mBindings, &Binding::IsChanged);
}

bool DataControl::Refresh(const QString& databaseName, const QString& recordSource)
{
    // The edits belong to the old source, so they are stored before the names change.
    if (!LeaveRow(Action::Move))
        return false;
    mDatabaseName = databaseName;
    mRecordSource = recordSource;
    return Requery();
}

bool DataControl::Requery()
{
    if (mRecordSource.isEmpty())
        return true;
    if (!LeaveRow(Action::Move))
        return false;
    // When deferred, the old rows are only dropped, and Rows reads new ones once somebody asks.
    if (!mDeferred) {
        Open();
        Arrive();
    } else if (mRows) {
        mRows.reset();
        emit RowsChanged();
    }
    return true;
}

bool DataControl::RequeryInPlace()
{
    if (mDeferred || !mRows || mRows->Eof())
        return Requery();
    if (!LeaveRow(Action::Move))
        return false;
    // The bookmark finds the same row even if it has moved; the position serves if the row is
    // gone.
    Open(mRows->AbsolutePosition(), mRows->CurrentBookmark());
    Arrive();
    return true;
}

// Edits are not stored here, and the boxes end up empty. The source is cleared first, so a
// listener to RowsChanged that calls Rows gets an error and does not load the old rows again.
void DataControl::Unbind()
{
    mRecordSource.clear();
    mRows.reset();
    emit RowsChanged();
    Arrive();
}

void DataControl::SetDeferred(bool deferred)
{
    // Ending the deferral loads the rows at once, unless they are loaded already.
    mDeferred = deferred;
    if (!deferred && !mRecordSource.isEmpty())
        Rows();
}

const Recordset& DataControl::Rows()
{
    if (mRecordSource.isEmpty())
        throw Error(Error::NoCurrentRecord, "The records are not loaded.");
    if (!mRows) {
        Open();
        Arrive();
    }
    return mRows.value();
}

// Gives what the user has typed, converted as it would be stored, or the row's own value if the
// box is unchanged. Text that does not convert throws.
Value DataControl::Pending(const QString& name)
{
    const auto binding = std::ranges::find(mBindings, name, &Binding::field);
    if (binding == mBindings.end() || !DataChanged(binding->box))
        return Field(name);
    return ValueFor(*binding, mRows->Columns().at(static_cast<size_t>(mRows->ColumnIndex(name))));
}

bool DataControl::MoveTo(int position)
{
    Rows();
    if (!LeaveRow(Action::Move))
        return false;
    mRows->MoveTo(position);
    // Another workstation has deleted the row: show the one that took its place.
    if (!mRows->Eof() && mRows->RowIsGone())
        Open(position);
    Arrive();
    return true;
}

bool DataControl::FindFirst(const QString& criterion, const Values& parameters)
{
    // Searching on a clone leaves the current row and its edits alone when nothing is found.
    Recordset cursor = Rows().Clone();
    return cursor.Find(FindFrom::First, criterion, parameters) && MoveTo(cursor.AbsolutePosition());
}

bool DataControl::AddNew(const Fields& fields)
{
    // Called for its effect: it loads the rows if that has not happened yet.
    Rows();
    if (!LeaveRow(Action::AddNew))
        return false;
    // On a second cursor, so that a refusal leaves this one where it stands.
    Recordset cursor = mRows->Clone();
    cursor.AddNew();
    for (const auto& [name, value] : fields)
        cursor.SetField(name, value);
    cursor.Update();
    mRows = std::move(cursor);
    emit RowsChanged();
    Arrive();
    return true;
}

void DataControl::Delete()
{
    Rows();
    mRows->Delete();
    emit RowsChanged();
    MoveFirst();
}

bool DataControl::UpdateRecord()
{
    // True means that nothing is left to store, so the caller may leave the row. After a refusal
    // the boxes keep what was typed, and the caller stays.
    if (!HasEdits())
        return true;
    try {
        Write();
    } catch (const Error& error) {
        Tell(Sign::Warning, "The record could not be saved.\r" + error.Description());
        return false;
    }
    // Makes the stored values the new basis for comparison, so the edits are gone before Stored is
    // heard.
    UpdateControls();
    emit Stored();
    return true;
}

void DataControl::UpdateControls()
{
    const QScopedValueRollback filling(mFilling, true);
    const bool onRow = mRows && !mRows->Eof();
    for (Binding& binding : mBindings) {
        const QString text = onRow ? FormatValue(mRows->Field(binding.field)) : QString();
        // A box that already reads right is not written to, which would disturb its cursor.
        if (binding.read() != text)
            binding.write(text);
        // Read back from the box, which may show the text in its own form. Comparing with `text`
        // could make an untouched box look edited.
        binding.shown = binding.read();
    }
}

bool DataControl::LeaveRow(Action action)
{
    // A refusal by Validate does not hold the row: the edits are discarded, UpdateRecord finds
    // nothing to store, and the move goes on.
    if (HasEdits() && Validate && !Validate(action))
        UpdateControls();
    return UpdateRecord();
}

// The rows are taken only once they stand in place. Were that move to fail later, what is typed into the
// boxes would be stored in the first row.
void DataControl::Open(int position, std::optional<Bookmark> row)
{
    try {
        Database database = Database::Open(mDatabaseName);
        Recordset rows = database.OpenRecordset(mRecordSource);
        const int found = row ? rows.PositionOf(*row) : -1;
        // A position past the end falls back to the last row: position 4 with 4 rows left gives 3.
        // With no rows the result is -1, and no move is made.
        if (const int place = found >= 0 ? found : std::min(position, rows.RecordCount() - 1); place > 0)
            rows.MoveTo(place);
        mRows = std::move(rows);
        mDatabase = std::move(database);
    } catch (const Error&) {
        // The members are still untouched if opening or moving failed, so the earlier rows stay in
        // use.
        emit OpenFailed();
        throw;
    }
    emit RowsChanged();
}

void DataControl::Arrive()
{
    // The boxes are filled first, so that listeners to Reposition find the new row in them.
    UpdateControls();
    emit Reposition();
}

void DataControl::Write()
{
    // All texts are converted before the transaction begins, so a bad entry throws before anything
    // is written.
    Fields changes;
    for (const Binding& binding : mBindings) {
        if (binding.IsChanged()) {
            const auto column = static_cast<size_t>(mRows->ColumnIndex(binding.field));
            changes.emplace_back(binding.field, ValueFor(binding, mRows->Columns().at(column)));
        }
    }

    Transaction transaction(mDatabase.value());
    mRows->MoveTo(mRows->AbsolutePosition()); // what Storing reads must be what is stored now
    // Runs within the transaction, so that what it writes is committed together with the row.
    if (Storing && !mRows->RowIsGone())
        Storing(*mDatabase);
    Recordset cursor = mRows->Clone();
    cursor.Edit();
    for (const auto& [name, value] : changes)
        cursor.SetField(name, value);
    cursor.Update();
    transaction.Commit();
    // The working cursor takes over only after the commit; until then mRows stays on the row as it
    // was.
    mRows = std::move(cursor);
}

} // namespace tarn
