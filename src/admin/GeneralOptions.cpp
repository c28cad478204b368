/*
 * Shows the process-wide settings in controls and copies them back only when TakeSettings is
 * called. MakeChoice and MakeSwitch bind a control to its setting and leave a closure in mTakers
 * that reads the control; the VAT, the start time and the billing cycle are taken separately.
 * Until then a control that differs from its setting just raises Changed. Check has to pass before
 * TakeSettings, which does not examine the entries again.
 */
#include "admin/GeneralOptions.h"

#include "admin/BillingOptions.h"
#include "admin/DataLocation.h"
#include "core/Settings.h"
#include "platform/controls/Focus.h"
#include "platform/controls/OptionGroup.h"
#include "platform/controls/Prompts.h"
#include "platform/desktop/Region.h"
#include "ui/shared/TimeBox.h"
#include "ui/shared/Widgets.h"

#include <QCheckBox>
#include <QRegularExpression>

namespace tarn {
namespace {

// The length of a displayed time: two places for the hour, one for the separator and two for the
// minutes.
constexpr int kTimePlaces = 5;

} // namespace

GeneralOptions::GeneralOptions()
    : Form("frmOptions"),
      mLocation(new DataLocation),
      mBilling(new BillingOptions),
      mskOptionsManHrsStart(Make<TimeBox>("mskOptionsManHrsStart")),
      txtOptionsVAT(Make<QLineEdit>("txtOptionsVAT", FormatNumber(gVATPercent)))
{
    setObjectName("frameOptions(0)");
    // The time box and the VAT box already exist here, made in the initializer list, because
    // MakeHoursStart and MakeLastRow place them in their rows.
    auto* grid = new QGridLayout(this);
    grid->setSpacing(10);
    grid->addWidget(mLocation, 0, 0, 1, 2);
    grid->addWidget(MakeRounding(), 1, 0);
    grid->addWidget(mBilling, 1, 1);
    grid->addWidget(MakeTimesEnd(), 2, 0);
    grid->addWidget(MakeHoursStart(), 2, 1);
    grid->addLayout(MakeLastRow(), 3, 0, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 3);

    connect(mLocation, &DataLocation::Changed, this, &GeneralOptions::Changed);
    connect(mBilling, &BillingOptions::Changed, this, &GeneralOptions::Changed);
}

bool GeneralOptions::Check()
{
    // The location reports its own problem to the user, so only the refused control has to be
    // passed on. VAT needs no test here, since txtOptionsVAT_Change turns away a bad entry as it
    // is typed.
    if (mLocation->Check())
        return CheckStartTime();
    emit Refused(mLocation);
    return false;
}

void GeneralOptions::TakeSettings()
{
    // Each closure writes straight into the setting it was made for, so a new choice or switch
    // needs no extra line here.
    for (const auto& take : mTakers)
        take();
    mBilling->TakeCycle();
    // An emptied box is taken as zero, and the text is then rewritten so that the user sees the
    // value that was taken.
    gVATPercent = TypedVAT();
    txtOptionsVAT->setText(FormatNumber(gVATPercent));
    // A blank box does not erase the start time: the stored one is kept and shown again. Otherwise
    // the padding is trimmed, so " 9:30" is kept as "9:30".
    if (mskOptionsManHrsStart->IsBlank())
        ShowStartTime();
    else
        gManHoursStartTime = mskOptionsManHrsStart->DisplayedText().trimmed();
}

// The option's index is cast to and from Choice, so the captions must stand in the order of the
// enumerators, numbered from zero. The setting is held by reference and must outlive the page.
template <class Choice>
OptionGroup* GeneralOptions::MakeChoice(const QString& name, const QStringList& captions, Choice& setting)
{
    auto* group = new OptionGroup(name, captions, this);
    group->Select(static_cast<int>(setting));
    connect(group, &OptionGroup::Click, this, [this, &setting](int index) {
        // Returning to the stored choice raises nothing, but it does not take back a Changed that
        // was raised before.
        if (index != static_cast<int>(setting))
            emit Changed();
    });
    mTakers.emplace_back([group, &setting] { setting = static_cast<Choice>(group->Selected()); });
    return group;
}

QCheckBox* GeneralOptions::MakeSwitch(const QString& name, const QString& caption, bool& setting)
{
    auto* box = Make<QCheckBox>(name, caption);
    box->setChecked(setting);
    connect(box, &QCheckBox::toggled, this, [this, &setting](bool checked) {
        if (checked != setting)
            emit Changed();
    });
    // The closure captures the setting itself by reference, so it writes to the caller's variable
    // long after this method has returned.
    mTakers.emplace_back([box, &setting] { setting = box->isChecked(); });
    return box;
}

QWidget* GeneralOptions::MakeRounding()
{
    auto* frame = new QGroupBox("Round Hours to:");
    auto* column = new QVBoxLayout(frame);
    OptionGroup* choice = MakeChoice("optOptionsRounding", {"Minute", "¼ Hour", "½ Hour", "Hour"}, gRounding);
    choice->AddTo(column);
    // Rows of equal height, level with those of the billing cycles beside them.
    column->setSpacing(0);
    for (QAbstractButton* option : choice->buttons())
        option->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return frame;
}

QWidget* GeneralOptions::MakeTimesEnd()
{
    auto* frame = new QGroupBox("Times End");
    MakeChoice("optOptionsManTimesEnd", {"AM", "PM"}, gManTimesEndRange)->AddTo(new QHBoxLayout(frame));
    return frame;
}

QWidget* GeneralOptions::MakeHoursStart()
{
    auto* frame = new QGroupBox("Hrs Start");
    auto* row = new QHBoxLayout(frame);
    row->addWidget(mskOptionsManHrsStart);
    optOptionsManHrsStart = MakeChoice("optOptionsManHrsStart", {"AM", "PM"}, gManHoursStartRange);
    optOptionsManHrsStart->AddTo(row);
    row->addStretch();
    row->addWidget(MakeSwitch("chkManHrsDefaultToday", "Default Today", gManHoursDefaultToday));

    mskOptionsManHrsStart->setAccessibleName(frame->title());
    FitWidthTo(mskOptionsManHrsStart, "00:00");
    ShowStartTime();
    // The start time is judged when the box is left, not at each key, because a half-typed time
    // would be refused.
    OnLostFocus(mskOptionsManHrsStart, Handler(&GeneralOptions::mskOptionsManHrsStart_LostFocus));
    return frame;
}

QLayout* GeneralOptions::MakeLastRow()
{
    auto* row = new QHBoxLayout;
    for (QCheckBox* box : {MakeSwitch("chkOptionsAlarm", "Default Alarm On", gAlarmOn),
                           MakeSwitch("chkOptionsMasks", "US Masks", gMasks),
                           MakeSwitch("chkOptionsInTray", "Run in Tray on Timer Start", gInTray)}) {
        row->addWidget(box);
        row->addStretch();
    }
    row->addWidget(new QLabel("VAT"));
    row->addWidget(txtOptionsVAT);
    row->addWidget(new QLabel("%"));

    txtOptionsVAT->setAccessibleName("VAT");
    txtOptionsVAT->setAlignment(Qt::AlignRight);
    FitWidthTo(txtOptionsVAT, "00.000");
    // Connected after the constructor has filled the box, so the first text is not taken for an
    // edit. NoteVAT also runs on leaving the box, because the change handler passes over an empty
    // text, which counts as zero and may differ from the setting.
    connect(txtOptionsVAT, &QLineEdit::textChanged, this, Handler(&GeneralOptions::txtOptionsVAT_Change));
    OnLostFocus(txtOptionsVAT, Handler(&GeneralOptions::NoteVAT));
    return row;
}

// The time may have been stored under another region's separator.
void GeneralOptions::ShowStartTime()
{
    // Accepts one or two digits on each side of any separator and rebuilds them with gTimeSep.
    // With a colon as gTimeSep, "9.5" is shown as " 9:05". Text that does not match leaves the box
    // as it is.
    static const QRegularExpression kTime(R"(^(\d{1,2})\D+(\d{1,2})$)");
    if (const auto time = kTime.match(gManHoursStartTime.trimmed()); time.hasMatch())
        mskOptionsManHrsStart->SetStoredText(time.captured(1).rightJustified(2) + gTimeSep +
                                             time.captured(2).rightJustified(2, u'0'));
}

bool GeneralOptions::CheckStartTime()
{
    // Blank is acceptable because TakeSettings then falls back on the stored time. Any other entry
    // is checked together with the chosen half of the day.
    if (mskOptionsManHrsStart->IsBlank() ||
        mskOptionsManHrsStart->Check(static_cast<Daytime>(optOptionsManHrsStart->Selected())))
        return true;
    emit Refused(mskOptionsManHrsStart);
    return false;
}

void GeneralOptions::mskOptionsManHrsStart_LostFocus()
{
    // A complete time selects PM, whatever was selected before, and moves the focus to that
    // button, where AM can be chosen instead. The focus is moved only while this page is visible,
    // so that the other page does not lose it.
    if (mskOptionsManHrsStart->Complete()) {
        optOptionsManHrsStart->Select(static_cast<int>(Daytime::PM));
        if (isVisible())
            optOptionsManHrsStart->checkedButton()->setFocus();
    }
    // When the user has turned to the other page, the check waits for OK or Apply.
    if ((!isVisible() || CheckStartTime()) &&
        mskOptionsManHrsStart->DisplayedText() != gManHoursStartTime.rightJustified(kTimePlaces))
        emit Changed();
}

void GeneralOptions::txtOptionsVAT_Change()
{
    // The box is empty for a moment when its content is being replaced, so this is no error yet.
    if (txtOptionsVAT->text().isEmpty())
        return;
    const auto percent = ParseNumber(txtOptionsVAT->text());
    if (!percent || !IsVATPercent(*percent)) {
        // A number too large for any amount, such as a pasted 1e20, is a number all the same.
        const bool number = percent || IsTooLargeNumber(txtOptionsVAT->text());
        Tell(Sign::Critical, number ? QString("VAT must be a percentage from 0 to %1.").arg(kMostVATPercent)
                                    : QString("Entry must be numeric."));
        // This setText runs the handler again with the stored percentage. The NoteVAT below then
        // finds no difference, so a refused entry does not count as a change.
        txtOptionsVAT->setText(FormatNumber(gVATPercent));
        txtOptionsVAT->selectAll();
    }
    NoteVAT();
}

void GeneralOptions::NoteVAT()
{
    if (TypedVAT() != gVATPercent)
        emit Changed();
}

Currency GeneralOptions::TypedVAT() const
{
    // ParseNumber gives nothing for an empty box, which is read here as zero.
    return ParseNumber(txtOptionsVAT->text()).value_or(Currency());
}

} // namespace tarn
