// Counts one level of a recursion, so that an absurdly nested statement is an error and not a crash.
#pragma once

#include "platform/db/sql/Tokens.h"

namespace tarn::sql {

class Nesting {
public:
    static constexpr int kLimit = 100;

    explicit Nesting(int& depth) : mDepth(depth)
    {
        if (mDepth >= kLimit)
            throw TooComplex();
        ++mDepth;
    }
    ~Nesting() { --mDepth; }
    Q_DISABLE_COPY_MOVE(Nesting)

private:
    int& mDepth;
};

} // namespace tarn::sql
