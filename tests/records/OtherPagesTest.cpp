// What the other pages see of a change to a client, a project or an employee.
#include "Firm.h"

#include <QTableView>

namespace tarn {
namespace {

using OtherPages = Firm;

TEST_F(OtherPages, TheInvoiceShownAndTheRecordedTimesFollowARename)
{
    AddInvoice("Bolt");
    AddInvoice("Acme");
    Open(Tab::Invoices);
    Menu(kLast);
    GoTo(Tab::Clients);
    Fill("txtClient(0)", "Zenith");
    Menu(kSave);

    GoTo(Tab::Invoices);
    EXPECT_EQ(Text("RecordCount"), "Record: 2 of 2");
    EXPECT_EQ(Text("dcboInvoiceClients"), "Zenith");
    EXPECT_EQ(Items("dcboInvoiceClients"), (QStringList{"Bolt", "Default Client", "Zenith"}));
    GoTo(Tab::RecordedTimes);
    EXPECT_EQ(Get<QTableView>("tgrdTimes").model()->index(0, 3).data().toString(), "Zenith");
}

} // namespace
} // namespace tarn
