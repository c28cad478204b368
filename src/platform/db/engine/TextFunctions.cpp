// Comparing and matching texts without regard to case, straight on their UTF-8 bytes.
#include "platform/db/engine/Functions.h"
#include "platform/db/engine/Storage.h"

#include <array>
#include <bit>

namespace tarn {
namespace {

// Removes the first character from a text and returns it with its case folded.
inline char32_t TakeFolded(std::string_view& text)
{
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (first < 0x80)
        return first >= 'A' && first <= 'Z' ? first + ('a' - 'A') : first;

    const int length = std::countl_one(first);
    char32_t character = first & (0x7f >> length);
    for (int i = 1; i < length && !text.empty(); ++i) {
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character <= QChar::LastValidCodePoint ? QChar::toCaseFolded(character) : character;
}

char32_t WithoutAccent(char32_t character)
{
    static const auto kPlain = [] {
        std::array<char16_t, 0x500> plain{}; // Latin, Greek and Cyrillic
        for (size_t c = 0; c < plain.size(); ++c)
            plain[c] = QString(QChar(static_cast<char16_t>(c)))
                           .normalized(QString::NormalizationForm_D)
                           .front()
                           .unicode();
        // Unicode does not take these apart.
        for (const std::u16string_view pair : {u"øo", u"łl", u"đd", u"ßs", u"æa", u"œo"})
            plain[pair[0]] = pair[1];
        return plain;
    }();
    return character >= 0x80 && character < kPlain.size() ? kPlain[character] : character;
}

// "*" stands for any characters and "?" for one. Only the latest "*" is ever tried again, so no pattern
// takes more than text length times pattern length steps.
bool Matches(std::string_view text, std::string_view pattern)
{
    std::optional<std::string_view> afterStar;
    std::string_view retry;
    while (!text.empty()) {
        if (pattern.starts_with('*')) {
            pattern.remove_prefix(1);
            afterStar = pattern;
            retry = text;
            continue;
        }
        if (!pattern.empty()) {
            const char32_t wanted = TakeFolded(pattern);
            if (TakeFolded(text) == wanted || wanted == '?')
                continue;
        }
        if (!afterStar)
            return false;
        TakeFolded(retry);
        text = retry;
        pattern = *afterStar;
    }
    return pattern.find_first_not_of('*') == pattern.npos;
}

void ToText(const Call& call)
{
    call.Return(Coerce(call.Read(0, static_cast<FieldType>(call.Int(1))), FieldType::Text).ToText());
}

constexpr Function kFunctions[] = {
    {"tarn_like", 2, [](const Call& call) { call.Return(qint64{Matches(call.Text(0), call.Text(1))}); }},
    {"tarn_text", 2, ToText},
};

} // namespace

int CompareTexts(std::string_view one, std::string_view other)
{
    if (one == other)
        return 0;
    int byAccent = 0;
    while (!one.empty() && !other.empty()) {
        const char32_t left = TakeFolded(one);
        const char32_t right = TakeFolded(other);
        if (left == right)
            continue;
        if (WithoutAccent(left) != WithoutAccent(right))
            return WithoutAccent(left) < WithoutAccent(right) ? -1 : 1;
        if (byAccent == 0)
            byAccent = left < right ? -1 : 1;
    }
    return !one.empty() ? 1 : !other.empty() ? -1 : byAccent;
}

std::span<const Function> TextFunctions()
{
    return kFunctions;
}

} // namespace tarn
