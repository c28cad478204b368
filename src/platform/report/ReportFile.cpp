/*
 * Turns the JSON of a report file into a Definition, or throws Error. ParseJson checks size and
 * syntax, then Reader goes through the root object in a fixed order, because later steps build on
 * earlier ones: the columns feed the rows, the subtotals and the grand total, and the first group
 * decides which outer bands the report gets. Fields are known by their index in the one list
 * mReport.names, which the phrases, keys and formulas share. ReadLayout wraps the whole path and
 * puts the file's name into whatever error comes out.
 */
#include "platform/report/ReportFile.h"

#include "platform/db/Error.h"
#include "platform/db/FileToRead.h"
#include "platform/report/BoxReader.h"
#include "platform/report/StandardBands.h"

#include <QFile>
#include <QJsonDocument>

#include <algorithm>

namespace tarn::report {
namespace {

// In bytes. ParseJson takes a file of exactly 262144 bytes and refuses one of 262145.
constexpr qint64 kLargestFile = qint64{256} * 1024;
constexpr int kMostColumns = 32;
constexpr int kMostGroups = 8;

// A root that is valid JSON but no object, such as an array, is no error here: it comes back as a
// null value, and Reader starts from that.
QJsonValue ParseJson(const QByteArray& bytes)
{
    if (bytes.size() > kLargestFile)
        throw Error(Error::BadReport, "It is too large to be a report.");
    QJsonParseError fault;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &fault);
    if (fault.error != QJsonParseError::NoError) {
        const qsizetype line = bytes.left(fault.offset).count('\n') + 1;
        throw Error(Error::BadReport, QString("Line %1: %2.").arg(line).arg(fault.errorString()));
    }
    return document.isObject() ? document.object() : QJsonValue();
}

// Serves for one report only, since Read moves the finished definition out.
class Reader {
public:
    explicit Reader(const QJsonValue& root) : mFile(root, "the report") {}

    // ReadColumns must run before the rows, groups and outer bands, which lay themselves out by
    // mColumns, and ReadGroups before ReadOuterBands, which looks at the first group. Finish comes
    // last, when each key has been asked for.
    Definition Read()
    {
        mFile.Require("table");
        mReport.table = CheckedName(mFile.Text("table"));
        mReport.title = mFile.Text("title");
        ReadFormulas();
        ReadColumns();
        ReadDetail();
        ReadGroups();
        mReport.order = ReadFields(mFile, "order");
        ReadOuterBands();
        mFile.Finish();
        // A member is not moved from by a plain return, so without std::move the definition would
        // be copied.
        return std::move(mReport);
    }

private:
    // Each phrase is given the report's own list of names, so that an index means the same field
    // in a band, a formula and a sort key.
    Phrase ToPhrase(const QString& text) { return Phrase(text, mReport.names); }

    std::vector<FieldIndex> ReadFields(Entries& entries, const QString& key)
    {
        std::vector<FieldIndex> fields;
        for (const QString& name : entries.Texts(key))
            fields.push_back(mReport.names.IndexOf(name));
        return fields;
    }

    // The standard band is an argument, so it is built even when the file lays out its own, and
    // the keys that it draws on are read either way.
    Box ReadBand(Entries& entries, const QString& key, const Box& standard)
    {
        return entries.Has(key) ? ReadBox(entries.Take(key), mReport.names) : standard;
    }

    // "" is Null, and a text between apostrophes stands for itself.
    Operand ToOperand(const QString& text)
    {
        if (text.isEmpty())
            return {};
        // 'abc' has five characters and gives abc. The size check keeps a lone apostrophe, which
        // both starts and ends with one, from being sliced to a negative length; it is looked up
        // as a field instead.
        if (text.size() >= 2 && text.startsWith(u'\'') && text.endsWith(u'\''))
            return {.constant = text.sliced(1, text.size() - 2)};
        return {.field = mReport.names.IndexOf(text)};
    }

    // Each key names the field to be worked out. The first word of its list is the operation, and
    // the rest are the operands. For an empty list value(0) gives an empty text and mid(1) no
    // operands, so nothing is read out of range.
    void ReadFormulas()
    {
        if (!mFile.Has("formulas"))
            return;
        Entries entries(mFile.Take("formulas"), "the formulas");
        std::vector<Formula> formulas;
        for (const QString& name : entries.Keys()) {
            const FieldIndex result = mReport.names.IndexOf(name);
            // Compared by index and not by spelling, so two keys that lead to the same field are
            // caught as well.
            if (std::ranges::count(formulas, result, &Formula::Result) > 0)
                entries.Refuse(name, "stands twice");
            const QStringList words = entries.Texts(name);
            std::vector<Operand> operands;
            for (const QString& word : words.mid(1))
                operands.push_back(ToOperand(word));
            formulas.emplace_back(result, words.value(0), std::move(operands));
        }
        // ReadTable applies the formulas one after another as they stand here, so the order has to
        // be settled now.
        mReport.formulas = InWorkingOrder(std::move(formulas));
    }

    // The width is a share and not a measure: PlaceRow divides the band's width in proportion to
    // the shares. The lower limit of 0.1 keeps their sum above zero.
    TableColumn ReadColumn(Entries entries)
    {
        TableColumn column{.heading = ToPhrase(entries.Text("heading")),
                           .text = ToPhrase(entries.Text("text")),
                           .width = entries.Number("width", 1, 0.1, 1000),
                           .totalled = entries.Flag("total")};
        // The total is made from the column's text, so this must come before onlyTotal empties
        // that text.
        if (column.totalled)
            column.total = column.text.Summed();
        if (entries.Flag("onlyTotal"))
            column.text = {};
        column.align = ReadAlign(entries, column.totalled ? Align::Right : Align::Left);
        entries.Finish();
        return column;
    }

