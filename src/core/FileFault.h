// A failure that lies in a file rather than in the program: the file is locked by another workstation, may
// only be read, is damaged, or is no data file of this program. Such a failure is told plainly, naming the
// file and what to do, at the start and in every job alike; the bug report is for faults of the program.
#pragma once

#include "platform/db/Error.h"

#include <optional>

namespace tarn {

struct FileFault {
    enum class Kind { Locked, ReadOnly, Unreachable, Damaged, NotOurs };

    Kind kind;
    QString file;
    QString reason; // names the file
    QString remedy; // what the user can do

    QString Text() const { return reason + "\r\r" + remedy; }
};

// Nothing for an error that names no file, or one that is no fault of a file.
std::optional<FileFault> FileFaultOf(const Error& error);

} // namespace tarn
