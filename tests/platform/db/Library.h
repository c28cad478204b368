// A small database for the layer's own tests: authors and their books.
#pragma once

#include "platform/db/Environment.h"
#include "platform/db/Structure.h"
#include "support/Rows.h"
#include "support/Sandbox.h"

namespace tarn {

// The fixture starts each test with a new file in the sandbox. Members are built in the order they
// are declared, so path must stay before database, and database before structure.
class Library : public Sandbox {
protected:
    Library()
    {
        using enum FieldType;
        // Tests that expect Locked wait this long for it, so it is kept short. The setting is
        // global, which is why the destructor puts the default back.
        gSqlEnvironment.lockWaitMilliseconds = 20;
        structure.CreateTable({"Author", {{"AuthorID", AutoNumber}, {"Name", Text, 10}, {"Born", DateTime}}});
        structure.CreateTable({"Book",
                               {{"AuthorID", Long},
                                {"BookID", Integer},
                                {"Title", Text, 20, true, "\"Untitled\""},
                                {"Copies", Single},
                                {"Price", Currency},
                                {"InPrint", YesNo},
                                {"Added", DateTime, 0, false, "Date()"}},
                               {"AuthorID", "BookID"}});
        structure.AddRelation(
            {"Wrote", "Author", {"AuthorID"}, "Book", {"AuthorID"}, RelationDef::kCascadeDelete});
        // The authors get the numbers 1 to 4 in this order. 'Zed' and 'ZED' differ in case alone.
        for (const char* author : {"'Zed', #3/4/1928#", "'Émile', #12/15/26 11:59:59 PM#",
                                   "'adam', #12/16/26#", "'ZED', #1/2/2051 1:05 PM#"})
            database.ExecuteStrict(QString("INSERT INTO Author (Name, Born) VALUES (%1)").arg(author));
        // Book 2 goes in before book 1, so that key order and order of insertion differ.
        for (const char* book : {"2, 2, 'Two', 0.83, 75, True", "2, 1, 'One', 123456.78, 0.01, False",
                                 "1, 1, Null, 1.5, 0.0001, True"})
            database.ExecuteStrict(QString("INSERT INTO Book VALUES (%1, Null)").arg(book));
    }
    ~Library() override { gSqlEnvironment.lockWaitMilliseconds = SqlEnvironment().lockWaitMilliseconds; }

    const QString path = Folder() + "/it's a \"library\" é.db";
    Database database = Database::Create(path);
    Structure structure{database};
};

} // namespace tarn
