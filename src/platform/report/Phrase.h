// A text with places for values: "Attn: {First} {Last}", "{sum Amount:money}", "Page {page} of {pages}".
//
// Empty values leave no debris. Words between two places are written only between two values, and a
// phrase whose places are all empty is empty altogether.
#pragma once

#include "platform/report/FieldNames.h"
#include "platform/report/Formats.h"

namespace tarn::report {

// The rows that a band stands for. A field is read from the first of them, and summed over them all.
struct Scope {
    const Table& table;
    int first = 0;
    int end = 0;
    int page = 1;
    int pages = 1;

    Value Field(FieldIndex field) const { return first < end ? table.fields[field][first] : Value(); }
    // Unknown when one of the rows is.
    Value Sum(FieldIndex field) const;
};

class Phrase {
public:
    Phrase() = default;
    Phrase(const QString& text, FieldNames& names);

    QString Write(const Scope& scope) const;
    // One number, date or time and nothing else. Its height is known without writing it.
    bool IsFigure() const;
    bool HasFigure(const Scope& scope) const;
    // The same phrase with each field's sum in the field's place.
    Phrase Summed() const;

private:
    enum class Source { Field, Sum, Page, Pages };

    struct Place {
        QString before;
        Source source = Source::Field;
        FieldIndex field = 0;
        const Format* format = nullptr;

        Value Read(const Scope& scope) const;
    };

    void AddPlace(const QString& before, const QString& inside, FieldNames& names);

    std::vector<Place> mPlaces;
    QString mEnding;
};

} // namespace tarn::report
