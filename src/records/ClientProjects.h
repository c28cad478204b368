// The list of the current client's projects, with the buttons that add and remove one.
#pragma once

#include "ui/shared/Form.h"

#include <QWidget>

#include <array>

class QPushButton;

namespace tarn {

class DataControl;
class ListBox;
class Shell;

class ClientProjects : public QWidget, public Form {
    Q_OBJECT

public:
    ClientProjects(Shell& shell, DataControl& clients, std::function<QString()> clientName);

    // Whether this project is the one chosen on the Timer page.
    std::function<bool(qint64 clientId, qint64 projectId)> IsOnTimer;

    void Refill();
    void ImportPopup_Click();

    ListBox* const lstClientProjects;
    const std::array<QPushButton*, 2> cmdProject;

signals:
    // A project was added, removed or renamed.
    void Changed();

private:
    void AddProject();
    void RemoveProject();
    void lstClientProjects_DblClick();
    bool lstClientProjects_KeyDown(const QKeyEvent& key);

    qint64 ClientID() const;

    DataControl& mClients;
    std::function<QString()> mClientName;
};

} // namespace tarn
