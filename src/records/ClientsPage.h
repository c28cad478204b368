// The Clients tab: one client at a time, with its terms and projects.
#pragma once

#include "records/PartyPage.h"

namespace tarn {

class BoundCombo;
class ClientProjects;

class ClientsPage : public PartyPage {
    Q_OBJECT

public:
    explicit ClientsPage(Shell& shell);

    void Load() override;
    // Read from a global setting at each call, so a change holds from the next call on.
    bool ViewNeedsPassword() const override;
    bool EditNeedsPassword() const override;
    QString FieldOf(const QWidget* control) override;

    ClientProjects& Projects() { return *mProjects; }

signals:
    // Passes on NamesChanged, so it also follows an added client.
    void ClientsChanged();
    // The row is already gone from the table when this arrives, so the id cannot be looked up.
    void ClientDeleted(qint64 id);
    void ProjectsChanged();

private:
    bool Validate(DataControl::Action action) override;
    void ShowRecord() override;
    QString ListedName() override;
    void Renaming(Database& database) override;

    void AddContactFrame();
    void AddAssignmentsFrame();
    void EnableFind();

    // Must stay declared before the combo box, whose initializer dereferences it.
    DataControl* dtaClientTerms;
    BoundCombo* dcboClientTerms;
    ClientProjects* mProjects;
};

} // namespace tarn
