// The card-back chooser frmUra on screen: the lists walking the disk, a set
// file filling the cells, taking a back, and what a new back does to the
// next games.

#include "PointerAndKeys.h"
#include "WidgetTestSupport.h"

#include "windows/frmMain.h"
#include "windows/frmMain1.h"
#include "platform/ProgramFolder.h"
#include "qt/QtFonts.h"
#include "qt/QtPictures.h"
#include "rules/TableDeal.h"
#include "rules/TurnRules.h"
#include "shell/MainMenu.h"
#include "windows/frmCopyRight.h"
#include "windows/frmTitle.h"
#include "windows/frmUra.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QToolTip>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Opens a folder of the folder list as the player does: the entry is made
// current and Enter is pressed on it.
void OpenFolderEntry(FolderListBox* list, const QString& folder)
{
    // Matches on the folder each entry stands for rather than its shown text, because entries show
    // only names.
    for (int row = 0; row < list->count(); ++row) {
        if (FolderListBox::folderOf(list->item(row)) == folder) {
            list->setCurrentRow(row);
            // Enter is sent as a key event so the list's own key handling opens the folder.
            // Selecting the row only makes it current.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(list, &press);
            return;
        }
    }
    // Reached only when no row matched. The test carries on, so the expectations that follow
    // report what the missing move left behind.
    ADD_FAILURE() << "the folder list has no entry " << folder.toStdString();
}

// Trims each entry's text, so comparisons ignore any padding the lists put before names.
QStringList Entries(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text().trimmed();
    return texts;
}

QImage ImageOf(const QLabel* cell)
{
    // Cells are compared by image content. A cell with no pixmap gives a null image.
    return cell->pixmap().toImage();
}

QImage Picture(const std::string& path)
{
    // Loads at scale 1.0, the scale these comparisons expect a cell's pixmap to match.
    return LoadPictureFile(path, 1.0).toImage();
}

QString Canonical(const QString& path)
{
    // canonicalFilePath resolves symbolic links and dot segments, so a temporary folder reached
    // through a link still compares equal. It gives an empty string for a path that does not
    // exist.
    return QFileInfo(path).canonicalFilePath();
}

class CardBackChooserWindowTest : public WidgetFixture {
protected:
    // Loads the settings as the main menu's Load does and makes the program's folder the working
    // folder, because the chooser's lists start in the working folder. The destructor restores the
    // earlier working folder so later tests start where they expect.
    CardBackChooserWindowTest() : workingFolder_(QDir::currentPath())
    {
        program->settings() = MainMenuLoad(program->programFolder(), program->dataFolder()).settings; // as the main menu's Load
        QDir::setCurrent(QString::fromStdString(folder.path()));
    }
    ~CardBackChooserWindowTest() override { QDir::setCurrent(workingFolder_); }

    std::string source(const std::string& name) const { return std::string(FLIPSTAKES_SOURCE_DIR) + "/" + name; }

    // A set folder under the program folder: a set file and the backs
    // copied from the washi set (three pictures), or none.
    std::string makeSet(const std::string& name, const std::string& setFile, const std::string& line,
        std::initializer_list<int> backs)
    {
        // i % 3 picks one of the three washi pictures. For example, back 4 is a copy of ura1.gif,
        // which is enough for tests that only check which cells are filled.
        const std::string setFolder = folder.path() + "/" + name;
        fs::create_directories(setFolder);
        WriteFileBytes(setFolder + "/" + setFile, line);
        for (int i : backs)
            fs::copy_file(source("card/washi/ura" + std::to_string(i % 3) + ".gif"),
                setFolder + "/ura" + std::to_string(i) + ".gif");
        return setFolder;
    }

    // The chooser with its folder list moved to a folder, as the player
    // walks there.
    std::unique_ptr<frmUra> chooserIn(const std::string& setFolder)
    {
        // The chooser shares chooserState with the fixture, so what one opening stores is seen by
        // the next one.
        auto w = std::make_unique<frmUra>(*program, chooserState);
        w->Dir1->setPath(QString::fromStdString(setFolder));
        return w;
    }

    void pick(frmUra& w, const char* fileName)
    {
        // A failed ASSERT here ends only this helper, and the calling test goes on.
        ASSERT_TRUE(w.File1->pickFile(QString::fromUtf8(fileName))) << fileName;
    }

