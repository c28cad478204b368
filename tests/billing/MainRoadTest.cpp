#include "billing/InvoicesTab.h"

#include <QComboBox>
#include <QTest>

namespace tarn {
namespace {

using MainRoad = InvoicesTab;

TEST_F(MainRoad, ATaskIsTimedInvoicedAndPaid)
{
    Open(Tab::Timer);
    Choose("cboTimerEmployees", "Adams, Ann");
    Choose("cboTimerClients", "Acme");
    Choose("cboTimerProjects", "Design");
    Choose("cboTimerTasks", "Coding");
    Click("chkBillable");
    Click("sscmdTimer");
    clock.Advance(std::chrono::minutes(110));
    Click("sscmdTimer");

    GoTo(Tab::RecordedTimes);
    ClickCell("tgrdTimes", 0, 1);
    RightClick("tgrdTimes");
    Menu("mnuGeneratePopup");
    EXPECT_EQ(Headers(), QStringList{"1|Acme|T2|12/16/26-12/16/26|PO-Design"});
    EXPECT_EQ(GridRow(0), "1.83|Design|$75.00|$137.25");
    EXPECT_EQ(Text("mskInvoiceTotal"), "$137.25");

    GoTo(Tab::Payments);
    Click("New");
    auto& openInvoices = Get<QComboBox>("ssdcboPaymentInvoices");
    Focus("ssdcboPaymentInvoices");
    Press(Qt::Key_Down);
    EXPECT_EQ(openInvoices.model()->index(0, 4).data().toString(), "$137.25");
    QTest::keyClick(openInvoices.view(), Qt::Key_Escape);
    Choose("ssdcboPaymentInvoices", "1");
    Fill("mskPaymentAmount", "137.25");
    Click("Save");

    EXPECT_EQ(Rows("SELECT InvoiceID, PaymentAmt FROM tblPayment"), QStringList{"1|137.25"});
    Focus("ssdcboPaymentInvoices");
    Press(Qt::Key_Down);
    EXPECT_EQ(openInvoices.count(), 0);
}

} // namespace
} // namespace tarn
