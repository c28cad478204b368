// The menu bar, the toolbar and the popup menus, with one action for each command.
#pragma once

#include "ui/shared/Command.h"

#include <QObject>

#include <functional>
#include <map>

class QAction;
class QKeyEvent;
class QMainWindow;
class QMenu;

namespace tarn {

class CommandBars : public QObject {
    Q_OBJECT

public:
    explicit CommandBars(QMainWindow& window);

    // A command stays disabled until it has a handler.
    void Handle(Command command, std::function<void()> handler);
    void Run(Command command);
    void Enable(Command command, bool enabled);
    QAction& ActionOf(Command command) { return *mActions.at(command); }
    QMenu& MenuPopup(Popup popup) { return *mPopups.at(popup); }

    // Of the commands that depend on the page, enables only these.
    void FollowPage(Tab tab, const std::vector<Command>& allowed);
    void DisableTools();
    void DisableTabs();

signals:
    void TabChosen(Tab tab);
    // After the command of a toolbar button has run.
    void ButtonPressed(Command command);

private:
    void MakeActions();
    void MakeMenus();
    void MakeToolbar();
    void MakePopups();
    QMenu* AddMenu(const QString& name, const QString& caption);
    // Adds the groups with separators between them.
    void Fill(QWidget* bar, std::initializer_list<std::initializer_list<Command>> groups);
    bool IsShortcut(const QKeyEvent& key) const;

    QMainWindow& mWindow;
    std::map<Command, QAction*> mActions;
    std::map<Command, std::function<void()>> mHandlers;
    std::map<Popup, QMenu*> mPopups;
    QList<QAction*> mnuViewTab;
    QMenu* mnuTools = nullptr;
    QMenu* mnuRecord = nullptr;
    QMenu* mnuRecordSort = nullptr;
};

} // namespace tarn
