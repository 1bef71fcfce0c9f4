/*
 * Loads card and built-in pictures and draws cards, keeping one cache for the process. File
 * pictures are cached by path and by whether the screen wants the "@2x" twin. Drawn backs and
 * faces are cached by what they show and by the same choice. Built-in pictures are decoded on
 * every call. decoded counts successful decodes, so cache hits can be told apart from loads, and
 * ClearPictureCache empties both maps and resets that count.
 */
#include "platform/QtPictures.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

static void InitBuiltInPictures()
{
    // The static's initializer runs once, on the first call, so the resource is registered before
    // any ':' path is read.
    static const bool done = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    (void)done;
}

namespace {

constexpr int kCardWidth = 41;
constexpr int kCardHeight = 60;

struct Cache {
    QHash<QString, QPixmap> pictures; // by path and twin choice
    QHash<QString, QPixmap> drawn;    // stand-ins, by card and ratio
    int decoded = 0;
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

bool WantsTwin(qreal devicePixelRatio)
{
    // A ratio of 1.5 or more takes the twin; 1.25, for example, uses the plain picture.
    return devicePixelRatio >= 1.5;
}

// "dir/name.gif" -> "dir/name@2x.gif"
QString TwinPath(const QString& path)
{
    const int slash = path.lastIndexOf('/');
    const int dot = path.lastIndexOf('.');
    if (dot <= slash)
        return path + "@2x";
    return path.left(dot) + "@2x" + path.mid(dot);
}

QPixmap Decode(const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    // A missing or unreadable file gives a null pixmap and is not counted.
    if (image.isNull())
        return {};
    ++TheCache().decoded;
    return QPixmap::fromImage(image);
}

// The picture, from its twice-size twin where the screen asks for it.
QPixmap DecodeForScreen(const QString& path, qreal devicePixelRatio)
{
    QPixmap pixmap;
    if (WantsTwin(devicePixelRatio)) {
        const QString twinPath = TwinPath(path);
        // File twins are checked for existence first, while resource paths go straight to the
        // reader. The ratio 2 makes the twin lay out at half its pixel size.
        if (twinPath.startsWith(':') || QFileInfo::exists(twinPath)) {
            pixmap = Decode(twinPath);
            if (!pixmap.isNull())
                pixmap.setDevicePixelRatio(2.0);
        }
    }
    // Falls back to the plain picture when the twin is not wanted, is missing or failed to decode.
    if (pixmap.isNull())
        pixmap = Decode(path);
    return pixmap;
}

QPixmap LoadCached(const QString& path, qreal devicePixelRatio)
{
    const QString key = (WantsTwin(devicePixelRatio) ? QStringLiteral("2x|") : QStringLiteral("1x|")) + path;
    Cache& cache = TheCache();
    auto found = cache.pictures.constFind(key);
    if (found != cache.pictures.constEnd())
        return *found;
    const QPixmap pixmap = DecodeForScreen(path, devicePixelRatio);
    // A failed load is cached as a null pixmap too, so the file is not tried again until
    // ClearPictureCache.
    cache.pictures.insert(key, pixmap);
    return pixmap;
}

QPixmap NewCard(qreal ratio)
{
    // With scale 2 the pixmap is 82 by 120 pixels at ratio 2, so drawing still uses 41 by 60 card
    // units.
    const qreal scale = WantsTwin(ratio) ? 2.0 : 1.0;
    QPixmap pixmap(QSize(kCardWidth, kCardHeight) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap LoadPictureFile(const std::string& path, qreal devicePixelRatio)
{
    // An empty path gives a null pixmap without touching the cache.
    if (path.empty())
        return {};
    return LoadCached(QString::fromStdString(path), devicePixelRatio);
}

QPixmap LoadBuiltInPicture(const QString& resourcePath, qreal devicePixelRatio)
{
    // Not kept here: the window that shows a built-in picture keeps it for
    // as long as it lives. Kept for the run, the title's 27 frames alone
    // would hold 3.5 MB after the title has gone; the others are small and
    // decode in a fraction of a millisecond when a window is made again.
    InitBuiltInPictures();
    return DecodeForScreen(resourcePath, devicePixelRatio);
}

QPixmap DrawnCardBack(qreal devicePixelRatio)
{
    const QString key = QStringLiteral("back|%1").arg(WantsTwin(devicePixelRatio));
    Cache& cache = TheCache();
    if (cache.drawn.contains(key))
        return cache.drawn.value(key);

    QPixmap pixmap = NewCard(devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-unit inset keeps the 1-unit outline inside the pixmap.
    const QRectF card(0.5, 0.5, kCardWidth - 1, kCardHeight - 1);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawRoundedRect(card, 3, 3);
    const QRectF inner = card.adjusted(3, 3, -3, -3);
    painter.setBrush(QColor(150, 20, 30));
    painter.setPen(Qt::NoPen);
    painter.drawRect(inner);
    painter.setClipRect(inner);
    painter.setPen(QPen(QColor(225, 180, 80), 1));
    // Lines in both diagonals every 6 units, starting at minus the card height so that every line
    // crossing the clipped inner rectangle is drawn.
    for (int d = -kCardHeight; d < kCardWidth + kCardHeight; d += 6) {
        painter.drawLine(QPointF(d, 0), QPointF(d + kCardHeight, kCardHeight));
        painter.drawLine(QPointF(d, kCardHeight), QPointF(d + kCardHeight, 0));
    }
    painter.end();
    cache.drawn.insert(key, pixmap);
    return pixmap;
}

QPixmap DrawnCardFace(const QString& rank, const QString& suit, bool red, qreal devicePixelRatio)
{
    // One drawn face for each rank, suit, colour and twin choice.
    const QString key = QStringLiteral("face|%1|%2|%3|%4").arg(rank, suit).arg(red).arg(WantsTwin(devicePixelRatio));
    Cache& cache = TheCache();
    if (cache.drawn.contains(key))
        return cache.drawn.value(key);

    QPixmap pixmap = NewCard(devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1), 3, 3);
    painter.setPen(red ? QColor(200, 20, 30) : QColor(20, 20, 20));
    QFont font;
    // Families are tried in order, so the suit sign and rank still draw when the first family is
    // missing.
    font.setFamilies({"DejaVu Sans", "IPAexGothic", "Noto Sans CJK JP"});
    font.setBold(true);
    font.setPixelSize(15);
    painter.setFont(font);
    painter.drawText(QRectF(0, 6, kCardWidth, 22), Qt::AlignCenter, rank);
    font.setPixelSize(20);
    painter.setFont(font);
    painter.drawText(QRectF(0, 28, kCardWidth, 26), Qt::AlignCenter, suit);
    painter.end();
    cache.drawn.insert(key, pixmap);
    return pixmap;
}

void ClearPictureCache()
{
    TheCache() = Cache{};
}

int DecodedPictureCount()
{
    return TheCache().decoded;
}
