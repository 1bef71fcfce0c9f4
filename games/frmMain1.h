#pragma once
// The one-player game window: the table of 52 cells on the left, the
// information panel with the score, the lives, the card total and the stop
// picture on the right.

#include "platform/GameScreen.h"

#include <QMainWindow>
#include <QString>

class QtProgram;

class frmMain1 : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain1(QtProgram& program);

    void showCell(int position, const CellPicture& picture, bool clickable);
    void setCellClickable(int position, bool clickable);
    void showPoint(const QString& text);
    void showScore(int seat, const QString& text);
    void showLives(const QString& text);
    void showPlayerToMove(int seat);
    void setPlayerName(int seat, const QString& name);
    void showCentred();

private:
    QtProgram& program_;
};
