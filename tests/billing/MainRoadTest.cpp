/*
 * Drives the billing window through its widgets, from a running timer to a paid invoice, once
 * without VAT and once at 17.5 %. The fixture records a time, makes the invoice from that row and
 * pays it on the Payments tab, so each step works on what the one before it stored. The VAT test
 * types the total read from the printed page as the payment, which ties print, list and balance
 * together.
 */
#include "billing/InvoicesTab.h"
#include "billing/reports/ReportTables.h"
#include "billing/reports/WorkDatabase.h"
#include "core/Settings.h"
#include "core/libRegistry.h"
#include "support/ScriptedPrinters.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QTest>

namespace tarn {
namespace {

class MainRoad : public InvoicesTab {
protected:
    // 110 minutes of Design for Acme at $75.00, invoiced from the Recorded Times tab.
    void TimeAndInvoiceATask()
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
        // 110 minutes are 1.8333 hours, shown as 1.83, and the amount uses the rounded hours: 1.83
        // x 75.00 = 137.25, not 137.50.
        EXPECT_EQ(GridRow(0), "1.83|Design|$75.00|$137.25");
    }

    QComboBox& OpenInvoices()
    {
        auto& openInvoices = Get<QComboBox>("ssdcboPaymentInvoices");
        Focus("ssdcboPaymentInvoices");
        Press(Qt::Key_Down);
        return openInvoices;
    }

    void Pay(const QString& amount)
    {
        GoTo(Tab::Payments);
        Click("New");
        QComboBox& openInvoices = OpenInvoices();
        // Column 4 holds the balance, so the amount passed in must be the whole debt, without its
        // "$".
        EXPECT_EQ(openInvoices.model()->index(0, 4).data().toString(), u'$' + amount);
        QTest::keyClick(openInvoices.view(), Qt::Key_Escape);
        Choose("ssdcboPaymentInvoices", "1");
        Fill("mskPaymentAmount", amount);
        Click("Save");
        EXPECT_EQ(Rows("SELECT InvoiceID, PaymentAmt FROM tblPayment"), QStringList{"1|" + amount});
        EXPECT_EQ(OpenInvoices().count(), 0);
    }
};

TEST_F(MainRoad, ATaskIsTimedInvoicedAndPaid)
{
    TimeAndInvoiceATask();
    EXPECT_EQ(Text("mskInvoiceTotal"), "$137.25");
    Pay("137.25");
}

// 17.5 % of 137.25 is 24.01875.
TEST_F(MainRoad, WithVatThePrintedTotalPaysTheInvoiceInFull)
{
    // The rate must be stored before TimeAndInvoiceATask opens the window.
    SetRegValue(kOptionsKey, "VAT", "17.5");
    ScriptedPrinters printers;
    TimeAndInvoiceATask();
    EXPECT_EQ(Text("mskInvoiceVAT"), "$24.02");
    EXPECT_EQ(Text("mskInvoiceTotal"), "$161.27");

    Menu("mnuFilePrint(1)");
    const QString printed = printers.TakePages().join(u'\n');
    const QRegularExpressionMatch total = QRegularExpression(R"(\nTotal \$([0-9.]+)\n)").match(printed);
    ASSERT_TRUE(total.hasMatch()) << printed.toStdString();
    EXPECT_THAT(printed, Shows("Subtotal $137.25\nValue Added Tax (17.5%) $24.02\nTotal $161.27\n"
                               "Account Balance $161.27"));

    Pay(total.captured(1));
    // Once paid, the invoice gives the receivables table no row.
    EXPECT_EQ(MakeBillingReportTable(5, ""), 0);
}

} // namespace
} // namespace tarn
