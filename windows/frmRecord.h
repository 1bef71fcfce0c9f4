#pragma once
// The record viewer 歴戦の記録: ≪ and ≫ page through the player IDs, and the
// labels show the shown player's statistics. Only the middle column of the
// table and the two-player game count are visible; the one-player and
// two-player columns are hidden but filled all the same.
//
// The keyboard: Left and Right page as ≪ and ≫ do; Tab goes to ≪ and ≫
// (Space or Enter presses the focused one) and on through the shown
// statistics, each of which a screen reader hears with its caption. After
// each page a screen reader hears the player's statistics.

#include "qt/QtFocusRing.h"
#include "qt/QtTwips.h"
#include "players/RecordViewer.h"

#include <QDialog>

#include <array>
#include <utility>
#include <vector>

class QtKeyboardFocusFrame;
class QFrame;
class QLabel;
class GameRun;
class QtClickFilter;

// Places and sizes of frmRecord, in twips.
namespace frmRecordLayout {
constexpr int OuterWidth = 7635;
constexpr int OuterHeight = 6735;

// Top rows.
constexpr TwipsBox lblBack{360, 480, 615, 615};
constexpr TwipsBox Label12{1440, 240, 375, 375};
constexpr TwipsBox lblID{1920, 240, 855, 375};
constexpr TwipsBox lblPlayerName{3000, 240, 3615, 375};
constexpr TwipsBox lblNext{6720, 480, 615, 615};
constexpr TwipsBox Label21{1560, 720, 975, 375};
constexpr TwipsBox lblCha1{2640, 720, 1215, 375};
constexpr TwipsBox Label22{1560, 1200, 975, 375};
constexpr TwipsBox lblCha2{2640, 1200, 1215, 375};
constexpr TwipsBox lblBattle{4200, 1200, 3135, 375};
// The line under the top rows, end points included.
constexpr int LineLeft = 120;
constexpr int LineRight = 7560;
constexpr int LineTop = 1680;

// The table: column headers, then one row per item. The value labels of a
// column share their right edge.
constexpr int RowHeight = 255;
constexpr int CaptionLeft = 240;
constexpr int CaptionWidth = 2415;
constexpr TwipsBox Label14{240, 1920, 1215, RowHeight};
constexpr TwipsBox Label15{2160, 1920, 1215, RowHeight};
constexpr TwipsBox Label16{3360, 1920, 1095, RowHeight};
constexpr TwipsBox Label13{4080, 1920, 1215, RowHeight};
constexpr int HiScoreTop = 2400;
constexpr int AverageTop = 2760;
constexpr int HandTotalTop = 3120;
constexpr int FirstHandTop = 3480; // the nine hand rows, 360 apart
constexpr int HandRowStep = 360;
// Score columns (high score, average) and count columns (hands): one-player,
// middle, two-player.
constexpr int ScoreWidth = 1215;
constexpr int CountWidth = 735;
constexpr int SoloScoreLeft = 2160;
constexpr int MiddleScoreLeft = 3240;
constexpr int VersusScoreLeft = 4080;
constexpr int SoloCountLeft = 2640;
constexpr int MiddleCountLeft = 3720;
constexpr int VersusCountLeft = 4560;

constexpr TwipsBox HandRow(int hand, int left)
{
    return TwipsBox{left, FirstHandTop + HandRowStep * hand, CountWidth, RowHeight};
}
} // namespace frmRecordLayout

class frmRecord : public QDialog {
    Q_OBJECT
public:
    // Creating the window runs its Load: ID 0.
    explicit frmRecord(GameRun& run, QWidget* parent = nullptr);

    void Form_Load();
    void lblBack_Click(); // ≪
    void lblNext_Click(); // ≫

    const RecordViewer& viewer() const { return viewer_; }

    // Top rows.
    QLabel* lblBack = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* lblID = nullptr;
    QLabel* lblPlayerName = nullptr;
    QLabel* lblNext = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* lblCha1 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* lblCha2 = nullptr;
    QLabel* lblBattle = nullptr;
    QFrame* Line1 = nullptr;

    // Column headers.
    QLabel* Label14 = nullptr; // 項目名
    QLabel* Label15 = nullptr; // 一人用記録 (hidden)
    QLabel* Label16 = nullptr; // 記録
    QLabel* Label13 = nullptr; // 二人用記録 (hidden)

    // Row captions.
    QLabel* Label2 = nullptr;  // 最高得点
    QLabel* Label18 = nullptr; // 平均得点
    QLabel* Label11 = nullptr; // 役がついた回数
    QLabel* Label1 = nullptr;  // ブラックジャック
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr; // ロングストレート

    // Values: one-player (…1, hidden), middle, two-player (…2, hidden).
    QLabel* lblHiScore1 = nullptr;
    QLabel* lblHiScore2 = nullptr;
    QLabel* lblAve1 = nullptr;
    QLabel* lblAve = nullptr;
    QLabel* lblAve2 = nullptr;
    QLabel* lblBonus1 = nullptr;
    QLabel* lblBonus = nullptr;
    QLabel* lblBonus2 = nullptr;
    QLabel *lblBJ1 = nullptr, *lblBJ = nullptr, *lblBJ2 = nullptr;
    QLabel *lblFr1 = nullptr, *lblFr = nullptr, *lblFr2 = nullptr;
    QLabel *lblHC1 = nullptr, *lblHC = nullptr, *lblHC2 = nullptr;
    QLabel *lblTS1 = nullptr, *lblTS = nullptr, *lblTS2 = nullptr;
    QLabel *lblSS1 = nullptr, *lblSS = nullptr, *lblSS2 = nullptr;
    QLabel *lblRS1 = nullptr, *lblRS = nullptr, *lblRS2 = nullptr;
    QLabel *lblFl1 = nullptr, *lblFl = nullptr, *lblFl2 = nullptr;
    QLabel *lblFC1 = nullptr, *lblFC = nullptr, *lblFC2 = nullptr;
    QLabel *lblLS1 = nullptr, *lblLS = nullptr, *lblLS2 = nullptr;

    QtKeyboardFocusFrame* focusFrame = nullptr;

    // The hand rows' value labels in HandKind order.
    std::array<QLabel*, kHandKindCount> soloHandLabels() const;
    std::array<QLabel*, kHandKindCount> handLabels() const;
    std::array<QLabel*, kHandKindCount> versusHandLabels() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    template <class Label = QLabel>
    QLabel* makeLabel(const char* name, const TwipsBox& box, const QString& text, const QFont& font,
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop, bool visible = true);
    void showView();

    RecordViewer viewer_;
    QtFocusRing focusRing_; // ≪, ≫, then the visible statistics
    // The statistics the keyboard reaches, each with its caption: a screen
    // reader hears the caption and the value as the label's name.
    std::vector<std::pair<QLabel*, QString>> statistics_;
};
