// The one exception type of the program.
#pragma once

#include <QString>

#include <stdexcept>

namespace tarn {

class Error : public std::runtime_error {
public:
    // These numbers appear in the error log, so they never change.
    enum Code {
        InvalidArgument = 5,
        Overflow = 6,
        TypeMismatch = 13,
        Internal = 51,
        FileNotFound = 53,
        IoFailure = 57,
        FileExists = 58,
        DiskFull = 61,
        DeviceUnavailable = 68,
        PermissionDenied = 70,
        InvalidUseOfNull = 94,
        InvalidValue = 380,
        NoSelection = 381,
        AlreadyExists = 3010,
        NoCurrentRecord = 3021,
        DuplicateKey = 3022,
        DatabaseNotFound = 3024,
        ReadOnly = 3027,
        FileInUse = 3045,
        Damaged = 3049,
        Syntax = 3075,
        NoSuchTable = 3078,
        RecordDeleted = 3167,
        MissingParent = 3201,
        Locked = 3218,
        NoSuchItem = 3265,
        RuleBroken = 3317,
        NotADatabase = 3343,
        NoNumberLeft = 3360,
        BadReport = 20500,
        BadSetting = 20501,
    };

    // The file is the one that could not be used, where the failure lies in a file rather than in the work.
    Error(int number, const QString& description, const QString& file = {})
        : std::runtime_error(description.toStdString()), mNumber(number), mFile(file)
    {
    }

    int Number() const { return mNumber; }
    QString Description() const { return QString::fromUtf8(what()); }
    QString File() const { return mFile; }

private:
    int mNumber;
    QString mFile;
};

} // namespace tarn
