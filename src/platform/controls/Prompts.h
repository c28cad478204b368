// Message boxes, input boxes and file dialogs. Tests put scripted answers in the user's place.
#pragma once

#include <QString>

class QWidget;

namespace tarn {

enum class Sign { None, Information, Question, Warning, Critical };
enum class Answer { Yes, No };

// Texts are plain; a carriage return breaks the line. Without a title a box shows the application's name.
void Tell(Sign sign, const QString& text, const QString& title = {});
// With Yes preselected, the question cannot be dismissed without an answer.
bool Ask(Sign sign, const QString& text, Answer preselected = Answer::Yes, const QString& title = {});
// Empty after Cancel.
QString InputBox(const QString& prompt, const QString& title, const QString& proposal = {});

struct FileRequest {
    QString title;
    QString filter;
    QString start; // a folder or a file
    bool mustExist = true;
};

// Empty after Cancel. It never asks whether to replace a file, nor changes the current folder.
QString ChooseFile(const FileRequest& request);

// The window that prompts stand over while no dialog is open.
void SetPromptOwner(QWidget* window);
QWidget* PromptParent();

struct Message {
    Sign sign;
    QString text;
    QString title;
};

class Prompter {
public:
    virtual ~Prompter() = default;

    virtual void Tell(const Message& message) = 0;
    virtual bool Ask(const Message& question, Answer preselected) = 0;
    virtual QString Input(const Message& prompt, const QString& proposal) = 0;
    virtual QString ChooseFile(const FileRequest& request) = 0;
};

// Null brings the real boxes back.
void SetPrompter(Prompter* prompter);

} // namespace tarn
