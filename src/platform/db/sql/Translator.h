// Turns one statement of Tarnwick's dialect into SQLite text. Fields are looked up in the catalogue, so every
// expression has a type, and stored queries are unfolded in place.
#pragma once

#include "platform/db/sql/Scope.h"

namespace tarn {
class Connection;
}

namespace tarn::sql {

class Translator {
public:
    // Use it inside a transaction. The parameters are numbered from firstParameter in the SQLite text.
    Translator(Connection& connection, const Values& parameters, int firstParameter = kFirstParameter);

    SelectPlan Selection(const QString& text);
    // A condition on these columns.
    QString Criterion(const QString& text, const std::vector<Output>& columns);
    ActionPlan Action(const Command& command, bool skipRefused);
    // Whether the same text with parameters of the same types translates the same while the file's structure
    // stays: not so when it reads the clock, a stored query, a value from the layers above or another file.
    bool Reusable() const { return mReusable; }

private:
    // Selections.cpp
    SelectPlan Plan(const Select& select, Scope* outer);
    void AddOutputs(const SelectItem& item, Scope& scope, SelectPlan& plan);
    std::vector<SortKey> Group(const Select& select, Scope& scope, SelectPlan& plan);
    SortKey Sort(const OrderItem& item, Scope& scope, const SelectPlan& plan);

    // Sources.cpp
    std::vector<Join> AddSources(const From& from, Scope& scope, SelectPlan& plan);
    Source Open(const FromItem& item);
    Source StoredQuery(const QString& name, const QString& text);
    QString SchemaOf(const QString& file);
    QString NewAlias();

    // Expressions.cpp
    Typed Emit(const Expr& expr, Scope& scope);
    std::vector<Typed> EmitOperands(const Expr& expr, Scope& scope);
    Typed EmitValue(const Expr& expr, Scope& scope);
    Output Resolve(const Expr& field, Scope& scope);
    SelectPlan SingleColumn(const Select& select, Scope& scope);
    void Spend(qsizetype effort);

    // Conditions.cpp
    QString Condition(const Expr& expr, Scope& scope);
    QString Comparison(const Expr& expr, Scope& scope);
    std::optional<QString> DayRange(const Expr& comparison, Scope& scope);
    QString InSelection(const Expr& expr, Scope& scope);

    // Calls.cpp
    Typed EmitCall(const Expr& call, Scope& scope);
    Typed EmitCents(const Expr& amount, Scope& scope);
    Typed EmitFits(const std::vector<Expr>& operands, Scope& scope);
    Typed EmitLineAmount(const std::vector<Expr>& operands, Scope& scope);
    // The column that a field of a table is stored in, as it is stored, and the field; others are refused.
    std::pair<QString, const FieldDef*> StoredField(const Expr& field, Scope& scope, QStringView function);
    DateTime Now();

    // Actions.cpp
    ActionPlan MakeTable(const Command& command);
    ActionPlan Insert(const Command& command, bool skipRefused);
    ActionPlan Change(const Command& command, bool skipRefused);

    Connection& mConnection;
    const Values& mParameters;
    int mFirstParameter;
    std::optional<DateTime> mNow;
    QStringList mOpenQueries;
    int mDepth = 0;
    qsizetype mEffort = 0;
    // A statement names its sources from s1 on, so that the same text translates to the same statement,
    // which the connection then prepares once. A criterion's sources join another statement's, and take
    // names that are never the same twice.
    bool mApart = false;
    bool mReusable = true;
    quint64 mAliases = 0;
};

} // namespace tarn::sql
