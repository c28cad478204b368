// The tab headers and the pages below them. Every change of tab goes through one switch.
#pragma once

#include "ui/shared/Command.h"

#include <QWidget>

#include <array>

class QStackedWidget;
class QTabBar;

namespace tarn {

class CommandBars;
class Page;

class TabControl : public QWidget {
    Q_OBJECT

public:
    using Pages = std::array<Page*, kTabCount>;

    TabControl(const Pages& pages, CommandBars& commands);

    Tab Current() const { return mCurrent; }
    Page& CurrentPage() const { return PageOf(mCurrent); }
    void Show(Tab tab);
    // Enables the current page and its commands, and gives it the focus or names its active control.
    void EnterCurrent();

signals:
    // A header was pressed with the mouse; the tab has not changed yet.
    void HeaderPressed(Tab tab);
    // The page that is left no longer has a say in the status bar.
    void Switching();

private:
    Page& PageOf(Tab tab) const { return *mPages.at(static_cast<size_t>(tab)); }
    void tabCtrl_Click(Tab tab);
    bool MayView(const Page& page);
    void Step(int tabs);

    Pages mPages;
    CommandBars& mCommands;
    QTabBar* tabCtrl;
    QWidget* txtViewCover;
    QStackedWidget* mStack;
    Tab mCurrent = Tab::Timer;
    bool mSwitching = false;
};

} // namespace tarn
