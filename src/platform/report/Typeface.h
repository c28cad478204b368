// Measures, wraps and draws text in points, alike on every screen and printer.
#pragma once

#include <QFontMetricsF>

#include <vector>

class QPainter;

namespace tarn::report {

// Widths are remembered letter by letter: a text layout for each row would take a long report minutes.
class Typeface {
public:
    static const Typeface& Of(bool bold);

    double Width(QStringView text, double size) const;
    // Breaks at line ends and between words, and within a word that is too long. Blank lines are dropped.
    std::vector<QStringView> Wrap(QStringView text, double size, double width) const;
    // `anchor` is the point of the baseline that lies `alignment` (0 to 1) of the way along the text.
    void Draw(QPainter& painter, const QString& text, double size, QPointF anchor, double alignment) const;

private:
    explicit Typeface(bool bold);

    double Advance(QChar letter) const; // at size 1
    qsizetype LineLength(QStringView text, double room) const;

    QFont mFont;
    QFontMetricsF mMetrics;
    mutable std::vector<float> mAdvances; // by UTF-16 code; negative until measured
};

} // namespace tarn::report
