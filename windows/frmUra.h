#pragma once
// The card-back chooser カードの裏の絵. On the left, three lists walk the disk:
// Drive1 the mounted file systems (by their root folders), Dir1 the folders
// (the shown folder with its parents above and its subfolders below) and
// File1 the card-set files (*.ura) of the folder Dir1 shows. The process's
// working folder follows Dir1. Picking a set file shows its title and backs
// in the seven cells on the right; clicking a cell takes that back.
//
// The keyboard: Tab goes round the drive, folder and file lists and the back
// cells (one stop for all seven); the arrows move within a list, and among
// the cells that show a back; Enter or Space on a cell takes its back as its
// click does. Once a key has been used, the game's focus frame stands
// around whichever of them has the focus. A screen reader hears the cells as
// buttons, "裏の絵 1" to 7, the folder shown when the folder list takes the
// focus or opens a folder, a set's title once its file is picked, and the
// back taken.

#include "qt/QtTwips.h"
#include "shell/CardBackChooser.h"

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QString>

#include <array>
#include <string>

class QtKeyboardFocusFrame;
class QLabel;
class GameRun;

// Places and sizes of frmUra, in twips.
namespace frmUraLayout {
constexpr int OuterWidth = 5520;
constexpr int OuterHeight = 4470;
constexpr TwipsBox Drive1{120, 120, 2415, 300};
constexpr TwipsBox Dir1{120, 480, 2415, 1770};
constexpr TwipsBox File1{120, 2280, 2415, 2070};
constexpr TwipsBox lblTitle{2760, 240, 2535, 375};
// The seven cells in rows of two, three and two, each the size of a table
// cell (41 x 60 pixels).
constexpr std::array<TwipsBox, kCardBackCells> imgUra{{
    {3120, 960, 615, 900},
    {4200, 960, 615, 900},
    {2760, 2160, 615, 900},
    {3720, 2160, 615, 900},
    {4680, 2160, 615, 900},
    {3120, 3360, 615, 900},
    {4200, 3360, 615, 900},
}};
} // namespace frmUraLayout

// The lists keep every folder and file as the bytes the file system gives,
// whatever their encoding, so that a folder named in Shift-JIS (from an old
// archive, say) can be walked and its sets picked like any other. They show
// a name that is not UTF-8 read as EUC-JP or Shift-JIS where it can be.

// The mounted file systems, each shown by its root folder, "/" first.
// Pseudo and memory file systems are left out, except the one that holds the
// working folder.
class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent);

    // The root folder of the file system that holds a folder.
    static QString RootOf(const QString& folder);
    static QString RootOf(const std::string& folder);

    // The picked file system's root folder.
    QString drive() const;
    // Shows the file system that holds the folder, without raising Change.
    void showDriveOf(const std::string& folder);
};

class ChooserRows;

// A list of the chooser that shows whole rows: the rows are made a little
// taller than their text needs, all alike, so that a whole number of them
// fills the list, and what is left over (fewer pixels than rows) stays blank
// below the last. An entry longer than the list is wide is cut with "…" at
// its end; its whole name is then its tooltip, and a screen reader always
// hears the whole name.
class ChooserListBox : public QListWidget {
    Q_OBJECT
public:
    // A list whose entries carry the folder icons, or text alone.
    ChooserListBox(QWidget* parent, bool folderIcons);

    // The text the entry of a row shows: its own, or cut with "…".
    QString shownText(int row) const;
    // The height of every row, in pixels.
    int rowHeight() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitWholeRows();

    ChooserRows* rows_ = nullptr;
    bool folderIcons_ = false;
};

// A folder list: the shown folder's parents from "/" down, the folder itself
// (selected) and its subfolders below it, indented by depth. Opening an entry
// (double click or Enter) moves there and raises changed().
class FolderListBox : public ChooserListBox {
    Q_OBJECT
public:
    explicit FolderListBox(QWidget* parent);

    // The shown folder, absolute and clean.
    const std::string& folder() const { return folder_; }
    QString path() const { return QString::fromStdString(folder_); }
    // Moves the list to a folder; raises changed() when the shown folder
    // changes. False, with nothing changed, when it is not a folder.
    bool setFolder(const std::string& folder);
    bool setPath(const QString& folder) { return setFolder(folder.toStdString()); }
    // The folder an entry stands for.
    static std::string folderBytesOf(const QListWidgetItem* item);
    static QString folderOf(const QListWidgetItem* item);

signals:
    void changed();

private:
    void fill();

    std::string folder_;
};

// The files of one folder whose names end in a suffix (any case), by name.
class FileListBox : public ChooserListBox {
    Q_OBJECT
public:
    FileListBox(const std::string& suffix, QWidget* parent);

    const std::string& folder() const { return folder_; }
    QString path() const { return QString::fromStdString(folder_); }
    void setFolder(const std::string& folder);
    void setPath(const QString& folder) { setFolder(folder.toStdString()); }
    // The picked file's name as shown, and as the file system has it; empty
    // when none is picked.
    QString fileName() const;
    std::string fileNameBytes() const;
    // Picks the file of that name, as a click on it does. False when the
    // list does not hold it.
    bool pickFile(const QString& name);

private:
    std::string folder_;
    std::string suffix_;
};

class frmUra : public QDialog {
    Q_OBJECT
public:
    // The chooser with the run's state (GameRun::cardBackChooserState()).
    explicit frmUra(GameRun& run, QWidget* parent = nullptr);
    // The chooser with a state the caller keeps for the run.
    frmUra(GameRun& run, CardBackChooserState& chooserState, QWidget* parent = nullptr);
    ~frmUra() override;

    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void imgUra_Click(int index);

    const CardBackChooser& chooser() const { return chooser_; }

    DriveListBox* Drive1 = nullptr;
    FolderListBox* Dir1 = nullptr;
    FileListBox* File1 = nullptr;
    QLabel* lblTitle = nullptr;
    std::array<QLabel*, kCardBackCells> imgUra{};
    QtKeyboardFocusFrame* focusFrame = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void showView();
    // The index of a back cell, or -1 for any other widget.
    int cellOf(const QWidget* widget) const;
    // The cell Tab comes to: the one focused last if it shows a back, else
    // the first that does; nullptr when none shows one.
    QWidget* cellToFocus() const;

    CardBackChooser chooser_;
    int lastFocusedCell_ = 0;
    QMetaObject::Connection followsFocus_; // keeps lastFocusedCell_
};
