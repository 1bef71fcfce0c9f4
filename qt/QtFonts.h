#pragma once
// The game's fonts. The windows name Windows fonts; each is mapped to a
// Debian font of the same style, with fallbacks that always hold Japanese
// glyphs, so no text ever shows as boxes:
//
//   ＭＳ Ｐゴシック   -> IPAPGothic              (fonts-ipafont-gothic)
//   ＭＳ Ｐ明朝       -> IPAPMincho              (fonts-ipafont-mincho)
//   HG正楷書体-PRO    -> KouzanBrushFont         (fonts-kouzan-mouhitsu), AoyagiKouzanFontT
//   HG丸ｺﾞｼｯｸM-PRO    -> MotoyaLMaru             (fonts-motoya-l-maruberi)
//   HG創英角ﾎﾟｯﾌﾟ体   -> Reggae One              (fonts-reggae)
//   fallbacks         -> IPAexGothic, Noto Sans CJK JP
//
// Sizes are given in points as the windows name them and set in pixels at
// 96 dots per inch, so text fits its label exactly as laid out.

#include <QFont>
#include <QStringList>

enum class GameFace {
    MsPGothic,     // ＭＳ Ｐゴシック
    MsPMincho,     // ＭＳ Ｐ明朝
    HgSeikaisho,   // HG正楷書体-PRO
    HgMaruGothic,  // HG丸ｺﾞｼｯｸM-PRO
    HgSoeiKakuPop, // HG創英角ﾎﾟｯﾌﾟ体
};

QFont GameFont(GameFace face, double points, bool bold = false, bool italic = false);

// The family list a face maps to, first choice first.
QStringList GameFontFamilies(GameFace face);
