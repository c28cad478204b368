/*
 * Puts a toolbar over a page view and steers both from the page box. Buttons and keys for paging
 * only set the box's value, and its change signal leads to ShowPage, so the box and the sheet move
 * together. What the user sets off from the toolbar runs within Guarded, which turns exceptions
 * into calls of the `failed` service. The first page is shown outside it, so that its failure
 * reaches whoever creates the window.
 */
#include "platform/report/PreviewWindow.h"

#include "platform/db/Error.h"
#include "platform/report/Document.h"
#include "platform/report/PageView.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

namespace tarn::report {

// The view asks the document for its page size, so mDocument must stay declared before mView. The
// widgets belong to the window.
PreviewWindow::PreviewWindow(std::unique_ptr<const Document> document, Services services)
    : QMainWindow(nullptr, Qt::WindowStaysOnTopHint),
      mDocument(std::move(document)),
      mServices(std::move(services)),
      mTools(addToolBar("Preview")),
      mView(new PageView(mDocument->PageSize(), this)),
      mPage(new QSpinBox(this))
{
    // The window must therefore be created with new, and others may hold it only by a pointer that
    // notices its end.
    setAttribute(Qt::WA_DeleteOnClose);
    // An open preview does not keep the application running, nor does closing the last one end it.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Otherwise the main window's own menu would offer to hide the toolbar.
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(mView);
    mView->setAccessibleName("Report page");
    mTools->setMovable(false);
    mTools->setIconSize({20, 20});

    QAction* print =
        AddCommand("print", "Print...", {QKeySequence::Print}, [this] { mServices.print(*mDocument, this); });
    qobject_cast<QToolButton*>(mTools->widgetForAction(print))
        ->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mTools->addSeparator();
    AddPaging();
    mTools->addSeparator();
    AddZooming();

    // Added to the window and not to the toolbar, so it works by its keys alone.
    QAction* dismiss = addAction("Close", this, &QWidget::close);
    dismiss->setShortcuts({Qt::Key_Escape, QKeySequence::Close});

    // Called directly because the box already stands at 1, and setting it again would send no
    // signal. The paging actions must exist by now.
    ShowPage(1);
    // Arrow keys then scroll the page and do not change the number in the box.
    mView->setFocus();
    resize(QSize(880, 1000).boundedTo(screen()->availableSize() * 0.9));
}

// Defined here, where Document is a complete type that can be deleted.
PreviewWindow::~PreviewWindow() = default;

// `keys` must not be empty, as the first one is shown in the tooltip.
QAction* PreviewWindow::AddCommand(const QString& name, const QString& text, const QList<QKeySequence>& keys,
                                   std::function<void()> handler)
{
    QAction* action = mTools->addAction(mServices.icon(name), text);
    action->setObjectName(name);
    action->setShortcuts(keys);
    // Qt makes the default tooltip from the text without its dots, so "Print..." with Ctrl+P reads
    // "Print (Ctrl+P)".
    action->setToolTip(
        QString("%1 (%2)").arg(action->toolTip(), keys.front().toString(QKeySequence::NativeText)));
    connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] { Guarded(handler); });
    return action;
}

void PreviewWindow::AddPaging()
{
    const int count = mDocument->PageCount();
    mPage->setObjectName("page");
    mPage->setAccessibleName("Page");
    mPage->setRange(1, count);
    mPage->setButtonSymbols(QSpinBox::NoButtons);
    mPage->setAlignment(Qt::AlignCenter);
    // Typing 12 shows page 12 once the entry is finished, without first making page 1.
    mPage->setKeyboardTracking(false);
    mPage->setMinimumWidth(fontMetrics().horizontalAdvance("00000"));
    // Connected after setRange, which moves the value from 0 to 1 and would call ShowPage before
    // the window is ready.
    connect(mPage, &QSpinBox::valueChanged, this, [this](int number) { Guarded([&] { ShowPage(number); }); });

    // The box keeps its value within the range, so these handlers need no checks of their own. The
    // braces are evaluated in order, which sets the order of the buttons.
    mBackward = {AddCommand("first", "First Page", {Qt::Key_Home}, [this] { mPage->setValue(1); }),
                 AddCommand("previous", "Previous Page", {Qt::Key_PageUp},
                            [this] { mPage->setValue(mPage->value() - 1); })};
    mTools->addWidget(new QLabel(" Page "));
    mTools->addWidget(mPage);
    mTools->addWidget(new QLabel(QString(" of %1 ").arg(count)));
    mForward = {
        AddCommand("next", "Next Page", {Qt::Key_PageDown}, [this] { mPage->setValue(mPage->value() + 1); }),
        AddCommand("last", "Last Page", {Qt::Key_End}, [this, count] { mPage->setValue(count); })};
}

void PreviewWindow::AddZooming()
{
    auto* percent = new QLabel;
    percent->setObjectName("zoom");
    percent->setAlignment(Qt::AlignCenter);
    percent->setMinimumWidth(fontMetrics().horizontalAdvance("0000%"));
    // The label stays blank until the view is first arranged, and from then on follows fitted
    // zooms as well as chosen ones.
    connect(mView, &PageView::ZoomChanged, percent,
            [this, percent] { percent->setText(QString("%1%").arg(qRound(mView->Zoom() * 100))); });

    AddCommand("zoom-out", "Zoom Out", {QKeySequence::ZoomOut}, [this] { mView->ZoomOut(); });
    mTools->addWidget(percent);
    // The second shortcut spares the Shift key where plus and equals share a key.
    AddCommand("zoom-in", "Zoom In", {QKeySequence::ZoomIn, Qt::CTRL | Qt::Key_Equal},
               [this] { mView->ZoomIn(); });
    AddCommand("fit-width", "Fit Width", {Qt::CTRL | Qt::Key_1},
               [this] { mView->SetFit(PageView::Fit::Width); });
    AddCommand("fit-page", "Fit Page", {Qt::CTRL | Qt::Key_0},
               [this] { mView->SetFit(PageView::Fit::Page); });
}

// Pages count from 1 here and from 0 in the document: number 3 asks for Page(2). The actions are
// set first, so they match the box even when the page fails.
void PreviewWindow::ShowPage(int number)
{
    for (QAction* action : mBackward)
        action->setEnabled(number > 1);
    for (QAction* action : mForward)
        action->setEnabled(number < mDocument->PageCount());
    mView->SetSheet({}); // should the page fail, the last one must not pass for it
    mView->SetSheet(mDocument->Page(number - 1));
}

// Handlers run from Qt's event loop, through which an exception must not pass.
void PreviewWindow::Guarded(const std::function<void()>& work) const
{
    try {
        work();
    } catch (const Error& error) {
        mServices.failed(error);
    } catch (const std::exception& failure) {
        mServices.failed({Error::Internal, QString::fromUtf8(failure.what())});
    }
}

} // namespace tarn::report
