/*
 * Keeps a tab bar and a stack of pages in step, with mCurrent as the tab that counts. Headers,
 * command bars and the two shortcuts all end in Show, which lets tabCtrl_Click make the change and
 * then sets the header to the outcome. Pages start disabled; EnterCurrent enables the current one,
 * and leaving a page disables it again. The first page needs a call of EnterCurrent from outside,
 * since Show ignores a tab that is already current.
 */
#include "app/TabControl.h"

#include "app/CommandBars.h"
#include "app/CommandTable.h"
#include "core/Globals.h"
#include "platform/controls/Focus.h"
#include "ui/shared/CheckPassword.h"
#include "ui/shared/EditCommands.h"
#include "ui/shared/Page.h"
#include "ui/shared/Widgets.h"

#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>

namespace tarn {

TabControl::TabControl(const Pages& pages, CommandBars& commands)
    : mPages(pages),
      mCommands(commands),
      tabCtrl(Make<QTabBar>("tabCtrl")),
      txtViewCover(Make<QWidget>("txtViewCover")),
      mStack(new QStackedWidget)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(tabCtrl);
    layout->addWidget(mStack);

    tabCtrl->setDocumentMode(true);
    tabCtrl->setUsesScrollButtons(false);
    for (size_t i = 0; i < mPages.size(); ++i) {
        tabCtrl->addTab(QString(kTabCaptions.at(i)).remove(u'&'));
        mPages.at(i)->setEnabled(false);
        mStack->addWidget(mPages.at(i));
    }
    mStack->addWidget(txtViewCover);

    connect(tabCtrl, &QTabBar::currentChanged, this, [this](int index) { Show(static_cast<Tab>(index)); });
    connect(tabCtrl, &QTabBar::tabBarClicked, this, [this](int index) {
        // A click beside the headers reports -1, which is no tab.
        if (index >= 0)
            emit HeaderPressed(static_cast<Tab>(index));
    });
    connect(&commands, &CommandBars::TabChosen, this, &TabControl::Show);
    connect(new QShortcut(QKeySequence("Ctrl+Tab"), this), &QShortcut::activated, this, [this] { Step(1); });
    connect(new QShortcut(QKeySequence("Ctrl+Shift+Tab"), this), &QShortcut::activated, this,
            [this] { Step(-1); });
    OnGotFocus(tabCtrl, DisableEditItems);
}

void TabControl::Show(Tab tab)
{
    // Setting the header's index emits currentChanged, which leads back here; mSwitching swallows
    // that inner call.
    if (mSwitching || tab == mCurrent)
        return;
    const QScopedValueRollback switching(mSwitching, true);
    Trap("frmMain", [&] { tabCtrl_Click(tab); });
    // After a refused password mCurrent is still the old tab, so the header springs back.
    tabCtrl->setCurrentIndex(static_cast<int>(mCurrent));
}

void TabControl::EnterCurrent()
{
    Page& page = CurrentPage();
    page.setEnabled(true);
    mStack->setCurrentWidget(&page);
    mCommands.FollowPage(mCurrent, page.Commands());
    gActiveControl = page.FirstField();
    page.Enter();
    if (window()->focusWidget() == tabCtrl)
        DisableEditItems();
}

void TabControl::tabCtrl_Click(Tab tab)
{
    // What was typed counts now; after that, the focus leaves the page without a second word.
    CommitFocus(window());
    const auto silence = SilenceLostFocus();
    tabCtrl->setFocus();
    tabCtrl->setCurrentIndex(static_cast<int>(tab));

    Page& previous = CurrentPage();
    if (MayView(PageOf(tab))) {
        mCurrent = tab;
        emit Switching();
        // The password cover may be on top, so the old page is put back for its Leave. By then
        // mCurrent already names the new tab.
        mStack->setCurrentWidget(&previous);
        Trap("frmMain", [&previous] { previous.Leave(); });
        previous.setEnabled(false);
    }
    EnterCurrent();
}

bool TabControl::MayView(const Page& page)
{
    if (!page.ViewNeedsPassword() || gPasswordGiven)
        return true;
    mStack->setCurrentWidget(txtViewCover);
    return CheckPassword();
}

void TabControl::Step(int tabs)
{
    // Adding kTabCount keeps the sum from going negative: a step of -1 from tab 0 gives kTabCount
    // - 1, the last tab.
    Show(static_cast<Tab>((static_cast<int>(mCurrent) + tabs + kTabCount) % kTabCount));
}

} // namespace tarn
