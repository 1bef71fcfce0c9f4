// Prints, as shell assignments, where the X-server tests click: the middle
// of each control they use, in pixels from the top left of its window's
// inner area, taken from the windows' own layout tables, so that the scripts
// never keep a copy of them. tests/support/x_session.sh evaluates the output.

#include "windows/frmMain.h"
#include "qt/QtTwips.h"
#include "qt/QtWindowFrame.h"
#include "windows/frmJoinup.h"
#include "windows/frmSelect.h"
#include "windows/frmCopyRight.h"
#include "windows/frmTitle.h"

#include <cstdio>
#include <initializer_list>

namespace {

// The middle of a box, in whole pixels.
int CentreX(const TwipsBox& box)
{
    return (box.left + box.width / 2) / 15;
}

int CentreY(const TwipsBox& box)
{
    return (box.top + box.height / 2) / 15;
}

void Print(const char* name, const TwipsBox& box)
{
    std::printf("%s_x=%d %s_y=%d\n", name, CentreX(box), name, CentreY(box));
}

} // namespace

int main()
{
    // The title: the whole window is one frame box.
    Print("title", TwipsBox{0, 0, frmTitleLayout::picBase.width, frmTitleLayout::picBase.height});
    Print("start", frmCopyRightLayout::lblBattle);
    Print("exit", frmCopyRightLayout::lblEnd);
    Print("select", frmSelectLayout::lblSelect);
    Print("joinup", frmSelectLayout::lblJoinup);
    Print("next", frmSelectLayout::lblNext);
    Print("name", frmJoinupLayout::txtName);
    Print("ok", frmJoinupLayout::btnOK);

    // frmMain, below its menu bar: the cells of the table's columns and
    // rows, the stop picture, the card total, the scores, and the height of
    // the area, whose lowest control decides it (the menu bar is the rest of
    // the window).
    using L = frmMainLayout;
    QRect controls;
    for (int column = 0; column < kTableColumns; ++column) {
        const TwipsBox cell = TableCellBox(column, 0, L::tableTop);
        std::printf("cell_x_%d=%d\n", column, CentreX(cell));
    }
    for (int row = 0; row < kTableRows; ++row) {
        const TwipsBox cell = TableCellBox(0, row, L::tableTop);
        std::printf("cell_y_%d=%d\n", row, CentreY(cell));
        for (int column = 0; column < kTableColumns; ++column)
            controls |= TableCellBox(column, row, L::tableTop).pixels();
    }
    for (const TwipsBox& box : {L::Label1, L::lblPlayer0, L::lblScore10, L::lblPlayer1, L::lblScore11, L::Label2,
             L::lblPoint, L::imgEnd, L::Image2, L::Label3})
        controls |= box.pixels();
    Print("stop", L::imgEnd);
    Print("point", L::lblPoint);
    Print("score_0", L::lblScore10);
    Print("score_1", L::lblScore11);
    std::printf("game_area_height=%d\n", WindowInnerSize(L::outer, controls, true).height());
    return 0;
}
