#pragma once
// Pictures: LoadPictureFile decodes each file once and keeps it, so a deal
// does not decode the back 52 times. On a high-density screen (device pixel
// ratio 1.5 or more) a picture with a twice-size twin beside it
// ("name@2x.gif") is shown from the twin at the same size on screen.
//
// A picture that is missing or unreadable never leaves a card invisible: a
// card back is drawn instead, and a card face is drawn with its rank and suit
// as text.

#include <QPixmap>
#include <QString>

#include <string>

// The picture at path, or a null pixmap when it cannot be read. The result's
// device pixel ratio is set, so it paints at the size of the 1x picture.
QPixmap LoadPictureFile(const std::string& path, qreal devicePixelRatio);

// A picture built into the program (":/assets/..."), with its @2x twin where
// the screen asks for it.
QPixmap LoadBuiltInPicture(const QString& resourcePath, qreal devicePixelRatio);

// Drawn stand-ins, 41 x 60 on screen: a back, and a face with its rank
// ("A", "10", "K") and its suit's symbol in red or black.
QPixmap DrawnCardBack(qreal devicePixelRatio);
QPixmap DrawnCardFace(const QString& rank, const QString& suit, bool red, qreal devicePixelRatio);

// Forgets every decoded picture (for tests that change files on disk).
void ClearPictureCache();
// How many files have been decoded since the start or the last clear.
int DecodedPictureCount();
