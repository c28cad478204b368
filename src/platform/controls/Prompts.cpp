/*
 * Puts messages, questions, text input and file choices to the user through a replaceable
 * Prompter. The free functions call ThePrompter(), which is the one given to SetPrompter() or else
 * the built-in boxes; Tell, Ask and InputBox first fill in a missing title. The built-in boxes
 * take their parent from PromptParent() and run in ShowModal(), so each call blocks until the user
 * is done.
 */
#include "platform/controls/Prompts.h"

#include "platform/controls/Events.h"
#include "platform/controls/Modal.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>

#include <array>

namespace tarn {
namespace {

// Esc and the close box would count as No, which drops the edit or the timing that the question is about.
void InsistOnAnswer(QMessageBox& box)
{
    OnKeyDown(&box, [](const QKeyEvent& key) { return key.matches(QKeySequence::Cancel); });
    OnEvent(&box, QEvent::Close, [&box](QEvent& close) {
        // clickedButton() is null until a button is pressed, so the box closes only once there is
        // an answer.
        close.setAccepted(box.clickedButton() != nullptr);
        return !close.isAccepted();
    });
}

// A box is only as wide as its text, and a short one such as "2.50" would leave no room for the title.
void MakeRoomForTitle(QMessageBox& box)
{
    constexpr int kTitleButtonsInCharacters = 22;
    const QFontMetrics metrics = box.fontMetrics();
    // A title 60 pixels wide with characters averaging 7 gives 60 + 7 * 22 = 214 pixels.
    const int width =
        metrics.horizontalAdvance(box.windowTitle()) + metrics.averageCharWidth() * kTitleButtonsInCharacters;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        // A spacer without height, across all columns of the last row, forces the width and adds
        // no visible line. The last column then takes the extra width.
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), grid->rowCount() - 1, 0, 1, -1);
        grid->setColumnStretch(grid->columnCount() - 1, 1);
    }
}

class BoxPrompter : public Prompter {
public:
    void Tell(const Message& message) override { Show(message, QMessageBox::Ok, QMessageBox::Ok); }

    bool Ask(const Message& question, Answer preselected) override
    {
        return Show(question, QMessageBox::Yes | QMessageBox::No,
                    preselected == Answer::Yes ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
    }

    QString Input(const Message& prompt, const QString& proposal) override
    {
        constexpr int kWidthInCharacters = 55;
        QInputDialog box(PromptParent());
        box.setWindowTitle(prompt.title);
        box.setLabelText(prompt.text);
        box.setTextValue(proposal);
        box.resize(box.fontMetrics().averageCharWidth() * kWidthInCharacters, box.sizeHint().height());
        // Fixed, as the other dialogs are, once its layout has had its say: a box that can be resized gets a
        // resize bar from some desktops, which looks like a strip of another window below it.
        OnEvent(&box, QEvent::Show, [&box](QEvent& /*show*/) {
            // The layout's own constraint would go on setting the size limits, so it is lifted
            // before the size is fixed.
            box.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
            box.setFixedSize(box.size());
            return false;
        });
        // Cancel and an accepted empty text both come back empty, so a caller that tests isEmpty()
        // cannot tell them apart.
        return ShowModal(box) == QDialog::Accepted ? box.textValue() : QString();
    }

    QString ChooseFile(const FileRequest& request) override
    {
        QFileDialog box(PromptParent(), request.title, request.start, request.filter);
        box.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        box.setAcceptMode(request.mustExist ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        // The name of an existing file is returned without a question, also when saving.
        box.setOption(QFileDialog::DontConfirmOverwrite);
        return ShowModal(box) == QDialog::Accepted ? box.selectedFiles().value(0) : QString();
    }

private:
    static int Show(const Message& message, QMessageBox::StandardButtons buttons,
                    QMessageBox::StandardButton preselected)
    {
        // The sign's number is the index, so the order here must match that of Sign; at() throws
        // for a number beyond the table.
        constexpr std::array kIcons = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Question,
                                       QMessageBox::Warning, QMessageBox::Critical};
        QMessageBox box(kIcons.at(static_cast<size_t>(message.sign)), message.title, {}, buttons,
                        PromptParent());
        // Keeps a "<" in a message from being read as markup.
        box.setTextFormat(Qt::PlainText);
        // CR LF pairs go first: replacing single CRs before them would turn one line break into
        // two.
        box.setText(QString(message.text).replace("\r\n", "\n").replace(u'\r', u'\n'));
        box.setDefaultButton(preselected);
        MakeRoomForTitle(box);
        // With No preselected, Esc may stand for No, so only a question that leans towards Yes
        // insists.
        if (preselected == QMessageBox::Yes)
            InsistOnAnswer(box);
        return ShowModal(box);
    }
};

// Not owned: a prompter set here must outlive its use or be replaced by null, which brings back
// the built-in boxes.
Prompter* gPrompter = nullptr;
// Becomes null by itself when the window is destroyed.
QPointer<QWidget> gOwner;

Prompter& ThePrompter()
{
    static BoxPrompter boxes;
    return gPrompter ? *gPrompter : boxes;
}

QString TitleOr(const QString& title)
{
    return title.isEmpty() ? QApplication::applicationName() : title;
}

} // namespace

void Tell(Sign sign, const QString& text, const QString& title)
{
    ThePrompter().Tell({sign, text, TitleOr(title)});
}

bool Ask(Sign sign, const QString& text, Answer preselected, const QString& title)
{
    return ThePrompter().Ask({sign, text, TitleOr(title)}, preselected);
}

QString InputBox(const QString& prompt, const QString& title, const QString& proposal)
{
    return ThePrompter().Input({Sign::None, prompt, TitleOr(title)}, proposal);
}

QString ChooseFile(const FileRequest& request)
{
    return ThePrompter().ChooseFile(request);
}

void SetPromptOwner(QWidget* window)
{
    gOwner = window;
}

QWidget* PromptParent()
{
    // A dialog that is already open comes first, so that a prompt raised from it lies above it and
    // not behind.
    if (QWidget* dialog = QApplication::activeModalWidget())
        return dialog;
    // A hidden or minimized owner gives no parent, and ShowModal() then makes the prompt modal for
    // the whole application.
    return gOwner && gOwner->isVisible() && !gOwner->isMinimized() ? gOwner.data() : nullptr;
}

void SetPrompter(Prompter* prompter)
{
    gPrompter = prompter;
}

} // namespace tarn
