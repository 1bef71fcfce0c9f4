// A program folder whose name is not UTF-8: named in Shift-JIS (from an old
// archive) or in EUC-JP (made under a Japanese locale of an older system).
// The game plays there like anywhere else: the table shows the card
// pictures, the card sound is opened from the folder, the settings name the
// folder by its bytes and read back so at the next start, and the chooser
// walks into the folder and takes a back from it. The test suite also runs
// under LC_ALL=ja_JP.EUC-JP (or C, where that locale cannot be made), see
// tests/CMakeLists.txt.

#include "WidgetTestSupport.h"

#include "windows/frmMain.h"
#include "platform/ProgramFolder.h"
#include "qt/QtPictures.h"
#include "rules/TableDeal.h"
#include "windows/frmUra.h"

#include <QListWidgetItem>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct FolderName {
    const char* what;
    std::string bytes;
};

const FolderName kFolderNames[] = {
    {"Shift-JIS", "\x83\x4a\x81\x5b\x83\x68"}, // カード
    {"EUC-JP", "\xa5\xab\xa1\xbc\xa5\xc9"},     // カード
};

std::string Source(const std::string& path)
{
    return std::string(FLIPSTAKES_SOURCE_DIR) + "/" + path;
}

// Opens a folder list's entry as the player does, by the folder it stands for.
bool OpenEntry(FolderListBox* list, const std::string& folder)
{
    for (int row = 0; row < list->count(); ++row) {
        if (FolderListBox::folderBytesOf(list->item(row)) == folder) {
            emit list->itemActivated(list->item(row));
            return true;
        }
    }
    return false;
}

QString ShownNameOf(FolderListBox* list, const std::string& folder)
{
    for (int row = 0; row < list->count(); ++row) {
        if (FolderListBox::folderBytesOf(list->item(row)) == folder)
            return list->item(row)->text().trimmed();
    }
    return {};
}

class NonUtf8ProgramFolderTest : public WidgetFixture {
protected:
    NonUtf8ProgramFolderTest() : working_(fs::current_path()) {}
    ~NonUtf8ProgramFolderTest() override { fs::current_path(working_); }

    // A program folder of that name with the game's data beside it; the
    // launcher starts the game there.
    std::string makeProgramFolder(const std::string& name)
    {
        const std::string program = folder.path() + "/" + name;
        fs::create_directories(program);
        fs::create_directory_symlink(Source("card"), program + "/card");
        fs::create_directory_symlink(Source("sound"), program + "/sound");
        fs::current_path(program);
        return program;
    }

    // A run on the folder, up to its main menu, with the two-player table
    // shown.
    std::unique_ptr<QtProgram> startOn(const std::string& program)
    {
        auto run = std::make_unique<QtProgram>(program, std::make_unique<FixedStride>(1));
        run->setEndProgramHandler([] {});
        run->mainMenu();
        run->twoPlayerGame().DealTwoPlayerTable();
        run->twoPlayerGame().seatPlayers({SeatedPlayer("あきら", 0), SeatedPlayer("ゆう", 1)});
        run->showTwoPlayerGame();
        return run;
    }

private:
    fs::path working_;
};

TEST_F(NonUtf8ProgramFolderTest, TheGamePlaysThereWithItsPicturesSoundAndSettings)
{
    for (const FolderName& name : kFolderNames) {
        SCOPED_TRACE(name.what);
        ClearPictureCache();
        const std::string program = makeProgramFolder(name.bytes);
        const std::string settingsPath = SettingsFilePath(program);
        auto run = startOn(program);

        // The settings name the folder by its bytes.
        EXPECT_EQ(ReadFileBytes(settingsPath),
            "\"" + program + "/card/standard/ura1.gif\",\"" + program + "/card/standard/\",1\r\n");

        // The card sound is the folder's.
        EXPECT_EQ(run->cardSound().path(), program + "/sound/card.wav");
        ASSERT_TRUE(run->cardSound().isOpen());
        EXPECT_EQ(fs::canonical(run->cardSound().source().toLocalFile().toStdString()),
            fs::canonical(Source("sound/card.wav")));

        // The table shows the set's back, and a turned card its face.
        frmMain& window = run->twoPlayerWindow();
        const qreal ratio = window.devicePixelRatioF();
        const QImage back = LoadPictureFile(Source("card/standard/ura1.gif"), ratio).toImage();
        ASSERT_FALSE(back.isNull());
        EXPECT_EQ(window.Image1[7]->pixmap().toImage(), back);
        EXPECT_NE(window.Image1[7]->pixmap().toImage(), DrawnCardBack(ratio).toImage());
        window.Image1_Click(1);
        EXPECT_EQ(window.Image1[1]->pixmap().toImage(), LoadPictureFile(Source("card/standard/card1.gif"), ratio).toImage());
        EXPECT_EQ(run->cardSound().playCount(), 1);

        // The chooser opens in the folder, shows its name, walks into its
        // standard set and takes back 3.
        {
            frmUra chooser(*run);
            EXPECT_EQ(chooser.Dir1->folder(), program);
            EXPECT_EQ(ShownNameOf(chooser.Dir1, program), QString::fromUtf8("カード"));
            ASSERT_TRUE(OpenEntry(chooser.Dir1, program + "/card"));
            ASSERT_TRUE(OpenEntry(chooser.Dir1, program + "/card/standard"));
            EXPECT_EQ(chooser.File1->folder(), program + "/card/standard");
            ASSERT_TRUE(chooser.File1->pickFile(QStringLiteral("standard.ura")));
            const QImage third = LoadPictureFile(Source("card/standard/ura3.gif"), ratio).toImage();
            EXPECT_EQ(chooser.imgUra[3]->pixmap().toImage(), third);
            chooser.imgUra_Click(3);
        }
        EXPECT_EQ(run->settings().cardBackPath, program + "/card/standard/ura3.gif");
        EXPECT_EQ(ReadFileBytes(settingsPath),
            "\"" + program + "/card/standard/ura3.gif\",\"" + program + "/card/standard/\",1\r\n");

        // The next start reads the same bytes back and shows back 3.
        run.reset();
        DeleteClosedWindows();
        run = startOn(program);
        EXPECT_EQ(run->settings().cardBackPath, program + "/card/standard/ura3.gif");
        EXPECT_EQ(run->settings().cardFolder, program + "/card/standard/");
        EXPECT_EQ(run->twoPlayerWindow().Image1[7]->pixmap().toImage(),
            LoadPictureFile(Source("card/standard/ura3.gif"), ratio).toImage());
        EXPECT_TRUE(modal.said.empty());
        run.reset();
        DeleteClosedWindows();
    }
}

} // namespace
