#include "platform/report/Typeface.h"

#include <QPainter>

namespace tarn::report {
namespace {

// One large, unhinted font is scaled to every size, so that no device's pixels round the widths.
constexpr int kDesignSize = 100;

QFont MakeFont(bool bold)
{
    QFont font(QStringList{"Liberation Sans", "Nimbus Sans", "Arial", "Helvetica"});
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    font.setPixelSize(kDesignSize);
    font.setBold(bold);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Any letter spacing turns ligatures off, which would spoil searching and copying in a PDF.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    return font;
}

} // namespace

const Typeface& Typeface::Of(bool bold)
{
    // Never destroyed: a font must not be released after the application object.
    static const Typeface* const faces[] = {new Typeface(false), new Typeface(true)};
    return *faces[bold];
}

Typeface::Typeface(bool bold) : mFont(MakeFont(bold)), mMetrics(mFont), mAdvances(0x10000, -1) {}

double Typeface::Advance(QChar letter) const
{
    float& advance = mAdvances[letter.unicode()];
    if (advance >= 0)
        return advance;
    if (letter.isSurrogate())
        advance =
            letter.isHighSurrogate() ? 1.25F : 0; // room for the widest, and never a break between the two
    else
        advance =
            static_cast<float>(mMetrics.horizontalAdvance(letter == u'\t' ? u' ' : letter) / kDesignSize);
    return advance;
}

double Typeface::Width(QStringView text, double size) const
{
    double width = 0;
    for (const QChar letter : text)
        width += Advance(letter);
    return width * size;
}

qsizetype Typeface::LineLength(QStringView text, double room) const
{
    qsizetype lastBreak = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' || text[i] == u'\r')
            return i;
        if (text[i] == u' ' || text[i] == u'\t')
            lastBreak = i;
        const double advance = Advance(text[i]);
        room -= advance;
        if (room < 0 && advance > 0 && i > 0)
            return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

std::vector<QStringView> Typeface::Wrap(QStringView text, double size, double width) const
{
    std::vector<QStringView> lines;
    for (text = text.trimmed(); !text.isEmpty();) {
        const qsizetype length = LineLength(text, width / size);
        lines.push_back(text.first(length).trimmed());
        text = text.sliced(length).trimmed();
    }
    return lines;
}

void Typeface::Draw(QPainter& painter, const QString& text, double size, QPointF anchor,
                    double alignment) const
{
    const QString shown = QString(text).replace(u'\t', u' ');
    const QTransform page = painter.transform();
    painter.translate(anchor);
    painter.scale(size / kDesignSize, size / kDesignSize);
    painter.setFont(mFont);
    painter.drawText(QPointF(-alignment * mMetrics.horizontalAdvance(shown), 0), shown);
    painter.setTransform(page);
}

} // namespace tarn::report
