/*
 * Ties a data control, a grid model and a tree view together into a combo box whose drop-down is a
 * table. The constructor sets up the table without choosing any rows; showPopup runs the query
 * each time the list opens and then puts the typed number back. The arrow and page keys are sent
 * through showPopup as well.
 */
#include "billing/OpenInvoiceBox.h"

#include "platform/controls/DataControl.h"
#include "platform/controls/GridModel.h"
#include "ui/shared/Lists.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeView>

namespace tarn {
namespace {

// The place of ClientName in Columns(), counted from 0; it must move with that entry.
constexpr int kClientColumn = 1;
// The other four columns take 11 + 12 + 14 + 14 = 51 digits, which leaves about 31 for the client
// at this least width.
constexpr int kTableWidth = 82;

// The widths are in digits; the client's name takes what is left.
std::vector<GridColumn> Columns()
{
    return {
        {"InvoiceID", "Invoice ID", 11},
        {"ClientName", "Client", 1},
        {"InvoiceDate", "Date", 12},
        {.field = "InvoiceAmt", .caption = "Amount", .width = 14, .alignment = Qt::AlignRight, .money = true},
        {.field = "Balance", .caption = "Balance", .width = 14, .alignment = Qt::AlignRight, .money = true}};
}

} // namespace

OpenInvoiceBox::OpenInvoiceBox() : dtaPaymentInvoices(*new DataControl("dtaPaymentInvoices", this))
{
    AllowTyping();
    auto* invoices = new GridModel(dtaPaymentInvoices, Columns(), this);
    setModel(invoices);

    auto* table = new QTreeView;
    setView(table);
    table->setRootIsDecorated(false);
    table->setUniformRowHeights(true);
    table->setAllColumnsShowFocus(true);
    table->setTextElideMode(Qt::ElideRight);

    const int digit = fontMetrics().horizontalAdvance(u'0');
    table->setMinimumWidth(kTableWidth * digit);
    QHeaderView* header = table->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    int section = 0;
    for (const GridColumn& column : invoices->Columns())
        header->resizeSection(section++, column.width * digit);
    // Comes after the loop, so that the client's nominal width of 1 gives way to the stretch.
    header->setSectionResizeMode(kClientColumn, QHeaderView::Stretch);
}

void OpenInvoiceBox::showPopup()
{
    const QString number = currentText();
    const bool listed = SetRecordSource(dtaPaymentInvoices, "qselOpenInvoices");
    // A number that is not among the open invoices gives -1 here, and the next line still shows
    // it.
    setCurrentIndex(findText(number));
    setEditText(number);
    if (listed)
        ComboBox::showPopup();
}

// Stepping through the closed list would offer bare numbers, and those of the last time it was open.
void OpenInvoiceBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        showPopup();
    else
        ComboBox::keyPressEvent(event);
}

void OpenInvoiceBox::wheelEvent(QWheelEvent* event)
{
    // Ignored, the event goes on to the parent widget, and turning the wheel over the box leaves
    // the number alone.
    event->ignore();
}

} // namespace tarn
