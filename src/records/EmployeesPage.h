// The Employees tab: one employee at a time.
#pragma once

#include "records/PartyPage.h"

namespace tarn {

class BoundDateBox;

class EmployeesPage : public PartyPage {
    Q_OBJECT

public:
    explicit EmployeesPage(Shell& shell);

    bool ViewNeedsPassword() const override;
    bool EditNeedsPassword() const override;
    QString FieldOf(const QWidget* control) override;

signals:
    // Passes on NamesChanged, so it follows an added employee as well as a change to either name.
    void EmployeesChanged();
    void EmployeeDeleted(qint64 id);

private:
    void ShowRecord() override;
    QString ListedName() override;

    void AddContactFrame();
    void AddHireFrame();
    // The index names both boxes of the pair, so it must be free among the text boxes and the
    // masked boxes alike.
    BoundDateBox* MakeDateBox(int index, const QString& field);
};

} // namespace tarn