    // Reads the settings file's raw bytes, so tests can require it to be unchanged byte for byte.
    std::string settingsFile() const { return ReadFileBytes(SettingsFilePath(folder.path())); }

    // Tests set this before building a chooser, to stand for what an earlier opening left.
    CardBackChooserState chooserState;

private:
    QString workingFolder_;
};

TEST_F(CardBackChooserWindowTest, OpensWithItsControlsAtTheirPlacesAndTheCellsEmpty)
{
    // The state names a set outside the program folder. Opening must still show the title of the
    // set in use and leave every cell empty.
    chooserState = {"/elsewhere/", "/elsewhere/night.ura", 5, "夜"};
    frmUra w(*program, chooserState);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("カードの裏の絵"));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "a fixed border";
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    // 5520 x 4470 twips less a Windows frame, lengthened to hold the file list.
    EXPECT_EQ(w.size(), QSize(361, 298));
    // The centring check is skipped when no primary screen is reported.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        EXPECT_EQ(w.geometry().center(), screen->availableGeometry().center());
    }

    EXPECT_EQ(w.Drive1->geometry(), (TwipsBox{120, 120, 2415, 300}).pixels());
    EXPECT_EQ(w.Dir1->geometry(), (TwipsBox{120, 480, 2415, 1770}).pixels());
    EXPECT_EQ(w.File1->geometry(), (TwipsBox{120, 2280, 2415, 2070}).pixels());
    EXPECT_EQ(w.lblTitle->geometry(), (TwipsBox{2760, 240, 2535, 375}).pixels());
    EXPECT_EQ(w.lblTitle->text(), QString::fromUtf8("スタンダードセット")) << "whatever set is in use";
    EXPECT_EQ(w.lblTitle->font(), GameFont(GameFace::MsPGothic, 14.25));
    EXPECT_TRUE(w.lblTitle->alignment() & Qt::AlignHCenter);
    // Seven cells in rows of two, three and two, given as each cell's top-left in twips. Every
    // cell is 41 by 60 pixels.
    const QPoint cellPlaces[kCardBackCells] = {TwipsPoint(3120, 960), TwipsPoint(4200, 960), TwipsPoint(2760, 2160),
        TwipsPoint(3720, 2160), TwipsPoint(4680, 2160), TwipsPoint(3120, 3360), TwipsPoint(4200, 3360)};
    for (int i = 0; i < kCardBackCells; ++i) {
        EXPECT_EQ(w.imgUra[i]->geometry(), QRect(cellPlaces[i], QSize(41, 60))) << "cell " << i;
        EXPECT_TRUE(w.imgUra[i]->pixmap().isNull()) << "cell " << i;
    }
}

