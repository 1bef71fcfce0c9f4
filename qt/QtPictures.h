#pragma once
// Pictures: LoadPictureFile decodes a file at the size it is drawn, a card
// cell (41 x 60 on screen), and keeps it, so a deal does not decode the back
// 52 times. What is kept is bounded (kPictureCacheBytes): the pictures used
// least recently make room for new ones. On a high-density screen (device
// pixel ratio 1.5 or more) a picture with a twice-size twin beside it
// ("name@2x.gif") is shown from the twin at the same size on screen.
//
// A picture no larger than a cell is shown exactly as it is, pixel for
// pixel. A larger one is decoded scaled down to fit the cell, keeping its
// shape, at twice the cell's pixels on a high-density screen, but never at
// more pixels than the file holds: so a huge picture costs no more memory
// than a card.
//
// The work is bounded as well as the memory: a picture's size is read from
// its header before it is decoded, and a picture of more than
// kMaxPicturePixels (5000 x 5000), which would take seconds to decode even
// to a card's size, is not decoded: its card is drawn, as a missing one is.
//
// Only a regular file is opened, and without waiting: a FIFO, a device or a
// folder where a picture should be is a missing picture. A picture that is
// missing or unreadable never leaves a card invisible: a card back is drawn
// instead, and a card face is drawn with its rank and suit as text.
//
// Paths are the bytes the file system gives, whatever their encoding: they
// reach the system as they are, never through a QString.

#include <QPixmap>
#include <QString>

#include <cstddef>
#include <string>

// The bound on the decoded pictures kept for the run, in bytes: the faces of
// both games and every back of the card sets at twice a cell's pixels.
constexpr std::size_t kPictureCacheBytes = 8 * 1024 * 1024;

// The most pixels a picture file may have to be decoded: some 2500 times
// what a card cell holds at twice its size, about half a second of
// decoding.
constexpr qint64 kMaxPicturePixels = 5000LL * 5000LL;

// The size of a card cell on screen, which every picture file is drawn in.
constexpr int kCardPictureWidth = 41;
constexpr int kCardPictureHeight = 60;

// The picture at path, or a null pixmap when it cannot be read. The result's
// device pixel ratio is set, so it paints at its size on screen, within a
// card cell.
QPixmap LoadPictureFile(const std::string& path, qreal devicePixelRatio);

// A picture built into the program (":/assets/..."), with its @2x twin where
// the screen asks for it, at its own size. A picture that carries words is
// shown in the language of the windows (QtInterfaceLanguage):
// ":/assets/x.gif" from ":/assets/<language>/x.gif" where that is built in.
QPixmap LoadBuiltInPicture(const QString& resourcePath, qreal devicePixelRatio);

// Drawn stand-ins, 41 x 60 on screen: a back, and a face with its rank
// ("A", "10", "K") and its suit's symbol in red or black.
QPixmap DrawnCardBack(qreal devicePixelRatio);
QPixmap DrawnCardFace(const QString& rank, const QString& suit, bool red, qreal devicePixelRatio);

// Forgets every decoded picture (for tests that change files on disk).
void ClearPictureCache();
// How many files have been decoded since the start or the last clear.
int DecodedPictureCount();
// The bytes of the decoded pictures kept now.
std::size_t CachedPictureBytes();
