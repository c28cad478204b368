// Adding, changing and deleting a recordset's rows.
#include "platform/db/engine/RecordsetState.h"
#include "platform/db/engine/Storage.h"

namespace tarn {
namespace {

void RequireEdit(EditMode mode)
{
    if (mode == EditMode::None)
        throw Error(Error::NoCurrentRecord, "No record is being edited or added.");
}

} // namespace

// Every change goes through here, which is how a snapshot or a selection that cannot be updated
// refuses it.
const Keyset& Recordset::State::Table() const
{
    if (!table)
        throw Error(Error::ReadOnly, "These rows cannot be changed.");
    return *table;
}

EditMode Recordset::Mode() const
{
    return mState->mode;
}

// The position is left alone, so CancelUpdate returns to the row where the cursor stood. Table()
// throws before an open edit is replaced.
void Recordset::AddNew()
{
    mState->changes = mState->Table().Defaults();
    mState->mode = EditMode::Adding;
}

void Recordset::Edit()
{
    // Called only for its check, so that read-only rows are refused now and not at the first
    // SetField.
    mState->Table();
    mState->RequireRow();
    mState->mode = EditMode::Editing;
}

void Recordset::SetField(const QString& name, const Value& value)
{
    RequireEdit(mState->mode);
    const int index = ColumnIndex(name);
    const QString& field = mState->Table().FieldOf(index);
    if (field.isEmpty())
        throw Error(Error::ReadOnly, QString("The field '%1' is computed and cannot be changed.").arg(name));
    // Converted now, so that Field reads back the value in the column's own type before it is
    // written.
    mState->changes.insert(field, Coerce(value, mState->columns[index].type));
}

// The edit is closed only after the write has succeeded, so a throw leaves it open with its
// changes.
void Recordset::Update()
{
    State& state = *mState;
    RequireEdit(state.mode);
    if (state.mode == EditMode::Adding) {
        const qint64 key = state.Table().Insert(state.changes);
        state.keys.removeOne(key); // the key of a row that somebody else has deleted
        state.keys += key;
        state.position = RecordCount() - 1;
    } else if (!state.changes.isEmpty()) {
        // The row's key may itself have changed, so the one returned takes its place in the list.
        state.keys[state.position] = state.Table().Update(state.keys.at(state.position), state.changes);
    } else if (!state.ReadRow(state.keys.at(state.position))) {
        throw RecordDeleted();
    }
    CancelUpdate();
    // Must come before MoveTo, which would refresh only one row of a cached page, while removing a
    // key above may have shifted many.
    state.pages.clear();
    MoveTo(state.position);
}

void Recordset::CancelUpdate()
{
    mState->mode = EditMode::None;
    mState->changes.clear();
}

void Recordset::Delete()
{
    const Keyset& table = mState->Table();
    mState->RequireRow();
    // The database comes first: if it refuses, the key stays in the list. Afterwards the later
    // rows move up by one, so the cached pages no longer fit.
    table.Delete(mState->keys.at(mState->position));
    mState->keys.removeAt(mState->position);
    mState->pages.clear();
    MoveTo(-1);
}

} // namespace tarn
