// The Payments tab's list of open invoices, as the user sees it dropped down.
#pragma once

#include "support/window/RunningProgram.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

namespace tarn {

// Drops the list down, reads it and closes it again. A row is its cells joined by "|".
inline QStringList OpenInvoices()
{
    Focus("ssdcboPaymentInvoices");
    Press(Qt::Key_Down);
    auto& box = Get<QComboBox>("ssdcboPaymentInvoices");
    QStringList rows;
    for (int row = 0; row < box.count(); ++row) {
        QStringList cells;
        for (int column = 0; column < box.model()->columnCount(); ++column)
            cells += box.model()->index(row, column).data().toString();
        rows += cells.join(u'|');
    }
    QTest::keyClick(box.view(), Qt::Key_Escape);
    Activate(box.window());
    return rows;
}

} // namespace tarn
