// The Alarms tab's controls: where they stand and what they call.
#include "alarms/AlarmsPage.h"
#include "alarms/RecurrenceFrame.h"
#include "alarms/TimeStepper.h"
#include "alarms/frmAlarm.h"
#include "core/libTarnwick.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/Events.h"
#include "platform/controls/Focus.h"
#include "platform/controls/KeyedList.h"
#include "platform/controls/OptionGroup.h"
#include "ui/shared/Widgets.h"

namespace tarn {
namespace {

constexpr int kPictureSize = 32;
// Time and Sound each ask for half of the grid's columns.
constexpr int kHalf = FieldGrid::kColumns / 2;

} // namespace

// Members are built in the order of the header, which puts dtaAlarms before mMonitor, whose
// constructor takes a reference to it. The four quick times stand in the order of QuickTime,
// because a button's index is cast to it. The page starts without a selected alarm, hence the
// disabled spinners and switch; lstAlarms_Click enables them.
AlarmsPage::AlarmsPage(Shell& shell)
    : Page(shell),
      dtaAlarms(new DataControl("dtaAlarms", this)),
      txtAlarmEmployee(MakeDisplayBox("txtAlarmEmployee")),
      lstAlarms(Make<ListBox>("lstAlarms")),
      frameAlarmsWhen(MakeFrame("frameAlarmsWhen", "When")),
      optAlarmWhen(new OptionGroup("optAlarmWhen",
                                   {"in 10 minutes", "in a half hour", "in 1 hour", "at the hour"}, this)),
      frameAlarmsRecurrence(new RecurrenceFrame),
      mTime(new TimeStepper),
      txtAlarmSound(Make<QLineEdit>("txtAlarmSound")),
      sscmdAlarmSet(MakePictureButton("sscmdAlarmSet", "alarm", "Toggle Alarm", kPictureSize)),
      sscmdAlarmSound(MakePictureButton("sscmdAlarmSound", "folder", "Select Alarm Sound", kPictureSize)),
      sscmdAlarmSoundTest(
          MakePictureButton("sscmdAlarmSoundTest", "play-sound", "Test Alarm Sound", kPictureSize)),
      mMonitor(std::make_unique<frmAlarm>(*dtaAlarms))
{
    SetBold(txtAlarmEmployee);
    lstAlarms->setAccessibleName("Alarms");
    // ShowSwitch runs when the monitor emits Switched, which it has not done yet, so the picture
    // for the off state is set here.
    sscmdAlarmSet->setIcon(QIcon(ShippedFile("Lightoff.ico")));
    Arrange();
    // This also gives IsPending its first answer, as it reads the frame's hidden state.
    frameAlarmsWhen->hide();
    mTime->EnableSpinners(false);
    sscmdAlarmSet->setEnabled(false);

    ConnectList();
    ConnectButtons();
}

// Defined here, where frmAlarm is a complete type; the header merely declares it, and unique_ptr
// needs the full type to delete the monitor.
AlarmsPage::~AlarmsPage() = default;

void AlarmsPage::Arrange()
{
    optAlarmWhen->AddTo(new QVBoxLayout(frameAlarmsWhen));

    auto* employee = new FieldGrid;
    employee->Add("Employee", txtAlarmEmployee);

    // The quick times take the list's place, and neither may push the other half aside.
    auto* middle = new QHBoxLayout;
    // SetPending shows either the list or the quick times, so two of the three are shown at a
    // time. With equal stretch and ignored width hints, each of them gets half of the row.
    for (QWidget* half : std::initializer_list<QWidget*>{lstAlarms, frameAlarmsWhen, frameAlarmsRecurrence}) {
        half->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        middle->addWidget(half, 1);
    }

    auto* fields = new FieldGrid;
    fields->Add("Time", mTime, kHalf);
    fields->Add("Sound", txtAlarmSound, kHalf);
    mTime->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* buttons = new QGridLayout;
    buttons->addWidget(sscmdAlarmSet, 0, 0, Qt::AlignLeft);
    auto* soundButtons = new QHBoxLayout;
    buttons->addLayout(soundButtons, 0, 1);
    soundButtons->addWidget(sscmdAlarmSound);
    soundButtons->addStretch();
    soundButtons->addWidget(sscmdAlarmSoundTest);
    buttons->setColumnStretch(0, 1);
    buttons->setColumnStretch(1, 1);

    QGroupBox* frameAlarms = MakeFrame("frameAlarms", "Alarms");
    auto* column = new QVBoxLayout(frameAlarms);
    column->addLayout(employee);
    column->addSpacing(fontMetrics().height() / 2);
    column->addLayout(middle, 1);
    column->addSpacing(fontMetrics().height() / 2);
    column->addLayout(fields);
    column->addLayout(buttons);
    (new QVBoxLayout(this))->addWidget(frameAlarms);
}

void AlarmsPage::ConnectList()
{
    connect(dtaAlarms, &DataControl::Reposition, this, Handler(&AlarmsPage::dtaAlarms_Reposition));
    // The monitor deletes a Just Today alarm on its own, so the list has to be told.
    connect(mMonitor.get(), &frmAlarm::AlarmDeleted, this, Handler(&AlarmsPage::RequeryAlarms));
    connect(lstAlarms, &ListBox::Click, this, Handler(&AlarmsPage::lstAlarms_Click));
    OnContextMenu(lstAlarms, Handler(&AlarmsPage::lstAlarms_MouseDown));
    // Given as a function, since the number of alarms changes while the page lives.
    SetHint(lstAlarms, [this] {
        return lstAlarms->Count() > 0 ? QString("Right click to edit Alarm description") : QString();
    });

    for (QAbstractButton* option : optAlarmWhen->buttons()) {
        // The press is watched, not a change of choice, so pressing the chosen option again
        // reckons its time anew from the present clock.
        OnEvent(option, QEvent::MouseButtonPress, Handler([this, option](QEvent&) {
                    optAlarmWhen_MouseDown(optAlarmWhen->id(option));
                    return false;
                }));
    }
}

void AlarmsPage::ConnectButtons()
{
    // ShowSwitch throws when a picture file is missing, and an exception must not pass through
    // Qt's signal delivery. Trap is given the name of the monitor's form here, not of this page.
    connect(mMonitor.get(), &frmAlarm::Switched, this,
            [this] { Trap("frmAlarm", [this] { ShowSwitch(); }); });
    connect(sscmdAlarmSet, &QPushButton::clicked, this, Handler(&AlarmsPage::sscmdAlarmSet_Click));
    connect(sscmdAlarmSound, &QPushButton::clicked, this, Handler(&AlarmsPage::sscmdAlarmSound_Click));
    // Plays the path that stands in the editor, whether or not it has been saved.
    connect(sscmdAlarmSoundTest, &QPushButton::clicked, this,
            Handler([this] { PlayAlarmSound(txtAlarmSound->text()); }));
    OnLostFocus(txtAlarmSound, Handler([this] { txtAlarmSound->setCursorPosition(0); }));
    for (QPushButton* button : {sscmdAlarmSet, sscmdAlarmSound, sscmdAlarmSoundTest})
        SetHint(button, button->toolTip());
}

void AlarmsPage::ServeStatusPanel(QWidget* panel)
{
    // Both handlers look at the list when the mouse acts, not when they are connected. The menu
    // also stays away while a new alarm is pending, as MaySwitch is false then.
    OnHover(panel, Handler([this](bool over) {
                if (lstAlarms->Count() > 0)
                    mShell.MousePrompt(over ? "Right click to toggle alarm" : "");
            }));
    OnContextMenu(panel, Handler([this] {
                      if (MaySwitch())
                          mShell.ShowPopup(Popup::Alarm);
                  }));
}

} // namespace tarn
