// RECORD and OPTION on the main menu open the record viewer and the
// card-back chooser, modally.

#include "WidgetTestSupport.h"

#include "windows/frmRecord.h"
#include "windows/frmCopyRight.h"
#include "windows/frmUra.h"

#include <QLabel>

namespace {

using MenuOpensViewerAndChooserTest = WidgetFixture;

TEST_F(MenuOpensViewerAndChooserTest, RecordOpensTheViewerOnIdZero)
{
    // The write must give a false result, taken here as no error, so that record 0 exists with
    // this name before RECORD is clicked.
    ASSERT_FALSE(WritePlayerRecord(program->dataFolder(), NewPlayerRecord("あきら", 0)));
    frmCopyRight& menu = program->mainMenu();
    QString shown;
    // The handler is queued before the click and runs while the modal viewer is up, so the name is
    // read from the open dialog.
    modal.dialogs["frmRecord"].push_back([&](QDialog& dialog) {
        EXPECT_TRUE(dialog.isModal());
        shown = static_cast<frmRecord&>(dialog).lblPlayerName->text();
    });
    menu.lblRecord_Click();
    EXPECT_EQ(modal.dialogsOpened, std::vector<std::string>{"frmRecord"});
    EXPECT_EQ(shown, QString::fromUtf8("あきら"));
}

TEST_F(MenuOpensViewerAndChooserTest, OptionOpensTheChooserWithTheStandardTitleAndEmptyCells)
{
    frmCopyRight& menu = program->mainMenu();
    // The chooser is opened twice, with a handler queued for each opening, so the second opening
    // is checked for the same standard title and empty cells.
    for (int opening = 0; opening < 2; ++opening) {
        modal.dialogs["frmUra"].push_back([&](QDialog& dialog) {
            auto& chooser = static_cast<frmUra&>(dialog);
            EXPECT_TRUE(dialog.isModal());
            EXPECT_EQ(chooser.lblTitle->text(), QString::fromUtf8("スタンダードセット"));
            for (QLabel* cell : chooser.imgUra)
                EXPECT_TRUE(cell->pixmap().isNull());
        });
        menu.lblConfig_Click();
    }
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(modal.dialogsOpened, (std::vector<std::string>{"frmUra", "frmUra"}));
}

} // namespace
