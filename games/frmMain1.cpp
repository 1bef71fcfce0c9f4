#include "games/frmMain1.h"


frmMain1::frmMain1(QtProgram& program) : program_(program)
{
}

void frmMain1::showCell(int, const CellPicture&, bool) {}
void frmMain1::setCellClickable(int, bool) {}
void frmMain1::showPoint(const QString&) {}
void frmMain1::showScore(int, const QString&) {}
void frmMain1::showLives(const QString&) {}
void frmMain1::showPlayerToMove(int) {}
void frmMain1::setPlayerName(int, const QString&) {}
void frmMain1::showCentred() { show(); }
