// Opening, moving and reading.
#include "platform/db/Recordset.h"

#include "platform/db/Database.h"
#include "platform/db/engine/RecordsetState.h"
#include "platform/db/engine/Snapshot.h"
#include "platform/db/sql/Translator.h"

#include <numeric>

namespace tarn {
namespace {

// ValueAt caches whole pages, each filed under the position of its first row: 8 pages of 64 hold
// at most 512 rows.
constexpr int kPageSize = 64;
constexpr int kMostPages = 8;

Error NoCurrentRecord()
{
    return {Error::NoCurrentRecord, "There is no current record."};
}

} // namespace

void Recordset::State::Read(std::span<const qint64> wanted, const RowSet::Visitor& visit) const
{
    std::vector<int> all(columns.size());
    std::iota(all.begin(), all.end(), 0);
    rows->Read(wanted, all, visit);
}

// Empty when the row is gone, since the visitor is then not called.
std::optional<Values> Recordset::State::ReadRow(qint64 key) const
{
    std::optional<Values> row;
    Read({&key, 1}, [&](qsizetype, Values& values) { row = std::move(values); });
    return row;
}

void Recordset::State::RequireColumn(int index) const
{
    if (index < 0 || index >= std::ssize(columns))
        throw Error(Error::NoSuchItem, QString("There is no field number %1.").arg(index));
}

// While a row is being added, `position` still names the row left behind, so the mode has to be
// tested too.
void Recordset::State::RequireRow() const
{
    if (position < 0 || mode == EditMode::Adding)
        throw NoCurrentRecord();
}

Recordset::Recordset(std::shared_ptr<Connection> connection, const QString& source, const Values& parameters)
    : mState(new State{std::move(connection), source, parameters})
{
    Requery();
}

// These are defined here, and not in the header, because destroying a State through its unique_ptr
// needs the complete type.
Recordset::Recordset(std::unique_ptr<State> state) : mState(std::move(state)) {}
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

// The copy has its own list of keys and its own position, but shares the connection and the row
// source. An unwritten edit is dropped from the copy only; this recordset keeps its own.
Recordset Recordset::Clone() const
{
    Recordset clone(std::make_unique<State>(*mState));
    clone.CancelUpdate();
    return clone;
}

// Everything is built in a fresh State and swapped in at the end, so a selection that fails leaves
// the old rows, position and edit untouched. Success drops the edit and the cached pages. One
// transaction spans the plan, the keys and the first row, so that they belong together.
void Recordset::Requery()
{
    State fresh{mState->connection, mState->source, mState->parameters};
    Transaction transaction(fresh.connection, Transaction::Kind::Snapshot);
    const sql::SelectPlan plan = sql::Translator(*fresh.connection, fresh.parameters).Selection(fresh.source);
    fresh.columns = plan.Columns();
    if (plan.keyTable) {
        const auto keyset = std::make_shared<Keyset>(fresh.connection, plan, fresh.parameters);
        fresh.keys = keyset->Keys();
        fresh.rows = keyset;
        // A null table marks the rows as read-only; Table() throws on it before any change.
        fresh.table = keyset->IsUpdatable() ? keyset : nullptr;
    } else {
        const auto snapshot = std::make_shared<Snapshot>(fresh.connection, plan, fresh.parameters);
        fresh.keys = snapshot->Keys();
        fresh.rows = snapshot;
    }
    if (!fresh.keys.isEmpty()) {
        fresh.position = 0;
        fresh.current = fresh.ReadRow(fresh.keys.constFirst());
    }
    transaction.Commit();
    *mState = std::move(fresh);
}

const std::vector<Column>& Recordset::Columns() const
{
    return mState->columns;
}

// If two columns bear the same name, the first one is found.
int Recordset::ColumnIndex(const QString& name) const
{
    for (int i = 0; i < std::ssize(mState->columns); ++i) {
        if (SameName(mState->columns[i].name, name))
            return i;
    }
    throw Error(Error::NoSuchItem, QString("There is no field '%1'.").arg(name));
}

// Counts the keys held, so a row that somebody else has deleted still counts until the next
// Requery.
int Recordset::RecordCount() const
{
    return static_cast<int>(mState->keys.size());
}

int Recordset::AbsolutePosition() const
{
    return mState->mode == EditMode::Adding ? -1 : mState->position;
}

void Recordset::MoveTo(int position)
{
    const bool inside = position >= 0 && position < RecordCount();
    // The row is read before anything is changed, so a failing read leaves the position and the
    // edit as they were. A row that is gone leaves `current` empty while the position is still
    // set, which is what RowIsGone looks for.
    mState->current = inside ? mState->ReadRow(mState->keys.at(position)) : std::nullopt;
    mState->position = inside ? position : -1;
    CancelUpdate();
    // A grid shows of this row what the bound boxes show.
    if (const auto page = mState->pages.find(position - position % kPageSize);
        inside && page != mState->pages.end())
        (*page)[position % kPageSize] = mState->current.value_or(Values());
}

Bookmark Recordset::CurrentBookmark() const
{
    mState->RequireRow();
    return Bookmark{mState->keys.at(mState->position)};
}

int Recordset::PositionOf(Bookmark bookmark) const
{
    return static_cast<int>(mState->keys.indexOf(static_cast<qint64>(bookmark)));
}

// Searches the keys from the start in the direction of travel, leaving out the current row for
// Next and Previous. A match goes through MoveTo and so drops an unwritten edit; without one the
// edit stays.
bool Recordset::Find(FindFrom from, const QString& criterion, const Values& parameters)
{
    const bool forward = from == FindFrom::First || from == FindFrom::Next;
    // Without a current row AbsolutePosition is -1: Next then starts at row 0, and Previous starts
    // at -2, which the max below turns into an empty list.
    const int start = from == FindFrom::First  ? 0
                      : from == FindFrom::Last ? RecordCount() - 1
                                               : AbsolutePosition() + (forward ? 1 : -1);
    QList<qint64> keys = forward ? mState->keys.sliced(start) : mState->keys.first(std::max(start + 1, 0));
    if (!forward)
        std::ranges::reverse(keys);
    // The place counts within `keys`, not within all rows. Previous from row 5 starts at 4 and
    // searches rows 4, 3, 2, 1, 0; place 1 is then row 4 - 1 = 3.
    const auto place = static_cast<int>(mState->rows->Search(keys, criterion, parameters));
    if (place >= 0)
        MoveTo(forward ? start + place : start - place);
    return place >= 0;
}

Value Recordset::Field(int index) const
{
    mState->RequireColumn(index);
    // Changes are filed under the table's field names, which can differ from the column names.
    // While adding, every value comes from them and a field without one reads Null; while editing,
    // the fields not set fall through to the stored row.
    if (mState->mode != EditMode::None) {
        const QString& field = mState->table->FieldOf(index);
        if (mState->mode == EditMode::Adding || mState->changes.contains(field))
            return mState->changes.value(field);
    }
    mState->RequireRow();
    return mState->current ? (*mState->current)[index] : Value();
}

bool Recordset::RowIsGone() const
{
    return AbsolutePosition() >= 0 && !mState->current;
}

// Leaves the position and any edit alone. A page keeps the values it was read with until the cache
// is emptied or MoveTo refreshes one of its rows.
Value Recordset::ValueAt(int position, int index) const
{
    mState->RequireColumn(index);
    if (position < 0 || position >= RecordCount())
        throw NoCurrentRecord();
    // Position 130 belongs to the page that starts at 128, as its entry 2.
    const int first = position - position % kPageSize;
    if (!mState->pages.contains(first)) {
        // The last page may be short: of 130 rows, the page at 128 has two entries. Entries of
        // rows that are gone stay empty and read Null below.
        std::vector<Values> page(std::min(kPageSize, RecordCount() - first));
        mState->Read({mState->keys.constData() + first, page.size()},
                     [&](qsizetype place, Values& values) { page[place] = std::move(values); });
        // A full cache is emptied as a whole, so no order of use has to be kept.
        if (mState->pages.size() >= kMostPages)
            mState->pages.clear();
        mState->pages.insert(first, page);
    }
    const Values& row = mState->pages[first][position - first];
    return row.empty() ? Value() : row[index];
}

void Recordset::ReadRows(std::span<const int> positions, const QStringList& fields,
                         const std::function<void(const Values&)>& visit) const
{
    std::vector<int> columns;
    for (const QString& field : fields)
        columns.push_back(ColumnIndex(field));
    std::vector<qint64> keys;
    keys.reserve(positions.size());
    // All positions are checked and turned into keys before the first visit, so a bad one throws
    // before the visitor has seen anything, and the visitor may move or change this recordset.
    for (const int position : positions) {
        if (position < 0 || position >= RecordCount())
            throw NoCurrentRecord();
        keys.push_back(mState->keys.at(position));
    }
    const std::shared_ptr<const RowSet> rows = mState->rows; // the visitor may requery
    rows->Read(keys, columns, [&](qsizetype, Values& values) { visit(values); });
}

} // namespace tarn
