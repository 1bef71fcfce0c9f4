#include "qt/QtFonts.h"

#include <cmath>

QStringList GameFontFamilies(GameFace face)
{
    QStringList families;
    switch (face) {
    case GameFace::MsPGothic:
        families = {"IPAPGothic"};
        break;
    case GameFace::MsPMincho:
        families = {"IPAPMincho"};
        break;
    case GameFace::HgSeikaisho:
        // KouzanBrushFont draws every character the windows use; the Aoyagi
        // face has a blank full-width zero, so it only stands in behind it.
        families = {"KouzanBrushFont", "AoyagiKouzanFontT"};
        break;
    case GameFace::HgMaruGothic:
        families = {"MotoyaLMaru"};
        break;
    case GameFace::HgSoeiKakuPop:
        families = {"Reggae One"};
        break;
    }
    families << "IPAexGothic" << "Noto Sans CJK JP";
    return families;
}

QFont GameFont(GameFace face, double points, bool bold, bool italic)
{
    QFont font;
    font.setFamilies(GameFontFamilies(face));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
