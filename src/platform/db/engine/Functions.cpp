/*
 * Makes the tables of functions, three sums and a collation known to a SQLite connection. The
 * functions in the tables share one callback, Dispatch, which finds the entry to run in the user
 * data and hands its body a Call that wraps the arguments and the result. The sums keep their
 * state in memory that SQLite holds for each group, from the first step that asks for it until the
 * finish.
 */
#include "platform/db/engine/Functions.h"

#include "platform/db/engine/Failure.h"
#include "platform/db/engine/Storage.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace tarn {
namespace {

// Deterministic lets SQLite reuse a result, so a body may depend on nothing but its arguments.
// Direct-only bars the functions from views, triggers and other parts of the schema.
constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY;

void Dispatch(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    // A function that sets no result gives Null, so one Null argument is enough to make the whole
    // call Null.
    for (int i = 0; i < count; ++i) {
        if (sqlite3_value_type(arguments[i]) == SQLITE_NULL)
            return;
    }
    // No exception may pass through SQLite's C code, so a body may throw only what is caught here.
    try {
        static_cast<const Function*>(sqlite3_user_data(context))->body(Call(context, arguments));
    } catch (const Error& error) {
        FailStatement(context, error);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    }
}

// A sum of fractions that does not drift: each step's rounding error is carried along.
struct Sum {
    double total;
    double lost;
    // The greatest running total, by which FinishSum judges how many decimals are real.
    double largest;
};

void AddToSum(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // Leaves before any memory is asked for, so a group of Nulls alone ends as Null and not as 0.
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL)
        return;
    auto* sum = static_cast<Sum*>(sqlite3_aggregate_context(context, sizeof(Sum)));
    if (!sum)
        return sqlite3_result_error_nomem(context);
    // At a total of 1e16 a term of 1 is rounded away and kept as lost; the next 1 then counts as
    // 2, which does register.
    const double term = sqlite3_value_double(arguments[0]) + sum->lost;
    const double total = sum->total + term;
    *sum = {total, term - (total - sum->total), std::max(sum->largest, std::abs(total))};
}

void FinishSum(sqlite3_context* context)
{
    // Size 0 makes no memory, so the pointer is null when no step added a term. The largest total
    // matters after cancelling: 1000.1 - 1000 leaves 0.1000000000000227, which is cut to 11
    // decimals and gives 0.1.
    if (const auto* sum = static_cast<Sum*>(sqlite3_aggregate_context(context, 0)))
        sqlite3_result_double(context, Tidy(sum->total, sum->largest));
}

// A sum of amounts by the one rule of AmountSum. SQLite zeroes the memory, which is an empty sum.
static_assert(std::is_trivially_copyable_v<AmountSum> && std::is_trivially_destructible_v<AmountSum>);

// SQLite's memory for an aggregate is aligned for 8 bytes only, and the sum's 128-bit count needs 16: the sum
// lies at the first address within it that suits it, which is the same at every call.
AmountSum* MoneySumOf(sqlite3_context* context, bool make)
{
    constexpr auto kAlign = alignof(AmountSum);
    void* memory = sqlite3_aggregate_context(context, make ? int(sizeof(AmountSum) + kAlign) : 0);
    if (!memory)
        return nullptr;
    // Rounds up to a multiple of the alignment: with 16, an address ending in 0x08 moves on to
    // 0x10. At most kAlign - 1 bytes are skipped, which the extra kAlign bytes cover.
    const auto address =
        (reinterpret_cast<std::uintptr_t>(memory) + kAlign - 1) & ~std::uintptr_t(kAlign - 1);
    return reinterpret_cast<AmountSum*>(address);
}

// A sum of amounts leaves out a Null; a known sum is unknown once one of them is Null.
template <bool kKnown>
void AddToMoneySum(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const bool unknown = sqlite3_value_type(arguments[0]) == SQLITE_NULL;
    if (unknown && !kKnown)
        return;
    auto* sum = MoneySumOf(context, true);
    if (!sum)
        return sqlite3_result_error_nomem(context);
    if (unknown)
        return sum->AddUnknown();
    // The argument must already be in units; nothing here scales it.
    sum->Add(Currency::FromUnits(sqlite3_value_int64(arguments[0])));
}

void FinishMoneySum(sqlite3_context* context)
{
    const auto* sum = MoneySumOf(context, false);
    // Null both when no step made a sum and when the sum has no total to give.
    const auto total = sum ? sum->Total() : std::nullopt;
    if (!total)
        return sqlite3_result_null(context);
    sqlite3_result_int64(context, total->Units());
}

int Collate(void*, int oneSize, const void* one, int otherSize, const void* other)
{
    return CompareTexts(std::string_view(static_cast<const char*>(one), oneSize),
                        std::string_view(static_cast<const char*>(other), otherSize));
}

} // namespace

void AddFunctions(sqlite3* handle)
{
    for (const auto functions : {NumberFunctions(), DateFunctions(), TextFunctions()}) {
        for (const Function& function : functions) {
            // SQLite keeps the pointer to the entry, so the tables must outlive the connection.
            sqlite3_create_function(handle, function.name, function.argumentCount, kFlags,
                                    const_cast<Function*>(&function), Dispatch, nullptr, nullptr);
        }
    }
    sqlite3_create_function(handle, "tarn_sum", 1, kFlags, nullptr, nullptr, AddToSum, FinishSum);
    sqlite3_create_function(handle, "tarn_money_sum", 1, kFlags, nullptr, nullptr, AddToMoneySum<false>,
                            FinishMoneySum);
    sqlite3_create_function(handle, "tarn_known_sum", 1, kFlags, nullptr, nullptr, AddToMoneySum<true>,
                            FinishMoneySum);
    sqlite3_create_collation(handle, "tarn", SQLITE_UTF8, nullptr, Collate);
}

qint64 Call::Int(int index) const
{
    // SQLite converts where it must: 2.7 gives 2, and a text that begins with no number gives 0.
    return sqlite3_value_int64(mArguments[index]);
}

double Call::Real(int index) const
{
    return sqlite3_value_double(mArguments[index]);
}

std::string_view Call::Text(int index) const
{
    return TextOf(mArguments[index]);
}

Value Call::Read(int index, FieldType type) const
{
    return ValueOf(mArguments[index], type);
}

bool Call::Suits(int index, FieldType type) const
{
    // Qualified, because the member's own name hides the free function.
    return tarn::Suits(mArguments[index], type);
}

void Call::Return(qint64 number) const
{
    sqlite3_result_int64(mContext, number);
}

void Call::Return(double number) const
{
    sqlite3_result_double(mContext, number);
}

void Call::Return(std::string_view text) const
{
    // SQLite must take a copy, since the text may be a temporary, as in the overload below.
    sqlite3_result_text64(mContext, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Call::Return(const QString& text) const
{
    Return(text.toStdString());
}

} // namespace tarn