    void ReadColumns()
    {
        const QJsonArray columns = mFile.List("columns");
        // At least one column is needed further on: DetailBand reads the front column, and
        // FirstTotal starts its search at the second.
        if (columns.isEmpty() || columns.size() > kMostColumns)
            mFile.Refuse("columns", QString("must hold 1 to %1 columns").arg(kMostColumns));
        for (const QJsonValue column : columns)
            mColumns.push_back(ReadColumn({column, "a column"}));
        mReport.headings = HeadingsBand(mColumns);
    }

    void ReadDetail()
    {
        // A file without "rows" is read as though it held an empty object, so that the same
        // defaults apply.
        Entries entries(mFile.Has("rows") ? mFile.Take("rows") : QJsonObject(), "the rows");
        const Phrase remark = ToPhrase(entries.Text("remark"));
        const Style style{.size = entries.Number("size", 8.5, 4, 72)};
        mReport.detail = DetailBand(mColumns, remark, style, entries.Number("padY", 2.5, 0, 100));
        // Set after DetailBand has made the box, as the assignment above replaces the whole of it.
        // Rows in which this field is set take no room.
        mReport.detail.hiddenIf = ReadField(entries, "unless", mReport.names);
        mReport.known = ReadField(entries, "known", mReport.names);
        entries.Finish();
    }

    Group ReadGroup(Entries entries, bool outermost)
    {
        entries.Require("by");
        Group group{.keys = ReadFields(entries, "by"), .ownPages = entries.Flag("ownPages")};
        if (group.ownPages && !outermost)
            entries.Refuse("ownPages", "is only for the first group");

        // Read once and used three times. A heading {region} gives "{region} (continued)" on later
        // pages and, unless the file words it otherwise, the label "Total for {region}".
        const QString heading = entries.Text("heading");
        group.header = ReadBand(entries, "header", GroupHeadingBand(ToPhrase(heading), outermost));
        // Without a heading the box stays empty; otherwise "(continued)" would stand there alone.
        if (!heading.isEmpty())
            group.continued = GroupHeadingBand(ToPhrase(heading + " (continued)"), outermost);
        const Phrase label = ToPhrase(entries.Text("total", "Total for " + heading));
        group.footer = ReadBand(entries, "footer", SubtotalBand(mColumns, label, outermost));
        entries.Finish();
        return group;
    }

    void ReadGroups()
    {
        const QJsonArray groups = mFile.List("groups");
        if (groups.size() > kMostGroups)
            mFile.Refuse("groups", "holds too many groups");
        // The argument is worked out before the push, so the list is still empty for the first
        // group, and only that one counts as outermost.
        for (const QJsonValue group : groups)
            mReport.groups.push_back(ReadGroup({group, "a group"}, mReport.groups.empty()));
    }

    void ReadOuterBands()
    {
        const Titles titles{.title = ToPhrase(mReport.title),
                            .owner = ToPhrase(mFile.Text("owner")),
                            .subtitle = ToPhrase(mFile.Text("subtitle"))};
        // This band and the page footer are built before it is known whether they will be used, so
        // their keys are read in any case.
        const Box grandTotal =
            GrandTotalBand(mColumns, ToPhrase("Grand Total"), ToPhrase(mFile.Text("note")));
        const Box pageFooter =
            PageFooterBand(ToPhrase(mFile.Text("footnote")), ToPhrase("Page {page} of {pages}"));

        // Separate documents share neither a title nor a total.
        const bool separate = !mReport.groups.empty() && mReport.groups.front().ownPages;
        // A header or footer that the file lays out itself is taken even when the groups are
        // separate documents.
        mReport.header = ReadBand(mFile, "header", separate ? Box() : TitleBand(titles));
        mReport.footer = ReadBand(mFile, "footer", separate ? Box() : grandTotal);
        mReport.pageHeader = ReadBand(mFile, "pageHeader", RunningTitleBand(titles));
        mReport.pageFooter = ReadBand(mFile, "pageFooter", pageFooter);
    }

    Entries mFile;
    Definition mReport;
    TableColumns mColumns;
};

} // namespace

Definition ParseReport(const QByteArray& bytes)
{
    return Reader(ParseJson(bytes)).Read();
}

Definition ReadReportFile(const QString& path)
{
    QFile file(path);
    // A layout that lies there but cannot be read is for whoever keeps the files to mend, as a fault in it
    // is.
    if (std::optional<Error> problem = OpenToRead(file))
        throw problem->Number() == Error::FileNotFound ? *problem
                                                       : Error(Error::BadReport, problem->Description());
    // Reads one byte more than is allowed: that is enough for ParseJson to notice a file that is
    // too large, without loading all of it.
    return ParseReport(file.read(kLargestFile + 1));
}

// The number is kept, so a caller can still tell a bad layout from other failures; only the
// wording changes.
Error InFile(const QString& reportFile, const Error& error)
{
    if (error.Number() == Error::BadReport) {
        return {error.Number(),
                QString("The report layout '%1' cannot be used.\r%2").arg(reportFile, error.Description())};
    }
    return {error.Number(), QString("Report %1: %2").arg(reportFile, error.Description())};
}

Definition ReadLayout(const QString& reportFile)
{
    try {
        return ReadReportFile(reportFile);
    } catch (const Error& error) {
        throw InFile(reportFile, error);
    }
}

} // namespace tarn::report
