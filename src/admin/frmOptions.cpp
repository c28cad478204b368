/*
 * Joins the General and Biller pages under one set of buttons. Changed from either page marks the
 * dialog as pending, and OK or Apply then runs ApplyOptions, which checks, takes and stores in
 * that order. A refused General entry comes back through ShowRefused.
 */
#include "admin/frmOptions.h"

#include "admin/BillerOptions.h"
#include "admin/BillingOptions.h"
#include "admin/DataLocation.h"
#include "admin/GeneralOptions.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "platform/controls/Focus.h"
#include "ui/shared/Widgets.h"

#include <QCloseEvent>
#include <QTabWidget>

namespace tarn {

frmOptions::frmOptions()
    : ApplyDialog("frmOptions", "Tarnwick Options"),
      SSTabOptions(Make<QTabWidget>("SSTabOptions")),
      mGeneral(new GeneralOptions),
      mBiller(new BillerOptions)
{
    SetWidthInCharacters(90);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTabOptions);
    SSTabOptions->addTab(mGeneral, "General");
    SSTabOptions->addTab(mBiller, "Biller Info");

    auto* lblBillerRequired = Make<QLabel>("lblBillerRequired", "Required information");
    SetBoldItalic(lblBillerRequired);
    SetRed(lblBillerRequired);
    lblBillerRequired->hide();
    QBoxLayout* buttons = MakeButtons("cmdOptions", Handler(&frmOptions::cmdOptions_Click));
    buttons->insertWidget(0, lblBillerRequired);
    layout->addLayout(buttons);
    ButtonOf(Button::OK).setDefault(true);
    SetPending(false);

    // The tab index is passed as a bool: 0, the General page, hides the label and 1, the biller's
    // page, shows it. The order of the addTab calls matters for this.
    connect(SSTabOptions, &QTabWidget::currentChanged, lblBillerRequired, &QLabel::setVisible);
    connect(mGeneral, &GeneralOptions::Changed, this, [this] { SetPending(true); });
    connect(mBiller, &BillerOptions::Changed, this, [this] { SetPending(true); });
    connect(mGeneral, &GeneralOptions::Refused, this, &frmOptions::ShowRefused);
    OnAnyGotFocus(this, [](QWidget* control) {
        if (auto* box = qobject_cast<QLineEdit*>(control))
            box->selectAll();
    });
}

bool frmOptions::ApplyOptions()
{
    // Nothing has been taken or stored yet, so a refusal here leaves the settings untouched.
    if (!mGeneral->Check())
        return false;
    mGeneral->TakeSettings();
    SaveSettings();
    mBiller->ShowOptionsMasks();
    emit Applied();

    mGeneral->Billing().StoreInvStart();
    // The general settings are already in force at this point. On failure the dialog stays
    // pending, so the next OK or Apply runs all the steps again.
    if (!mBiller->Store())
        return false;
    SetPending(false);

    // A new folder closes the dialog even after Apply, and only once everything else has been
    // stored.
    mNewDataFolder = mGeneral->Location().NewFolder();
    if (mNewDataFolder)
        accept();
    return true;
}

// Unlike Cancel, the close box keeps the biller's details.
void frmOptions::closeEvent(QCloseEvent* event)
{
    if (Handler([this] { return mBiller->Store(); })())
        ApplyDialog::closeEvent(event);
    else
        event->ignore();
}

void frmOptions::cmdOptions_Click(Button button)
{
    // CommitFocus comes first because leaving a box can raise Changed, which IsPending must
    // already reflect. With nothing pending, OK just closes; after a refusal the dialog stays
    // open.
    if (button == Button::Cancel)
        reject();
    else if (CommitFocus(this) && (!IsPending() || ApplyOptions()) && button == Button::OK)
        accept();
}

void frmOptions::ShowRefused(QWidget* control)
{
    const auto silence = SilenceLostFocus();
    // The page must be in front before its control can take the focus.
    SSTabOptions->setCurrentWidget(mGeneral);
    control->setFocus();
}

} // namespace tarn
