// The small firm with its Invoices tab. The previous billing cycle runs from 7 to 13 December.
#pragma once

#include "support/window/Passwords.h"
#include "support/window/RunningProgram.h"

#include <QTableView>

namespace tarn {

// Base for the invoicing tests: its constructor fills the database before the program runs, so a
// test can add rows of its own and then call Open(). The helpers give stored rows and grid rows as
// cells joined by a bar, ready to compare with one string.
class InvoicesTab : public RunningProgram {
protected:
    inline static const QString kGrid = "tgrdInvoiceItems";
    inline static const QString kCycle = "12/7/26-12/13/26";
    inline static const QString kSaveQuestion = "Do you wish to save changes?";

    InvoicesTab()
    {
        AddSmallFirm();
        // Touches Acme's projects alone, so Bolt's have no purchase order.
        Sql("UPDATE tblProject SET PONumber = 'PO-' & ProjectDescription WHERE ClientID = 2");
        Sql("UPDATE tblTerms SET Terms = 'T' & TermsID");
        // Makes the terms tell the clients apart: Acme is client 2 and has T2, Bolt is client 3
        // and has T3.
        Sql("UPDATE tblClient SET TermsID = ClientID");
    }

    // Acme's invoice 1 has the lines 1 and 5, worth 100.00; Bolt's invoice 2 has no lines and no terms.
    void AddInvoices()
    {
        Sql("INSERT INTO tblInvoice (ClientName, Terms, PONumber) VALUES ('Acme', 'T1', 'Old')");
        Sql("INSERT INTO tblInvoice (ClientName) VALUES ('Bolt')");
        Sql("INSERT INTO tblInvoiceItems VALUES (1, 1, 2, 'Paper', 10)");
        Sql("INSERT INTO tblInvoiceItems VALUES (1, 5, 1, 'Ink', 80)");
    }

    void Open(Tab tab = Tab::Invoices)
    {
        // A failed assertion leaves this function only; the calling test goes on.
        ASSERT_TRUE(Start());
        GoTo(tab);
    }

    QStringList Lines() { return Rows("SELECT * FROM tblInvoiceItems ORDER BY InvoiceID, ItemID"); }

    QStringList Headers()
    {
        return Rows("SELECT InvoiceID, ClientName, Terms, InvoiceRange, PONumber FROM tblInvoice");
    }

    static QString GridRow(int row)
    {
        // Reads the displayed text, so amounts come formatted for the region, unlike those from
        // Lines().
        const QAbstractItemModel* model = Get<QTableView>(kGrid).model();
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells += model->index(row, column).data().toString();
        return cells.join(u'|');
    }
};

} // namespace tarn
