// A cursor over the rows of a selection.
//
// Where each row stems from one row of the first table, only the keys are held and the rows are fetched on
// demand; a selection from one table can then be changed. Any other selection is a read-only snapshot.
#pragma once

#include "platform/db/Value.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <span>

namespace tarn {

class Connection;

struct Column {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0; // the most characters of a stored text; 0 when not limited
    bool allowZeroLength = true;
};

// Names a row. Unless the recordset is a snapshot, it stays good across a requery.
enum class Bookmark : qint64 {};

enum class EditMode { None, Editing, Adding };
enum class FindFrom { First, Next, Previous, Last };

// A new recordset stands on its first row. Field names are matched without regard to case.
class Recordset {
public:
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    ~Recordset();

    // A second cursor over the same rows, standing where this one stands.
    Recordset Clone() const;
    // Runs the selection again and stands on the first row.
    void Requery();

    const std::vector<Column>& Columns() const;
    int ColumnIndex(const QString& name) const;

    int RecordCount() const;
    // -1 without a current row: no rows, beyond either end, after Delete, or while adding.
    int AbsolutePosition() const;
    bool Eof() const { return AbsolutePosition() < 0; }
    // Every move drops an unwritten edit and reads its row afresh. Outside the rows there is no current row.
    void MoveTo(int position);
    void MoveFirst() { MoveTo(0); }
    void MoveLast() { MoveTo(RecordCount() - 1); }
    void MoveNext() { MoveTo(AbsolutePosition() + 1); }
    void MovePrevious() { MoveTo(AbsolutePosition() - 1); }
    Bookmark CurrentBookmark() const;
    // -1 when the row is not among the rows.
    int PositionOf(Bookmark bookmark) const;
    // The criterion is a condition on the selection's columns. Without a match the cursor stays.
    bool Find(FindFrom from, const QString& criterion, const Values& parameters = {});

    // Of the current row, or of the row being edited or added.
    Value Field(int index) const;
    Value Field(const QString& name) const { return Field(ColumnIndex(name)); }
    Value operator[](const QString& name) const { return Field(name); }
    // Somebody else has deleted the current row; its fields read Null.
    bool RowIsGone() const;

    // For grids: any row's field without moving, from a small cache of neighbouring rows.
    Value ValueAt(int position, int index) const;
    // Reads some fields of many rows quickly, in the order given. Rows that are gone are passed over.
    void ReadRows(std::span<const int> positions, const QStringList& fields,
                  const std::function<void(const Values&)>& visit) const;

    EditMode Mode() const;
    // The new row's fields start with the table's defaults.
    void AddNew();
    void Edit();
    void SetField(const QString& name, const Value& value);
    // Writes the fields that were set and stands on the row; a new row joins the end. A refused or deleted
    // row throws, and the edit stays open.
    void Update();
    void CancelUpdate();
    void Delete();

private:
    friend class Database;
    struct State;

    Recordset(std::shared_ptr<Connection> connection, const QString& source, const Values& parameters);
    explicit Recordset(std::unique_ptr<State> state);

    std::unique_ptr<State> mState;
};

} // namespace tarn
