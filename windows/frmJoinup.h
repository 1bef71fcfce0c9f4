#pragma once
// Registering a new player: the name is typed into the box and ＯＫ gives
// the player the free ID that the selection window shows. The box holds
// "名前" each time the window opens and takes no double quote and no control
// character (a line break, a tab), which the player file has no way to hold,
// nor a line or paragraph separator; it holds at most kMaxNameCharacters
// characters.

#include "games/PlayerRecord.h"
#include "qt/QtTwips.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class GameRun;

// Places and sizes of frmJoinup, in twips.
namespace frmJoinupLayout {
constexpr int OuterWidth = 4920;
constexpr int OuterHeight = 1440;
constexpr TwipsBox Label1{240, 240, 3375, 375};
constexpr TwipsBox txtName{240, 840, 3015, 270};
constexpr TwipsBox btnOK{3720, 720, 975, 495};
} // namespace frmJoinupLayout

class frmJoinup : public QDialog {
    Q_OBJECT
public:
    // Registers a player under the free ID id. Accepted once a player has
    // been registered (or found at the ID: registered() tells who); closed by
    // its close box or after a failed write, it is rejected.
    frmJoinup(GameRun& run, std::int16_t id, QWidget* parent = nullptr);

    // The player registered, or found at the ID, once accepted.
    const PlayerRecord& registered() const { return registered_; }

    QLabel* Label1 = nullptr;
    QLineEdit* txtName = nullptr;
    QPushButton* btnOK = nullptr;

    void btnOK_Click();

protected:
    // Enter presses ＯＫ, from the name box as from the button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    GameRun& run_;
    std::int16_t id_;
    PlayerRecord registered_;
};
