// Binds boxes to the current row of a record source.
//
// Leaving a changed row raises Validate, then stores the changed fields or drops the edits, then makes the
// new row current and raises Reposition. When a row cannot be stored the user is told, the edits stay in the
// boxes, and the operation returns false without moving. Any other failure throws.
#pragma once

#include "platform/controls/Binding.h"
#include "platform/db/Database.h"

#include <QObject>

#include <optional>

namespace tarn {

class DataControl : public QObject {
    Q_OBJECT

public:
    enum class Action { Move, AddNew, Update, Close };
    using Fields = std::vector<std::pair<QString, Value>>;

    DataControl(const QString& name, QObject* owner);

    // Asked only when a box has changed. False drops the edits.
    std::function<bool(Action)> Validate;
    // Runs in the transaction that writes the row, while Field still gives the stored values.
    std::function<void(Database&)> Storing;

    void Bind(QWidget* box, const QString& field);
    // "" for a box that is not bound here.
    QString FieldOf(const QWidget* box) const;
    bool DataChanged(const QWidget* box) const;
    bool HasEdits() const;
    // The boxes are being filled from the row, so their changes are not the user's.
    bool IsFilling() const { return mFilling; }

    // Both open the source afresh and stand on its first row.
    bool Refresh(const QString& databaseName, const QString& recordSource);
    bool Requery();
    // Comes back to the current row, or else to its position.
    bool RequeryInPlace();
    // Lets go of the rows and of the record source, until the next Refresh.
    void Unbind();
    QString RecordSource() const { return mRecordSource; }
    // For rows that nobody sees: reading them waits until they are next used, or until this is switched off.
    void SetDeferred(bool deferred);
    bool IsOpen() const { return mRows.has_value(); }

    // Reading only; move and write through the control. Throws without a record source.
    const Recordset& Rows();
    int RecordCount() { return mRecordSource.isEmpty() ? 0 : Rows().RecordCount(); }
    int AbsolutePosition() { return mRecordSource.isEmpty() ? -1 : Rows().AbsolutePosition(); }
    bool HasRow() { return AbsolutePosition() >= 0; }
    Value Field(const QString& name) { return Rows().Field(name); }
    // What storing the edits now would give the field: its box's edit, or else the stored value.
    Value Pending(const QString& name);

    bool MoveTo(int position);
    bool MoveFirst() { return MoveTo(0); }
    bool MoveLast() { return MoveTo(RecordCount() - 1); }
    // Also false when no row matches.
    bool FindFirst(const QString& criterion, const Values& parameters = {});

    // Stores a new row at once and stands on it, at the end.
    bool AddNew(const Fields& fields = {});
    // Deletes the current row with its edits, and stands on the first one that is left.
    void Delete();
    // Validates and stores the edits where they are, then raises Reposition.
    bool Save() { return LeaveRow(Action::Update) && MoveTo(AbsolutePosition()); }
    // Validates and stores the edits before the window closes.
    bool Close() { return LeaveRow(Action::Close); }
    // Stores the edits without Validate or Reposition.
    bool UpdateRecord();
    // Drops the edits.
    void UpdateControls();

signals:
    // Also raised when there is no current row any more.
    void Reposition();
    void RowsChanged();
    // The record source could not be read; the error is thrown after this.
    void OpenFailed();
    // The edits of the current row were written.
    void Stored();

private:
    bool LeaveRow(Action action);
    // Stands on the row if it is still there, or else as near to the position as there are rows.
    void Open(int position = 0, std::optional<Bookmark> row = {});
    void Arrive();
    void Write();

    std::vector<Binding> mBindings;
    QString mDatabaseName;
    QString mRecordSource;
    std::optional<Database> mDatabase;
    std::optional<Recordset> mRows;
    bool mDeferred = false;
    bool mFilling = false;
};

} // namespace tarn
