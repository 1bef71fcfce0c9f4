#include "games/frmMain.h"


frmMain::frmMain(QtProgram& program) : program_(program)
{
}

void frmMain::showCell(int, const CellPicture&, bool) {}
void frmMain::setCellClickable(int, bool) {}
void frmMain::showPoint(const QString&) {}
void frmMain::showScore(int, const QString&) {}
void frmMain::showPlayerToMove(int) {}
void frmMain::setPlayerName(int, const QString&) {}
void frmMain::showCentred() { show(); }
