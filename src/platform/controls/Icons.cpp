/*
 * Draws icons from the SVG files among the program's resources, at the pixel size asked for and
 * inked in the palette's button text colour. Icon() wraps an engine that holds only a name;
 * paint() goes through pixmap(), which looks in QPixmapCache and calls Draw() on a miss. Because
 * the key includes the ink, a changed palette leads to new pictures without the cache being
 * cleared.
 */
#include "platform/controls/Icons.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace tarn {
namespace {

class PaletteIconEngine : public QIconEngine {
public:
    explicit PaletteIconEngine(QString name) : mName(std::move(name)) {}

    QIconEngine* clone() const override { return new PaletteIconEngine(mName); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Asks in device pixels: a 16x16 rectangle on a screen of ratio 2 gets a 32x32 picture,
        // drawn back into 16x16.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatioF(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QString ink = QApplication::palette().color(QPalette::Active, QPalette::ButtonText).name();
        const bool faded = mode == QIcon::Disabled;
        const QString key = QString("tarn/%1/%2x%3/%4/%5")
                                .arg(mName)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(ink)
                                .arg(faded);
        QPixmap picture;
        if (!size.isEmpty() && !QPixmapCache::find(key, &picture)) {
            picture = Draw(size, ink, faded);
            QPixmapCache::insert(key, picture);
        }
        return picture;
    }

private:
    QPixmap Draw(QSize size, const QString& ink, bool faded) const
    {
        QPixmap picture(size);
        // A new pixmap holds undefined pixels. Cleared first, it is also a valid blank result when
        // the file cannot be opened.
        picture.fill(Qt::transparent);
        QFile file(":/icons/" + mName + ".svg");
        if (!file.open(QIODevice::ReadOnly))
            return picture;

        QPainter painter(&picture);
        QSvgRenderer(file.readAll().replace("currentColor", ink.toLatin1())).render(&painter);
        if (faded) {
            QColor faint(ink);
            faint.setAlphaF(0.3F);
            // SourceIn lays the faint ink only where the icon has already been drawn; a plain fill
            // would tint the whole square.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(picture.rect(), faint);
        }
        return picture;
    }

    QString mName;
};

} // namespace

QIcon Icon(const QString& name)
{
    return QIcon(new PaletteIconEngine(name));
}

} // namespace tarn