TEST_F(CardBackChooserWindowTest, TheListsStartInTheWorkingFolderAndWalkFolders)
{
    // The sets folder gets two set files, a text file, a hidden folder and one subfolder, night.
    // That subfolder holds its own set file, a text file and one back.
    const std::string sets = folder.path() + "/sets";
    makeSet("sets/night", "night.ura", "1,\"夜\"\r\n", {0});
    makeSet("sets/night", "NOTES.txt", "not a set", {});
    WriteFileBytes(sets + "/b.ura", "1,\"二\"\r\n");
    WriteFileBytes(sets + "/a.ura", "1,\"一\"\r\n");
    WriteFileBytes(sets + "/readme.txt", "");
    fs::create_directories(sets + "/.hidden");
    // The chooser reads the working folder when it is built, so the working folder must be set
    // before w is made.
    QDir::setCurrent(QString::fromStdString(sets));

    frmUra w(*program, chooserState);
    const QString setsPath = QString::fromStdString(sets);
    EXPECT_EQ(Canonical(w.Dir1->path()), Canonical(setsPath));
    // Entries come in name order, not write order (b.ura was written first). readme.txt is left
    // out.
    EXPECT_EQ(Entries(w.File1), (QStringList{"a.ura", "b.ura"})) << "only the set files";
    EXPECT_EQ(w.Drive1->itemText(0), "/") << "the root file system first";
    EXPECT_EQ(w.Drive1->drive(), DriveListBox::RootOf(setsPath)) << "the file system of the working folder";

    // The folder list shows the parents from the root down, the folder and its subfolders.
    const QStringList entries = Entries(w.Dir1);
    // The first entry is the root and the last is the one subfolder, night. The hidden folder is
    // left out.
    EXPECT_EQ(entries.front(), "/");
    EXPECT_EQ(entries.back(), "night");
    EXPECT_FALSE(entries.contains(".hidden"));
    EXPECT_EQ(FolderListBox::folderOf(w.Dir1->currentItem()), w.Dir1->path()) << "the shown folder is selected";

    // Opening a subfolder moves the lists and the working folder there.
    OpenFolderEntry(w.Dir1, w.Dir1->path() + "/night");
    // Both lists move together, and the file list then shows only night's set file.
    EXPECT_EQ(w.Dir1->path(), w.File1->path());
    EXPECT_EQ(Canonical(w.Dir1->path()), Canonical(setsPath + "/night"));
    EXPECT_EQ(Entries(w.File1), QStringList{"night.ura"});
    // Opening a folder also changes the process's working folder. The fixture's destructor undoes
    // that.
    EXPECT_EQ(Canonical(QDir::currentPath()), Canonical(setsPath + "/night"));

    // And a parent moves back up.
    OpenFolderEntry(w.Dir1, QString::fromStdString(folder.path()));
    EXPECT_EQ(Canonical(QDir::currentPath()), Canonical(QString::fromStdString(folder.path())));
    EXPECT_TRUE(Entries(w.File1).isEmpty());

    // Picking the root file system from the drive list shows its root.
    w.Drive1->setCurrentIndex(0);
    // After the root is picked in the drive list, its change handler is run as a player's pick
    // would run it.
    w.Drive1_Change();
    if (DriveListBox::RootOf(QDir::currentPath()) != "/") {
        EXPECT_EQ(w.Dir1->path(), "/");
    }
    // Wherever the drive pick leads, the file list follows the folder list.
    EXPECT_EQ(w.File1->path(), w.Dir1->path());
}

