/*
 * Builds the employee page out of the frames and fields of PartyPage, which also loads, stores and
 * deletes the rows. What it adds is the hire frame, where each date has two boxes: a hidden one
 * bound to the field, and a visible one working on top of it. Showing a record and finding a
 * control's field therefore both take a detour through that pair.
 */
#include "records/EmployeesPage.h"

#include "core/Globals.h"
#include "ui/shared/DateBox.h"
#include "ui/shared/MaskedTwin.h"
#include "ui/shared/Widgets.h"

namespace tarn {

// LastName is added before FirstName because PartyPage takes the first name box for the record's
// name and initial focus.
EmployeesPage::EmployeesPage(Shell& shell)
    : PartyPage(shell, {"Employee", "tblEmployee", "EmployeeID", {"LastName", "FirstName"}, "Billed Times"})
{
    StartFrame("Employee");
    AddText(0, "Last", "LastName", 30, 6);
    AddText(1, "First", "FirstName", 20, 6);
    AddAddress(2);
    AddContactFrame();
    AddHireFrame();
    AddNotesFrame(10);

    connect(this, &PartyPage::NamesChanged, this, &EmployeesPage::EmployeesChanged);
    connect(this, &PartyPage::Deleted, this, &EmployeesPage::EmployeeDeleted);
}

void EmployeesPage::AddContactFrame()
{
    StartFrame("Contact");
    AddTwin(2, "Voice", kPhoneMask, "Voice", "VoiceNoMask", 6);
    AddTwin(3, "Fax", kPhoneMask, "FAX", "FaxNoMask", 6);
    AddTwin(4, "Beeper", kPhoneMask, "Beeper", "BeeperNoMask", 6);
    AddTwin(5, "Mobile", kPhoneMask, "Car", "CarNoMask", 6);
    AddText(9, "E-mail", "email", 50, 12);
    AddText(7, "Emergency", "Emergency", 50, 6);
    AddTwin(1, "Phone", kPhoneMask, "Phone", "PhoneNoMask", 6);
}

// The numbers continue two series that must not collide. The masked boxes have 0 for Zip, 1 to 5
// for the telephones and 6 to 8 here; the hidden text boxes take 6 and 8, which the address (2 to
// 5), Emergency (7) and E-mail (9) leave free.
void EmployeesPage::AddHireFrame()
{
    auto* socialSecurity = Make<MaskedBox>("mskEmployee(7)", "###-##-####");
    mData.Bind(socialSecurity, "SocialSecurity");

    FieldGrid& fields = StartFrame("Hire Info");
    fields.Add("Hire Date", MakeDateBox(6, "HireDate"), 6);
    fields.Add({}, new QWidget, 6); // keeps the boxes as wide as those of the frame above
    fields.Add("Soc. Sec. #", socialSecurity, 6);
    fields.NextRow();
    fields.Add("Birthdate", MakeDateBox(8, "Birthdate"), 6);
}

BoundDateBox* EmployeesPage::MakeDateBox(int index, const QString& field)
{
    QLineEdit* hidden = MakeHiddenBox(Indexed("txtEmployee", index), this);
    mData.Bind(hidden, field);
    return Make<BoundDateBox>(Indexed("mskEmployee", index), hidden);
}

bool EmployeesPage::ViewNeedsPassword() const
{
    return gViewEmployees;
}

bool EmployeesPage::EditNeedsPassword() const
{
    return gEditEmployees;
}

// A visible date box is not bound itself, so the lookup goes by its hidden partner. Other controls
// are passed on unchanged.
QString EmployeesPage::FieldOf(const QWidget* control)
{
    const auto* date = qobject_cast<const BoundDateBox*>(control);
    return PartyPage::FieldOf(date ? date->Hidden() : control);
}

void EmployeesPage::ShowRecord()
{
    // The visible dates are brought up to date before the base emits Repositioned, so listeners
    // never meet the previous employee's dates.
    for (BoundDateBox* box : findChildren<BoundDateBox*>())
        box->ShowStored();
    PartyPage::ShowRecord();
}

QString EmployeesPage::ListedName()
{
    return mData.Field("LastName").ToText() + ", " + mData.Field("FirstName").ToText();
}

} // namespace tarn
