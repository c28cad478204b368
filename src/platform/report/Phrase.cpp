/*
 * Cuts a text at its braces into places, each with the words that stand before it, and later fills
 * them from a scope's rows and page numbers. Names and formats are looked up once, in the
 * constructor, so that writing needs only the scope. Null and unknown values both count as empty
 * when written.
 */
#include "platform/report/Phrase.h"

#include "platform/db/Error.h"

#include <cmath>

namespace tarn::report {

// Nulls are passed over, while the first unknown value ends the sum and is its result.
Value Scope::Sum(FieldIndex field) const
{
    AmountSum sum;
    for (int row = first; row < end; ++row) {
        const Value& value = table.fields[field][row];
        if (IsUnknown(value))
            return value;
        // The comparison is negated so that NaN, for which it is false, is caught too, before the
        // conversion to currency.
        if (value.Is<double>() && !(std::abs(value.ToDouble()) < Currency::kMostAmount))
            return Unknown();
        if (!value.IsNull())
            sum.Add(value.ToCurrency());
    }
    const auto total = sum.Total();
    // No total from AmountSum makes the sum unknown.
    return total ? Value(*total) : Unknown();
}

Phrase::Phrase(const QString& text, FieldNames& names)
{
    // `done` is where the unread text begins. "Attn: {First} {Last}" gives a place after "Attn: ",
    // a place after " " and an empty ending.
    qsizetype done = 0;
    for (qsizetype open = text.indexOf(u'{'); open >= 0; open = text.indexOf(u'{', done)) {
        const qsizetype close = text.indexOf(u'}', open);
        if (close < 0)
            throw Error(Error::BadReport, QString("A \"}\" is missing in \"%1\".").arg(text));
        AddPlace(text.sliced(done, open - done), text.sliced(open + 1, close - open - 1), names);
        done = close + 1;
    }
    mEnding = text.sliced(done);
}

void Phrase::AddPlace(const QString& before, const QString& inside, FieldNames& names)
{
    constexpr QStringView kSum = u"sum ";
    // Only the first colon divides: "Amount:money" is the field Amount in the format "money", and
    // without a colon the format's name is empty.
    const QString name = inside.section(u':', 0, 0);
    Place place{.before = before, .format = &FormatNamed(inside.section(u':', 1))};
    // These two words are tested before the field names, so they mean the page numbers even if a
    // field is called the same.
    if (name == u"page") {
        place.source = Source::Page;
    } else if (name == u"pages") {
        place.source = Source::Pages;
    } else if (name.startsWith(kSum)) {
        place.source = Source::Sum;
        place.field = names.IndexOf(name.sliced(kSum.size()));
    } else {
        place.field = names.IndexOf(name);
    }
    mPlaces.push_back(place);
}

Value Phrase::Place::Read(const Scope& scope) const
{
    switch (source) {
    case Source::Field:
        return scope.Field(field);
    case Source::Sum:
        return scope.Sum(field);
    case Source::Page:
        return scope.page;
    case Source::Pages:
        return scope.pages;
    }
    return {};
}

QString Phrase::Write(const Scope& scope) const
{
    QString text;
    for (const Place& place : mPlaces) {
        const Value value = place.Read(scope);
        const QString written = value.IsNull() || IsUnknown(value) ? QString() : place.format->write(value);
        if (written.isEmpty())
            continue;
        // The first value written takes the opening words, whichever place it comes from: with
        // First empty, the example in the header still begins with "Attn: " and not with a space.
        text += text.isEmpty() ? mPlaces.front().before : place.before;
        text += written;
    }
    // A phrase without places is all ending, and is written as it stands.
    if (!text.isEmpty() || mPlaces.empty())
        text += mEnding;
    return text;
}

bool Phrase::IsFigure() const
{
    return mPlaces.size() == 1 && mPlaces[0].format->isFigure && mPlaces[0].before.isEmpty() &&
           mEnding.isEmpty();
}

// Call it only when IsFigure holds, since it reads the first place without checking that there is
// one.
bool Phrase::HasFigure(const Scope& scope) const
{
    const Value value = mPlaces[0].Read(scope);
    return !value.IsNull() && !IsUnknown(value);
}

Phrase Phrase::Summed() const
{
    Phrase summed = *this;
    for (Place& place : summed.mPlaces) {
        // Sums and page numbers stay as they are, and the place keeps its field and format.
        if (place.source == Source::Field)
            place.source = Source::Sum;
    }
    return summed;
}

} // namespace tarn::report
