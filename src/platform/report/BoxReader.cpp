#include "platform/report/BoxReader.h"

#include "platform/db/Error.h"

#include <QColor>

namespace tarn::report {
namespace {

constexpr int kDeepestNesting = 12;

std::optional<QRgb> ReadColor(Entries& entries, const QString& key)
{
    static const QHash<QString, QRgb> palette = {
        {"ink", kInk}, {"muted", kMuted}, {"accent", kAccent}, {"hairline", kHairline}, {"tint", kTint}};
    if (!entries.Has(key))
        return {};
    const QString name = entries.Text(key);
    if (palette.contains(name))
        return palette[name];
    const QColor color = QColor::fromString(name);
    if (!color.isValid())
        entries.Refuse(key, "is not a colour");
    return color.rgb();
}

Style ReadStyle(Entries& entries, const Style& inherited)
{
    return {.size = entries.Number("size", inherited.size, 4, 72),
            .bold = entries.Flag("bold", inherited.bold),
            .color = ReadColor(entries, "color").value_or(inherited.color),
            .align = ReadAlign(entries, inherited.align)};
}

QJsonValue AsObject(const QJsonValue& value)
{
    if (value.isString())
        return QJsonObject{{"text", value}};
    if (value.isArray())
        return QJsonObject{{"stack", value}};
    return value;
}

Box ReadNested(const QJsonValue& value, FieldNames& names, const Style& inherited, int depth)
{
    if (depth > kDeepestNesting)
        throw Error(Error::BadReport, "Its boxes are nested too deeply.");

    Entries entries(AsObject(value), "a box");
    Box box{.style = ReadStyle(entries, inherited),
            .width = entries.Number("width", 1, 0.1, 1000),
            .spaceAbove = entries.Number("spaceAbove", 0, 0, 500),
            .padX = entries.Number("padX", 0, 0, 100),
            .padY = entries.Number("padY", 0, 0, 100),
            .fill = ReadColor(entries, "fill"),
            .ruleAbove = ReadColor(entries, "ruleAbove"),
            .ruleBelow = ReadColor(entries, "ruleBelow"),
            .shownIf = ReadField(entries, "if", names),
            .hiddenIf = ReadField(entries, "unless", names)};

    if (entries.Has("text")) {
        box.kind = Box::Kind::Text;
        box.text = Phrase(entries.Text("text"), names);
    } else {
        box.kind = entries.Has("row") ? Box::Kind::Row : Box::Kind::Stack;
        for (const QJsonValue child : entries.List(box.kind == Box::Kind::Row ? "row" : "stack"))
            box.children.push_back(ReadNested(child, names, box.style, depth + 1));
    }
    entries.Finish();
    return box;
}

} // namespace

Box ReadBox(const QJsonValue& value, FieldNames& names)
{
    return ReadNested(value, names, {}, 0);
}

Align ReadAlign(Entries& entries, Align fallback)
{
    static const QStringList names = {"left", "center", "right"};
    const qsizetype index = names.indexOf(entries.Text("align", names[static_cast<int>(fallback)]));
    if (index < 0)
        entries.Refuse("align", "must be left, center or right");
    return static_cast<Align>(index);
}

std::optional<FieldIndex> ReadField(Entries& entries, const QString& key, FieldNames& names)
{
    return entries.Has(key) ? std::optional(names.IndexOf(entries.Text(key))) : std::nullopt;
}

} // namespace tarn::report