TEST_F(CardBackChooserWindowTest, TheListsShowWholeRowsAndCutALongNameKeepingTheWholeNameAtHand)
{
    // More subfolders and set files than the lists can show, one of each
    // with a name far longer than the lists are wide.
    const std::string sets = folder.path() + "/sets";
    // Both long names are far wider than the lists, so they can only be shown cut.
    const QString longFolder = QString::fromUtf8("とても長い名前のカードセットのフォルダー-kept-whole-in-its-tooltip");
    const QString longFile = QString::fromUtf8("とても長い名前のカードセット-kept-whole-in-its-tooltip.ura");
    // Twelve folders and twelve set files, set10 to set21, are more than the lists can show, so
    // the lists scroll. Starting at 10 keeps every number two digits long, so set10 sorts first.
    for (int i = 0; i < 12; ++i) {
        fs::create_directories(sets + "/set" + std::to_string(10 + i));
        WriteFileBytes(sets + "/set" + std::to_string(10 + i) + ".ura", "1,\"一\"\r\n");
    }
    fs::create_directories(sets + "/" + longFolder.toStdString());
    WriteFileBytes(sets + "/" + longFile.toStdString(), "1,\"長\"\r\n");
    auto w = chooserIn(sets);
    w->show();
    QApplication::processEvents();

    struct Case {
        ChooserListBox* list;
        TwipsBox box;
        QString longName;
        QString shortName;
    };
    const Case cases[] = {
        {w->Dir1, frmUraLayout::Dir1, longFolder, QStringLiteral("set10")},
        {w->File1, frmUraLayout::File1, longFile, QStringLiteral("set10.ura")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list->objectName().toStdString());
        ChooserListBox* list = c.list;
        EXPECT_EQ(list->geometry(), c.box.pixels()) << "the list keeps its place and size";

        // A whole number of rows fills the list, and what is left blank is
        // less than a pixel a row.
        const QRect shown = list->viewport()->rect();
        // A row is at least one font line tall, so no row clips its text.
        const int row = list->rowHeight();
        ASSERT_GE(row, list->fontMetrics().height());
        EXPECT_EQ(shown.height() % row, 0);
        // The frame is taken off both edges. What remains outside the viewport is the blank left
        // when the list's height is not a whole number of rows.
        const int blank = list->height() - 2 * list->frameWidth() - shown.height();
        EXPECT_GE(blank, 0);
        // Less than a pixel per row: with 7 rows shown, at most 6 pixels may be blank.
        EXPECT_LT(blank, shown.height() / row);
        ASSERT_GT(list->count(), shown.height() / row) << "more entries than rows, so that the list scrolls";

        // Scrolled to the top, the middle or the bottom: every row that shows
        // shows whole, as tall as every other.
        for (int scrolledTo : {0, list->count() / 2, list->count() - 1}) {
            // Scrolling to the first, the middle and the last entry gives three different first
            // visible rows.
            list->scrollToItem(list->item(scrolledTo));
            int rowsShown = 0;
            for (int r = 0; r < list->count(); ++r) {
                const QRect entry = list->visualItemRect(list->item(r));
                // Rows wholly outside the viewport are skipped. A partly shown row still
                // intersects the viewport and then fails the contains check.
                if (!entry.intersects(shown))
                    continue;
                ++rowsShown;
                EXPECT_TRUE(shown.contains(entry)) << "row " << r << " scrolled to " << scrolledTo;
                EXPECT_EQ(entry.height(), row);
                EXPECT_EQ(entry.width(), shown.width()) << "no entry wider than the list";
            }
            // The rows that touch the viewport must equal the rows that fit, so no half row shows
            // at either edge.
            EXPECT_EQ(rowsShown, shown.height() / row) << "scrolled to " << scrolledTo;
        }
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());

        // The long name is cut with "…" at its end; the short one whole.
        const QList<QListWidgetItem*> longEntries = list->findItems(c.longName, Qt::MatchEndsWith);
        // MatchEndsWith finds each entry whatever prefix its item text carries.
        const QList<QListWidgetItem*> shortEntries = list->findItems(c.shortName, Qt::MatchEndsWith);
        ASSERT_EQ(longEntries.size(), 1);
        ASSERT_FALSE(shortEntries.isEmpty());
        const int longRow = list->row(longEntries.front());
        const int shortRow = list->row(shortEntries.front());
        list->scrollToItem(longEntries.front());
        // shownText is the text drawn in the row. The cut form ends in U+2026, and with that
        // character removed it must be the start of the full item text.
        const QString cut = list->shownText(longRow);
        EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
        EXPECT_TRUE(longEntries.front()->text().startsWith(cut.chopped(1))) << cut.toStdString();
        // The cut text must fit the viewport's width in the list's own font.
        EXPECT_LE(list->fontMetrics().horizontalAdvance(cut), shown.width());
        EXPECT_EQ(list->shownText(shortRow), list->item(shortRow)->text());

        // Its whole name is the tooltip; a name shown whole has none.
        const auto tooltipOver = [&](int r) {
            // Any tooltip still up goes first (Qt hides one after a moment).
            QToolTip::hideText();
            // Waits up to three seconds for the tooltip of an earlier row to go, so the check
            // cannot read old text.
            QElapsedTimer waited;
            waited.start();
            while (QToolTip::isVisible() && waited.elapsed() < 3000) {
                QApplication::processEvents();
                QThread::msleep(10);
            }
            list->scrollToItem(list->item(r));
            const QPoint at = list->visualItemRect(list->item(r)).center();
            // A ToolTip help event at the row's centre, given in viewport coordinates with the
            // matching global point, is what the viewport gets from a resting pointer.
            QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
            QApplication::sendEvent(list->viewport(), &help);
            // When no tooltip shows, the result is an empty string, which is what a row shown
            // whole must give.
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        EXPECT_EQ(tooltipOver(longRow), c.longName);
        EXPECT_EQ(tooltipOver(shortRow), QString());

        // A screen reader hears the whole name, without the indentation.
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
        // Only children with the ListItem role count, so other parts of the view add nothing to
        // what is heard.
        ASSERT_NE(view, nullptr);
        QStringList heard;
        for (int i = 0; i < view->childCount(); ++i) {
            if (QAccessibleInterface* entry = view->child(i); entry && entry->role() == QAccessible::ListItem)
                heard << entry->text(QAccessible::Name);
        }
        EXPECT_TRUE(heard.contains(c.longName)) << heard.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(heard.contains(c.shortName));
    }
    // Hides the last tooltip so it does not outlast the test.
    QToolTip::hideText();
}

