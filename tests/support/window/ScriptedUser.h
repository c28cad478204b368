// The user's side of every message, question and dialog. A test says beforehand, in order, what will come
// up; anything else that comes up fails the test, and so does whatever never came.
#pragma once

#include "platform/controls/Prompts.h"

#include <QObject>

#include <deque>
#include <functional>

namespace tarn {

class ScriptedUser : public QObject, public Prompter {
public:
    ScriptedUser();
    ~ScriptedUser() override;

    // The texts must match whole.
    void Reads(const QString& message);
    // What happens meanwhile, such as another workstation ending its work, is done before the answer.
    void Answers(const QString& question, Answer answer, std::function<void()> meanwhile = {});
    void Enters(const QString& prompt, const QString& text);
    void Picks(const QString& file);
    // The notice of a logged error, with No to its two questions. The test then takes the log.
    void ReadsErrorNotice();
    static QString ErrorNotice();
    // The start's offer for a data file that cannot be used, of which the reason names the file.
    static QString OfferOfAnother(const QString& reason);
    static QString OfferOfRepair(const QString& reason);
    // No to the start's offers for a data file that cannot be used, and to the repair where it is damaged.
    void LeavesDataFile(const QString& reason, bool damaged = false);
    // What a job says of the data file when another workstation holds it, when it may only be read, and when
    // it is damaged.
    static QString DataFileLocked();
    static QString DataFileReadOnly();
    static QString DataFileDamaged();
    // The steps run once the modal dialog of that name is up, and must close it. What comes up inside them is
    // announced inside them.
    void WorksIn(const QString& dialog, std::function<void()> steps);

    // Of the box that came up last.
    Message last{};
    Answer lastPreselected = Answer::Yes;
    QString lastProposal;
    FileRequest lastRequest;

    void Tell(const Message& message) override;
    bool Ask(const Message& question, Answer preselected) override;
    QString Input(const Message& prompt, const QString& proposal) override;
    QString ChooseFile(const FileRequest& request) override;

private:
    enum class Kind { Message, Question, Input, File, Dialog };
    struct Step {
        Kind kind;
        QString text;
        QString reply;
        std::function<void()> work;
    };

    bool eventFilter(QObject* receiver, QEvent* event) override;
    Step Take(Kind kind, const QString& text);
    void WorkIn(QWidget* dialog);
    void ExpectNothingLeft();

    std::deque<Step> mSteps;
};

} // namespace tarn
