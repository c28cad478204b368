/*
 * Turns a failed SQLite call into an Error with readable text. SQLite can carry only a message out
 * of an SQL function, so FailStatement also keeps the whole Error in a slot, and ThrowFailure
 * looks there before it asks the connection. Otherwise the result code picks the number and the
 * text, and a failure that lies in the file gets the file's name as well.
 */
#include "platform/db/engine/Failure.h"

#include <sqlite3.h>

#include <optional>
#include <utility>

namespace tarn {
namespace {

// One slot for each thread, since SQLite runs a function on the thread that steps its statement,
// where ThrowFailure is then called.
thread_local std::optional<Error> gFunctionFailure;

Error RefusedRow(int code, const QString& message)
{
    // SQLite writes "... constraint failed: " and then the rule's name or "table.field".
    const QString subject = message.section(": ", 1);
    // "UNIQUE constraint failed: Orders.Code" gives the subject "Orders.Code" and the field
    // "Code".
    const QString field = subject.section(u'.', -1);
    switch (code) {
    case SQLITE_CONSTRAINT_CHECK:
        return {Error::RuleBroken, subject};
    case SQLITE_CONSTRAINT_NOTNULL:
        return {Error::RuleBroken, QString("The field '%1' needs a value.").arg(field)};
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return {Error::MissingParent, "The change would leave a record without its related record."};
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
        return {Error::DuplicateKey,
                QString("Another record has the same value in the field '%1'.").arg(field)};
    default:
        return {Error::RuleBroken, QString("The database refused the record: %1.").arg(message)};
    }
}

Error Describe(int code, const QString& message)
{
    // Compared before the mask below, which would turn it into plain SQLITE_READONLY.
    if (code == SQLITE_READONLY_DBMOVED)
        return {Error::DatabaseNotFound, "The database file has been removed or replaced."};
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes SQLITE_BUSY, 5.
    switch (code & 0xff) {
    case SQLITE_CONSTRAINT:
        return RefusedRow(code, message);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {Error::Locked, "The database is locked by another user."};
    case SQLITE_READONLY:
        return {Error::ReadOnly, "The database is read-only."};
    case SQLITE_FULL:
        return {Error::DiskFull, "The disk is full."};
    case SQLITE_CORRUPT:
        return {Error::Damaged, "The database is damaged."};
    case SQLITE_NOTADB:
        return {Error::NotADatabase, "The file is not a database."};
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return {Error::PermissionDenied, "The database file cannot be opened or written."};
    case SQLITE_IOERR:
        return {Error::IoFailure, "The database file could not be read or written."};
    case SQLITE_MISMATCH:
        return {Error::TypeMismatch, "Type mismatch: a value does not suit its field."};
    case SQLITE_ERROR:
        return {Error::Syntax, QString("The statement cannot be run: %1.").arg(message)};
    default:
        return {Error::Internal, QString("The database failed: %1.").arg(message)};
    }
}

// Whether the failure lies in the file, not in the statement: then the error names the file.
bool LiesInFile(int code)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return true;
    default:
        return false;
    }
}

} // namespace

void ThrowFailure(sqlite3* handle)
{
    // The exchange empties the slot, or the next failure on this thread would be reported as this
    // one.
    if (const std::optional<Error> error = std::exchange(gFunctionFailure, std::nullopt))
        throw *error;
    const int code = sqlite3_extended_errcode(handle);
    const Error error = Describe(code, QString::fromUtf8(sqlite3_errmsg(handle)));
    const char* file = handle && LiesInFile(code) ? sqlite3_db_filename(handle, "main") : nullptr;
    // A database in memory has no file name, so its error goes out without one.
    if (!file || !*file)
        throw error;
    throw Error(error.Number(), error.Description(), QString::fromUtf8(file));
}

void FailStatement(sqlite3_context* context, const Error& error)
{
    // SQLite copies the text, so the error need not outlive this call.
    gFunctionFailure = error;
    sqlite3_result_error(context, error.what(), -1);
}

} // namespace tarn
