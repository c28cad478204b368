/*
 * Reduces text to a single line and applies that to the program's line edits. One event filter on
 * the application hands them a shared validator, which rewrites the input through OneLine().
 */
#include "platform/controls/OneLine.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

namespace tarn {
namespace {

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;

bool IsLineBreak(char32_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// Line feeds and tabs are both control characters, so a caller must test IsLineBreak() first, or
// line feeds would vanish instead of becoming blanks.
bool IsDropped(char32_t c)
{
    const auto category = QChar::category(c);
    return (category == QChar::Other_Control || category == QChar::Other_Format) &&
           c != kZeroWidthNonJoiner && c != kZeroWidthJoiner;
}

class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
    {
        if (QString kept = OneLine(input); kept != input) {
            // The caret moves back by what was dropped before it: in "a\tb" with the caret at 3,
            // the text becomes "ab" and the caret 2.
            position = static_cast<int>(OneLine(input.left(position)).size());
            input = std::move(kept);
        }
        // Input is cleaned and never refused, so a paste that contains a tab still goes in.
        return Acceptable;
    }
};

// Gives each line edit the validator just before it is first shown.
class OneLineKeeper : public QObject {
public:
    explicit OneLineKeeper(QObject* parent) : QObject(parent), mValidator(new OneLineValidator(this)) {}

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto* box = qobject_cast<QLineEdit*>(receiver); box && !box->validator())
                box->setValidator(mValidator);
        }
        return false;
    }

private:
    OneLineValidator* mValidator;
};

} // namespace

QString OneLine(const QString& text)
{
    QString result;
    result.reserve(text.size());
    // Whole code points, since half of a surrogate pair would not show the character's category.
    const QList<uint> characters = text.toUcs4();
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const auto c = static_cast<char32_t>(characters[i]);
        if (IsLineBreak(c)) {
            // A CR LF pair is one break.
            if (c == u'\r' && i + 1 < characters.size() && characters[i + 1] == u'\n')
                ++i;
            result += u' ';
        } else if (!IsDropped(c)) {
            result += QStringView(QChar::fromUcs4(c));
        }
    }
    return result;
}

void KeepBoxesOnOneLine()
{
    // Becomes null when the application deletes the keeper, so a later application object would
    // get a new one.
    static QPointer<OneLineKeeper> keeper;
    if (keeper)
        return;
    keeper = new OneLineKeeper(qApp);
    qApp->installEventFilter(keeper);
}

} // namespace tarn
