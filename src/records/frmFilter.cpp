/*
 * Lets the user pick a field, an operator and a value, and makes a TimesFilter of them. Choosing a
 * field refills the value list from qselTimes and proposes the value of the current row. OK builds
 * the filter before it accepts the dialog, so a value that MakeTimesFilter rejects by throwing
 * never leads to acceptance.
 */
#include "records/frmFilter.h"

#include "core/libTarnwick.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/KeyedList.h"
#include "platform/controls/Modal.h"
#include "platform/controls/OptionGroup.h"
#include "platform/desktop/Region.h"
#include "ui/shared/Widgets.h"

namespace tarn {
namespace {

QLabel* MakeWildCardHint()
{
    auto* label = Make<QLabel>("lblWildCard", "Use * as a wildcard");
    SetBoldItalic(label);
    SetRed(label);
    QSizePolicy policy = label->sizePolicy();
    // The hidden hint keeps its room, so the dialog does not shift when "Like" is chosen or left.
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    label->hide();
    return label;
}

} // namespace

frmFilter::frmFilter(DataControl* shownTimes, const QString& preselectedField)
    : Dialog("frmFilter", "Filter on..."),
      mShownTimes(shownTimes),
      cboFilterField(Make<ComboBox>("cboFilterField")),
      optFilter(new OptionGroup("optFilter", {"equals", "not equal to", "Like"}, this)),
      cboFilterValue(Make<ComboBox>("cboFilterValue"))
{
    // The list holds only whole values that occur, so a part of one or a wildcard has to be typed.
    cboFilterValue->AllowTyping();
    LayOut();
    optFilter->Select(static_cast<int>(FilterOperator::Equals));
    // The list keeps the order of kFilterFields, and cmdFilter_Click uses the list index to find
    // the field there.
    for (const FilterField& field : kFilterFields)
        cboFilterField->AddItem(field.name);
    connect(cboFilterField, &ComboBox::Click, this, Handler(&frmFilter::cboFilterField_Click));
    // This comes after the connection, so that a Click raised by the preselection finds its
    // handler and fills the value list.
    cboFilterField->SetListIndex(cboFilterField->IndexOfText(preselectedField));
}

void frmFilter::LayOut()
{
    SetWidthInCharacters(60);
    auto* layout = new QVBoxLayout(this);
    const auto addField = [layout](int index, const QString& label, QWidget* list) {
        auto* fields = new FieldGrid;
        layout->addLayout(fields);
        fields->Add(label, list)->setObjectName(Indexed("lblFilter", index));
    };
    addField(0, "Field", cboFilterField);
    QGroupBox* frameFilter = MakeFrame("frameFilter", {});
    layout->addWidget(frameFilter);
    optFilter->AddTo(new QHBoxLayout(frameFilter));
    addField(1, "Value", cboFilterValue);

    QLabel* lblWildCard = MakeWildCardHint();
    auto* ok = Make<QPushButton>("cmdFilter(0)", "&OK");
    auto* cancel = Make<QPushButton>("cmdFilter(1)", "&Cancel");
    layout->addWidget(lblWildCard);
    layout->addLayout(ButtonRow({ok, cancel}));
    ok->setDefault(true);

    connect(optFilter, &OptionGroup::Click, this, [lblWildCard](int index) {
        lblWildCard->setVisible(static_cast<FilterOperator>(index) == FilterOperator::Like);
    });
    connect(ok, &QPushButton::clicked, this, Handler(&frmFilter::cmdFilter_Click));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmFilter::cboFilterField_Click()
{
    // A negative index means that no field is chosen, and then there is no column to query.
    if (cboFilterField->ListIndex() < 0)
        return;
    const WaitCursor wait;
    const QString field = cboFilterField->Text();
    cboFilterValue->Clear();
    // A column name cannot be a query parameter, so it is joined into the text; it is one of the
    // names in kFilterFields.
    for (const Values& row : OpenDatabase().Select("SELECT DISTINCT " + field + " FROM qselTimes"))
        cboFilterValue->AddItem(FormatValue(row[0]));
    // Set after the list is filled, because Clear() and the new items would otherwise disturb the
    // proposed value.
    if (mShownTimes && mShownTimes->HasRow())
        cboFilterValue->SetText(FormatValue(mShownTimes->Field(field)));
}

void frmFilter::cmdFilter_Click()
{
    if (cboFilterField->ListIndex() < 0)
        return;
    mFilter = MakeTimesFilter(kFilterFields.at(static_cast<size_t>(cboFilterField->ListIndex())),
                              static_cast<FilterOperator>(optFilter->Selected()), cboFilterValue->Text());
    accept();
}

} // namespace tarn
