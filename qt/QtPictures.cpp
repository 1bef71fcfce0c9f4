#include "qt/QtPictures.h"

#include "platform/AtomicFile.h"
#include "qt/QtInterfaceLanguage.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <unistd.h>

static void InitBuiltInPictures()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    (void)done;
}

namespace {

constexpr int kCardWidth = kCardPictureWidth;
constexpr int kCardHeight = kCardPictureHeight;

struct Cache {
    // Decoded picture files, by screen density and path; each costs its
    // bytes, and those used least recently go first.
    QCache<QByteArray, QPixmap> pictures{static_cast<qsizetype>(kPictureCacheBytes)};
    QHash<QString, QPixmap> drawn; // stand-ins, by card and ratio: at most 106
    int decoded = 0;
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

bool WantsTwin(qreal devicePixelRatio)
{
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

std::string TwinPath(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot <= slash))
        return path + "@2x";
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

// A built-in picture, as it is.
QPixmap DecodeBuiltIn(const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return QPixmap::fromImage(image);
}

// How a picture of this size is kept: its pixels and their ratio. A
// picture that fits in the cell (at the ratio its pixels are meant for,
// fileRatio: 2 for a twin) is kept as it is; a larger one is fitted into the
// cell, keeping its shape, at the screen's pixels per point (screenScale)
// but never at more pixels than it has.
struct KeptSize {
    QSize pixels;
    qreal ratio = 1.0;
    bool scaled = false;
};

KeptSize SizeToKeep(QSize size, qreal fileRatio, qreal screenScale)
{
    const QSizeF cell(kCardWidth, kCardHeight);
    if (size.width() <= cell.width() * fileRatio && size.height() <= cell.height() * fileRatio)
        return {size, fileRatio, false};
    const QSizeF shown = QSizeF(size).scaled(cell, Qt::KeepAspectRatio);
    const QSize pixels = (shown * screenScale).toSize().boundedTo(size).expandedTo(QSize(1, 1));
    // The ratio of the side that fills the cell: the other side, rounded to
    // whole pixels, stays within the cell.
    const bool fillsWidth = shown.width() / cell.width() >= shown.height() / cell.height();
    return {pixels, fillsWidth ? pixels.width() / shown.width() : pixels.height() / shown.height(), true};
}

// The picture file at path, drawn in a card cell: decoded at the size kept,
// so that a huge picture never lies in memory whole but for the moment of
// its decoding.
QPixmap DecodeFile(const std::string& path, qreal fileRatio, qreal screenScale)
{
    const int fd = OpenRegularFileForReading(path);
    if (fd < 0)
        return {};
    QFile file;
    // The name only tells the reader which format to try first, by its
    // suffix; the file is read through the descriptor, and the reader looks
    // at the content when the suffix is wrong.
    file.setFileName(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(fd);
        return {};
    }
    QImageReader reader(&file);
    // The size from the picture's header, before anything is decoded: the
    // readers visit every pixel of the file even to decode it small, so a
    // picture of more pixels than kMaxPicturePixels, or of a size that
    // cannot be told, is not decoded at all and its card is drawn.
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxPicturePixels)
        return {};
    const KeptSize kept = SizeToKeep(size, fileRatio, screenScale);
    if (kept.scaled)
        reader.setScaledSize(kept.pixels);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    ++TheCache().decoded;
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(kept.ratio);
    return pixmap;
}

// The picture file, from its twice-size twin where the screen asks for it.
QPixmap DecodeFileForScreen(const std::string& path, qreal devicePixelRatio)
{
    if (WantsTwin(devicePixelRatio)) {
        const QPixmap twin = DecodeFile(TwinPath(path), 2.0, 2.0);
        if (!twin.isNull())
            return twin;
    }
    return DecodeFile(path, 1.0, WantsTwin(devicePixelRatio) ? 2.0 : 1.0);
}

QPixmap NewCard(qreal ratio)
{
    const qreal scale = WantsTwin(ratio) ? 2.0 : 1.0;
    QPixmap pixmap(QSize(kCardWidth, kCardHeight) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap LoadPictureFile(const std::string& path, qreal devicePixelRatio)
{
    if (path.empty())
        return {};
    const QByteArray key
        = (WantsTwin(devicePixelRatio) ? QByteArrayLiteral("2x|") : QByteArrayLiteral("1x|")) + QByteArray::fromStdString(path);
    Cache& cache = TheCache();
    if (const QPixmap* found = cache.pictures.object(key))
        return *found;
    const QPixmap pixmap = DecodeFileForScreen(path, devicePixelRatio);
    // A missing picture is kept too, at a small cost, so that a deal does not
    // look for it 52 times.
    const qsizetype cost = std::max<qsizetype>(64, qsizetype(pixmap.width()) * pixmap.height() * pixmap.depth() / 8);
    cache.pictures.insert(key, new QPixmap(pixmap), cost);
    return pixmap;
}

QPixmap LoadBuiltInPicture(const QString& resourcePath, qreal devicePixelRatio)
{
    // Not kept here: the window that shows a built-in picture keeps it for
    // as long as it lives. Kept for the run, the title's 27 frames alone
    // would hold 3.5 MB after the title has gone; the others are small and
    // decode in a fraction of a millisecond when a window is made again.
    InitBuiltInPictures();
    // A picture that carries words, drawn again in the run's language.
    const QString assets = QStringLiteral(":/assets/");
    if (!InterfaceIsJapanese() && resourcePath.startsWith(assets)) {
        const QString translated = assets + InterfaceLanguage() + QLatin1Char('/') + resourcePath.mid(assets.size());
        if (QFile::exists(translated))
            return LoadBuiltInPicture(translated, devicePixelRatio);
    }
    if (WantsTwin(devicePixelRatio)) {
        QPixmap twin = DecodeBuiltIn(TwinPath(resourcePath));
        if (!twin.isNull()) {
            twin.setDevicePixelRatio(2.0);
            return twin;
        }
    }
    return DecodeBuiltIn(resourcePath);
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
    Cache& cache = TheCache();
    cache.pictures.clear();
    cache.drawn.clear();
    cache.decoded = 0;
}

int DecodedPictureCount()
{
    return TheCache().decoded;
}

std::size_t CachedPictureBytes()
{
    return static_cast<std::size_t>(TheCache().pictures.totalCost());
}
