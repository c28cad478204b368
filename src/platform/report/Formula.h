// A field that a report works out for each row by one of a few fixed operations.
#pragma once

#include "platform/report/Table.h"

#include <optional>

namespace tarn::report {

struct Operand {
    std::optional<FieldIndex> field;
    Value constant; // when there is no field
};

struct Operation;

class Formula {
public:
    // Throws when there is no such operation, or when it takes another number of operands.
    Formula(FieldIndex result, const QString& operation, std::vector<Operand> operands);

    FieldIndex Result() const { return mResult; }
    bool Reads(FieldIndex field) const;
    // Fills the result's series, which must be empty.
    void Apply(Table& table) const;

private:
    FieldIndex mResult;
    const Operation* mOperation;
    std::vector<Operand> mOperands;
};

// Each formula after those that it reads. Throws when they go in a circle.
std::vector<Formula> InWorkingOrder(std::vector<Formula> formulas);

} // namespace tarn::report