TEST_F(CardBackChooserWindowTest, ASetWithThreeBacksFillsCellsZeroToTwoAndLeavesTheRest)
{
    // The set file's count is 3 and three backs are copied, ura0 to ura2.
    const std::string three = makeSet("three", "three.ura", "3,\"三枚セット\"\r\n", {0, 1, 2});
    auto w = chooserIn(three);
    pick(*w, "three.ura");
    EXPECT_EQ(w->lblTitle->text(), QString::fromUtf8("三枚セット"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ImageOf(w->imgUra[i]), Picture(three + "/ura" + std::to_string(i) + ".gif")) << "cell " << i;
    for (int i = 3; i < kCardBackCells; ++i)
        EXPECT_TRUE(w->imgUra[i]->pixmap().isNull()) << "cell " << i;

    // After the seven backs of the standard set, the three set leaves cells 3 to 6 as they were.
    const std::string standard = folder.path() + "/card/standard";
    // The standard set fills all seven cells. The three set then overwrites only the cells its
    // count reaches.
    w->Dir1->setPath(QString::fromStdString(standard));
    pick(*w, "standard.ura");
    w->Dir1->setPath(QString::fromStdString(three));
    pick(*w, "three.ura");
    for (int i = 3; i < kCardBackCells; ++i)
        EXPECT_EQ(ImageOf(w->imgUra[i]), Picture(standard + "/ura" + std::to_string(i) + ".gif")) << "cell " << i;
}

TEST_F(CardBackChooserWindowTest, TwoSetFilesInOneFolderShareThePicturesAndDifferInTitle)
{
    const std::string standard = folder.path() + "/card/standard";
    auto w = chooserIn(standard);
    // Both set files share one folder and are listed in name order.
    EXPECT_EQ(Entries(w->File1), (QStringList{"standard-classic.ura", "standard.ura"}));
    pick(*w, "standard.ura");
    const QString firstTitle = w->lblTitle->text();
    std::vector<QImage> first;
    for (QLabel* cell : w->imgUra)
        first.push_back(ImageOf(cell));
    pick(*w, "standard-classic.ura");
    EXPECT_EQ(firstTitle, QString::fromUtf8("スタンダードセット"));
    EXPECT_EQ(w->lblTitle->text(), QString::fromUtf8("クラシックセット"));
    for (int i = 0; i < kCardBackCells; ++i) {
        EXPECT_FALSE(first[i].isNull());
        // The same images under both set files show that the pictures come from the folder, not
        // from the set file.
        EXPECT_EQ(ImageOf(w->imgUra[i]), first[i]) << "cell " << i;
    }
}

TEST_F(CardBackChooserWindowTest, BackOneOfTheStandardSetGivesExactlyTheDefaultSettings)
{
    // The settings start away from the standard set with nextPlayerId 4, and are saved first, so
    // the file check below can only pass after a fresh write.
    program->settings() = {folder.path() + "/card/washi/ura0.gif", folder.path() + "/card/washi/", 4};
    ASSERT_FALSE(SaveSettings(program->dataFolder(), program->settings()));
    bool wasModal = false;
    // Runs while frmUra is modal inside ExecModal. It walks to the standard set, picks its file
    // and clicks cell 1, which must close the dialog with Accepted.
    modal.dialogs["frmUra"].push_back([&](QDialog& d) {
        auto& w = dynamic_cast<frmUra&>(d);
        wasModal = w.isModal() && w.isVisible();
        w.Dir1->setPath(QString::fromStdString(folder.path() + "/card/standard"));
        pick(w, "standard.ura");
        Click(w.imgUra[1]);
        EXPECT_FALSE(w.isVisible()) << "the chooser closes on a pick";
    });
    int result = QDialog::Rejected;
    {
        // The chooser is destroyed at the end of this block, before the checks below.
        frmUra w(*program, chooserState);
        result = ExecModal(w);
    }
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(result, QDialog::Accepted);
    // Cell 1 of the standard set must give exactly the default back and folder. Only nextPlayerId
    // keeps the earlier 4.
    GameSettings expected = DefaultSettings(folder.path());
    expected.nextPlayerId = 4;
    EXPECT_EQ(program->settings(), expected);
    // The file is both paths in double quotes and the id plain, separated by commas and ending in
    // CR LF.
    EXPECT_EQ(settingsFile(),
        "\"" + expected.cardBackPath + "\",\"" + expected.cardFolder + "\",4\r\n") << "written at once";
    EXPECT_EQ(Canonical(QDir::currentPath()), Canonical(QString::fromStdString(folder.path())))
        << "the working folder is the program's folder again";
    // The state keeps the chosen set file, yet the next opening still starts in the program's
    // folder.
    EXPECT_EQ(chooserState.backSetFile, folder.path() + "/card/standard/standard.ura");

    // The next opening starts in the program's folder.
    frmUra next(*program, chooserState);
    EXPECT_EQ(Canonical(next.Dir1->path()), Canonical(QString::fromStdString(folder.path())));
}

TEST_F(CardBackChooserWindowTest, AfterAnotherFolderIsOpenedACellTakesTheFirstFoldersBack)
{
    // Two sets, each with a count of 2 and two backs.
    const std::string first = makeSet("first", "first.ura", "2,\"一番\"\r\n", {0, 1});
    const std::string second = makeSet("second", "second.ura", "2,\"二番\"\r\n", {0, 1});
    auto w = chooserIn(first);
    pick(*w, "first.ura");
    // The test moves to the parent and then to second without picking second's set file, so first
    // stays the picked set.
    OpenFolderEntry(w->Dir1, QString::fromStdString(folder.path()));
    w->Dir1->setPath(QString::fromStdString(second));
    EXPECT_EQ(Entries(w->File1), QStringList{"second.ura"});
    EXPECT_EQ(w->lblTitle->text(), QString::fromUtf8("一番")) << "no set picked in the second folder";
    // The cell takes its back from the picked set's folder, not from the folder shown in the
    // lists.
    w->imgUra_Click(1);
    EXPECT_EQ(program->settings().cardBackPath, first + "/ura1.gif");
    EXPECT_EQ(program->settings().cardFolder, first + "/");
}

TEST_F(CardBackChooserWindowTest, ClicksOnCellsThatShowNoBackOfThePickedSetChangeNothing)
{
    // gap's count is 3 but ura1.gif is missing. many's count of 9 is more than the cells can show.
    const std::string gap = makeSet("gap", "gap.ura", "3,\"欠けセット\"\r\n", {0, 2});
    const std::string many = makeSet("many", "many.ura", "9,\"九枚セット\"\r\n", {0, 1, 2, 3, 4, 5, 6, 7, 8});
    // broken.ura holds only a quoted text and no count.
    WriteFileBytes(gap + "/broken.ura", "\"three\"\r\n");
    const std::string fileBefore = settingsFile();
    const GameSettings settingsBefore = program->settings();
    // Both the settings in memory and the file's bytes must match what they were before, and the
    // chooser must stay open.
    const auto unchanged = [&](frmUra& w, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(program->settings(), settingsBefore);
        EXPECT_EQ(settingsFile(), fileBefore);
        EXPECT_TRUE(w.isVisible()) << "the chooser stays open";
    };

    // An earlier opening picked the gap set; this opening has picked nothing.
    chooserState = {gap + "/", gap + "/gap.ura", 3, "欠けセット"};
    {
        // The state names gap as picked, but this opening has picked no set file, so clicks on
        // every cell must change nothing.
        auto w = chooserIn(gap);
        w->show();
        for (QLabel* cell : w->imgUra)
            Click(cell);
        unchanged(*w, "nothing picked yet");
    }

    auto w = chooserIn(gap);
    w->show();
    pick(*w, "gap.ura");
    EXPECT_EQ(ImageOf(w->imgUra[1]), DrawnCardBack(w->devicePixelRatioF()).toImage())
        << "a missing back shows a drawn back";
    Click(w->imgUra[1]);
    unchanged(*w, "a missing picture");
    // Cells 3 to 6 lie past gap's count of 3.
    for (int i = 3; i < kCardBackCells; ++i)
        Click(w->imgUra[i]);
    unchanged(*w, "cells past the count");

    // A set file that cannot be read leaves everything as it was.
    pick(*w, "broken.ura");
    // After the failed read, the title, cell 0's picture and the empty cell 3 are all still gap's.
    EXPECT_EQ(w->lblTitle->text(), QString::fromUtf8("欠けセット"));
    EXPECT_EQ(ImageOf(w->imgUra[0]), Picture(gap + "/ura0.gif"));
    EXPECT_TRUE(w->imgUra[3]->pixmap().isNull());

    // More than seven backs fill the seven cells.
    w->Dir1->setPath(QString::fromStdString(many));
    // Only the first seven of many's nine backs show.
    pick(*w, "many.ura");
    for (int i = 0; i < kCardBackCells; ++i)
        EXPECT_EQ(ImageOf(w->imgUra[i]), Picture(many + "/ura" + std::to_string(i) + ".gif")) << "cell " << i;
    unchanged(*w, "picking sets alone");
    // Cell 6 holds a real back, so this click changes the settings and closes the chooser.
    Click(w->imgUra[6]);
    EXPECT_EQ(program->settings().cardBackPath, many + "/ura6.gif");
    EXPECT_FALSE(w->isVisible());
}

TEST_F(CardBackChooserWindowTest, ASetInAFolderWhoseNameTheSettingsCannotHoldIsRefusedWithAMessage)
{
    const std::string fileBefore = settingsFile();
    const GameSettings settingsBefore = program->settings();
    // A double quote or a line break in the folder name is a name the settings cannot hold, so the
    // pick must be refused.
    for (const std::string name : {"My \"deck\"", "two\nlines"}) {
        SCOPED_TRACE(name);
        const std::string odd = makeSet(name, "odd.ura", "3,\"変な場所\"\r\n", {0, 1, 2});
        auto w = chooserIn(odd);
        w->show();
        EXPECT_EQ(Entries(w->File1), QStringList{"odd.ura"});
        pick(*w, "odd.ura");
        EXPECT_EQ(ImageOf(w->imgUra[1]), Picture(odd + "/ura1.gif")) << "its backs can be looked at";

        // Counting the messages first means exactly one new message is required from the click.
        const std::size_t saidBefore = modal.messages().size();
        Click(w->imgUra[1]);
        const std::vector<std::string> said = modal.messages();
        ASSERT_EQ(said.size(), saidBefore + 1);
        EXPECT_EQ(said.back(), UnstorableSetFolderMessage(odd + "/"));
        EXPECT_TRUE(w->isVisible()) << "the chooser stays open";
        EXPECT_EQ(program->settings(), settingsBefore);
        EXPECT_EQ(settingsFile(), fileBefore) << "byte for byte";
    }

    // The settings still read as they were.
    EXPECT_EQ(LoadSettings(program->programFolder(), program->dataFolder()).settings, settingsBefore);
}

TEST_F(CardBackChooserWindowTest, AfterAPickTheNextTwoPlayerTableShowsTheNewBackAndTheSetsFaces)
{
    // The washi set in the program's card folder has its own backs and faces.
    const std::string washi = folder.path() + "/card/washi";
    auto w = chooserIn(washi);
    pick(*w, "washi.ura");
    Click(w->imgUra[2]);
    const std::string newBack = washi + "/ura2.gif";
    ASSERT_EQ(program->settings().cardBackPath, newBack);

    // The deal after the pick has put the new back on the two-player table.
    frmMain* table = &program->twoPlayerWindow();
    // All 52 table positions, 1 to 52, show the new back right after the pick.
    for (int p = 1; p <= 52; ++p)
        ASSERT_EQ(ImageOf(table->Image1[p]), Picture(newBack)) << "position " << p;

    // The next ＳＴＡＲＴ deals the same back; a turned card shows the washi face.
    program->twoPlayerGame().DealTwoPlayerTable();
    // A fresh deal and showGame must bring up the same new back.
    table->showGame();
    EXPECT_EQ(ImageOf(table->Image1[17]), Picture(newBack));
    // The value from CardAt serves as both the clicked position and the card whose face path is
    // expected.
    const int card = CardAt(2, 11);
    table->Image1_Click(card);
    EXPECT_EQ(ImageOf(table->Image1[card]), Picture(TwoPlayerFacePath(washi + "/", card)));
    EXPECT_NE(Picture(TwoPlayerFacePath(washi + "/", card)), Picture(OnePlayerFacePath(folder.path(), card)))
        << "the two sets' faces differ, so the check means something";

    // The one-player game shows the new back, but keeps the faces of card/.
    program->onePlayerGame().DealOnePlayerTable();
    frmMain1& single = program->onePlayerWindow();
    // The one-player table also shows the new back, but the face it turns up comes from the
    // program folder's faces, not from washi's.
    EXPECT_EQ(ImageOf(single.Image1[1]), Picture(newBack));
    single.Image1_Click(card);
    EXPECT_EQ(ImageOf(single.Image1[card]), Picture(OnePlayerFacePath(folder.path(), card)));
}

} // namespace
