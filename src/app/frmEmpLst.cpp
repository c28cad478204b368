#include "app/frmEmpLst.h"

#include "platform/controls/KeyedList.h"
#include "ui/shared/Widgets.h"

namespace tarn {

frmEmpLst::frmEmpLst(const KeyedList& employees) : Dialog("frmEmpLst", "Employee IDs")
{
    auto* lstEmpLst = Make<ListBox>("lstEmpLst");
    lstEmpLst->setAccessibleName(windowTitle());
    SetBold(lstEmpLst);
    // For display only, but not disabled: a long list must still scroll.
    lstEmpLst->setSelectionMode(QAbstractItemView::NoSelection);
    for (int i = 0; i < employees.Count(); ++i)
        lstEmpLst->AddItem(QString("%1\t%2").arg(employees.ItemData(i)).arg(employees.ItemText(i)));

    SetWidthInCharacters(55);
    (new QVBoxLayout(this))->addWidget(lstEmpLst);
}

} // namespace tarn
