#include "shell/frmUra.h"

#include "platform/DirectionalFocus.h"
#include "platform/QtButtonLabel.h"
#include "platform/QtFonts.h"
#include "platform/QtKeyboardFocusFrame.h"
#include "platform/QtKeys.h"
#include "platform/QtClickFilter.h"
#include "platform/QtPictures.h"
#include "platform/QtText.h"
#include "platform/QtWindowFrame.h"
#include "platform/TextEncoding.h"
#include "rules/GameContext.h"
#include "shell/GameRun.h"

#include <QApplication>
#include <QCollator>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The working folder, as the system gives it; empty when it is gone.
std::string WorkingFolder()
{
    std::error_code error;
    const fs::path working = fs::current_path(error);
    return error ? std::string() : working.native();
}

// The names of a path, from the root down.
std::vector<std::string> NamesOf(const std::string& path)
{
    std::vector<std::string> names;
    std::size_t from = 0;
    while (from <= path.size()) {
        const auto slash = path.find('/', from);
        const auto to = slash == std::string::npos ? path.size() : slash;
        if (to > from)
            names.push_back(path.substr(from, to - from));
        from = to + 1;
    }
    return names;
}

// A folder as the lists keep it: absolute and clean ("." and ".." taken
// out, no doubled or trailing "/"), links not followed, so the paths stored
// in the settings read as the player walked them.
std::string CleanFolder(const std::string& folder)
{
    const std::string absolute = !folder.empty() && folder[0] == '/' ? folder : WorkingFolder() + "/" + folder;
    std::vector<std::string> kept;
    for (const std::string& name : NamesOf(absolute)) {
        if (name == ".")
            continue;
        if (name == "..") {
            if (!kept.empty())
                kept.pop_back();
            continue;
        }
        kept.push_back(name);
    }
    std::string clean;
    for (const std::string& name : kept)
        clean += "/" + name;
    return clean.empty() ? "/" : clean;
}

bool IsFolder(const std::string& path)
{
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

// A name as the lists show it: UTF-8 as it is, other bytes read as EUC-JP
// (a folder made under a Japanese locale of an older Linux system) or as
// Shift-JIS (from a Windows archive) where they can be.
QString ShownName(const std::string& name)
{
    if (IsValidUtf8(name))
        return QString::fromStdString(name);
    if (const auto text = EucJpToUtf8(name))
        return QString::fromStdString(*text);
    if (const auto text = ShiftJisToUtf8(name))
        return QString::fromStdString(*text);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

bool EndsWithIgnoringCase(const std::string& name, const std::string& suffix)
{
    if (name.size() < suffix.size())
        return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(name[name.size() - suffix.size() + i]) != lower(suffix[i]))
            return false;
    }
    return true;
}

// The names in a folder that are folders, or files whose names end in the
// suffix (links followed), hidden ones left out, in the order of their shown
// names: case ignored, in the collation of the player's language.
std::vector<std::string> NamesIn(const std::string& folder, bool folders, const std::string& suffix = {})
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().native();
        if (name.empty() || name[0] == '.')
            continue;
        std::error_code ignored;
        const bool wanted = folders ? fs::is_directory(it->path(), ignored)
                                    : fs::is_regular_file(it->path(), ignored) && EndsWithIgnoringCase(name, suffix);
        if (wanted)
            names.push_back(name);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QString, std::string>> keyed;
    for (const std::string& name : names)
        keyed.emplace_back(ShownName(name).toLower(), name);
    std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        const int order = collator.compare(a.first, b.first);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    names.clear();
    for (auto& [key, name] : keyed)
        names.push_back(std::move(name));
    return names;
}

// File systems that hold no files of the player's: memory, pseudo and
// packaged read-only images.
bool IsPlayersFileSystem(const QStorageInfo& volume)
{
    static const QList<QByteArray> kLeftOut = {"tmpfs", "devtmpfs", "ramfs", "squashfs", "efivarfs", "autofs",
        "proc", "sysfs", "cgroup", "cgroup2", "devpts", "mqueue", "debugfs", "tracefs", "securityfs", "pstore",
        "bpf", "configfs", "fusectl", "hugetlbfs", "binfmt_misc", "nsfs"};
    return !kLeftOut.contains(volume.fileSystemType());
}

// Each entry keeps the path (folder list) or the name (file list) it stands
// for as the file system's bytes.
constexpr int kBytesRole = Qt::UserRole;

std::string BytesOf(const QListWidgetItem* item)
{
    return item ? item->data(kBytesRole).toByteArray().toStdString() : std::string();
}

} // namespace

// ---------------------------------------------------------------- Drive1

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent)
{
    const std::string working = WorkingFolder();
    QStringList roots{QStringLiteral("/"), RootOf(working)};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && IsPlayersFileSystem(volume)
            && QFileInfo(volume.rootPath()).isDir())
            roots << volume.rootPath();
    }
    roots.removeDuplicates();
    std::sort(roots.begin() + 1, roots.end());
    for (const QString& root : roots)
        addItem(root, root);
    showDriveOf(working);
}

QString DriveListBox::RootOf(const QString& folder)
{
    const QString root = QStorageInfo(folder).rootPath();
    return root.isEmpty() ? QStringLiteral("/") : root;
}

QString DriveListBox::RootOf(const std::string& folder)
{
    // The file systems are asked by a QString: the folder's leading names
    // that are UTF-8 (as the names of mount points are) stand for it.
    std::string leading;
    for (const std::string& name : NamesOf(folder)) {
        if (!IsValidUtf8(name))
            break;
        leading += "/" + name;
    }
    return RootOf(QString::fromStdString(leading.empty() ? "/" : leading));
}

QString DriveListBox::drive() const
{
    return currentData().toString();
}

void DriveListBox::showDriveOf(const std::string& folder)
{
    const QString root = RootOf(folder);
    int index = findData(root);
    if (index < 0) {
        addItem(root, root);
        index = count() - 1;
    }
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
}

// ---------------------------------------------------------------- Dir1

FolderListBox::FolderListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { setFolder(folderBytesOf(item)); });
}

std::string FolderListBox::folderBytesOf(const QListWidgetItem* item)
{
    return BytesOf(item);
}

QString FolderListBox::folderOf(const QListWidgetItem* item)
{
    return QString::fromStdString(folderBytesOf(item));
}

bool FolderListBox::setFolder(const std::string& folder)
{
    if (!IsFolder(folder))
        return false;
    const std::string clean = CleanFolder(folder);
    if (clean == folder_)
        return true;
    folder_ = clean;
    fill();
    emit changed();
    return true;
}

void FolderListBox::fill()
{
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QString indentStep = QStringLiteral("  ");

    auto add = [this](const QIcon& icon, const QString& text, const std::string& path) {
        auto* item = new QListWidgetItem(icon, text, this);
        item->setData(kBytesRole, QByteArray::fromStdString(path));
        return item;
    };
    // The shown folder and its parents, from the root down.
    std::string folder = "/";
    QListWidgetItem* current = add(open, QStringLiteral("/"), folder);
    int depth = 0;
    for (const std::string& name : NamesOf(folder_)) {
        ++depth;
        folder = folder == "/" ? folder + name : folder + "/" + name;
        current = add(open, indentStep.repeated(depth) + ShownName(name), folder);
    }

    // Its subfolders.
    for (const std::string& child : NamesIn(folder_, true))
        add(closed, indentStep.repeated(depth + 1) + ShownName(child), folder_ == "/" ? folder_ + child : folder_ + "/" + child);
    setCurrentItem(current);
    scrollToItem(current);
}

// ---------------------------------------------------------------- File1

FileListBox::FileListBox(const std::string& suffix, QWidget* parent) : QListWidget(parent), suffix_(suffix)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FileListBox::setFolder(const std::string& folder)
{
    folder_ = CleanFolder(folder);
    clear();
    for (const std::string& name : NamesIn(folder_, false, suffix_)) {
        auto* item = new QListWidgetItem(ShownName(name), this);
        item->setData(kBytesRole, QByteArray::fromStdString(name));
    }
}

QString FileListBox::fileName() const
{
    const QList<QListWidgetItem*> picked = selectedItems();
    return picked.isEmpty() ? QString() : picked.front()->text();
}

std::string FileListBox::fileNameBytes() const
{
    const QList<QListWidgetItem*> picked = selectedItems();
    return picked.isEmpty() ? std::string() : BytesOf(picked.front());
}

bool FileListBox::pickFile(const QString& name)
{
    const QList<QListWidgetItem*> found = findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    setCurrentItem(found.front(), QItemSelectionModel::ClearAndSelect);
    return true;
}

// ---------------------------------------------------------------- frmUra

frmUra::frmUra(GameRun& run, QWidget* parent) : frmUra(run, run.cardBackChooserState(), parent) {}

frmUra::frmUra(GameRun& run, CardBackChooserState& chooserState, QWidget* parent)
    : QDialog(parent)
    , chooser_(run.game(), run.twoPlayerGame(), chooserState, [this](const std::string& path) {
        return !LoadPictureFile(path, devicePixelRatioF()).isNull();
    })
{
    namespace L = frmUraLayout;
    setWindowTitle(QString::fromUtf8("カードの裏の絵"));
    // A fixed single border with the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Drive1 = new DriveListBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(L::Drive1.pixels());
    Dir1 = new FolderListBox(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(L::Dir1.pixels());
    File1 = new FileListBox(".ura", this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(L::File1.pixels());

    lblTitle = new QLabel(QString::fromUtf8("スタンダードセット"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(L::lblTitle.pixels());
    lblTitle->setFont(GameFont(GameFace::MsPGothic, 14.25));
    lblTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    focusFrame = new QtKeyboardFocusFrame(this);
    auto* clicks = new QtClickFilter(this);
    for (int i = 0; i < kCardBackCells; ++i) {
        auto* cell = new QtButtonLabel(this);
        cell->setObjectName(QStringLiteral("imgUra%1").arg(i));
        cell->setGeometry(L::imgUra[i].pixels());
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        clicks->watch(cell, [this, i] { imgUra_Click(i); });
        cell->setFocusPolicy(Qt::NoFocus); // until it shows a back
        cell->setAccessibleName(QString::fromUtf8("裏の絵 %1 なし").arg(i + 1));
        focusFrame->frame(cell);
        imgUra[i] = cell;
    }
    Drive1->setAccessibleName(QString::fromUtf8("ドライブ"));
    Dir1->setAccessibleName(QString::fromUtf8("フォルダー"));
    File1->setAccessibleName(QString::fromUtf8("カードセットのファイル"));
    lblTitle->setAccessibleDescription(QString::fromUtf8("カードセットの名前"));
    followsFocus_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (const int cell = cellOf(now); cell >= 0)
            lastFocusedCell_ = cell;
    });

    // The lists start in the working folder (or, should it have been
    // removed meanwhile, in the program's folder).
    if (!Dir1->setFolder(WorkingFolder()) && !Dir1->setFolder(run.game().programFolder))
        Dir1->setFolder("/");
    File1->setFolder(Dir1->folder());
    Drive1->showDriveOf(Dir1->folder());
    connect(Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });
    connect(Dir1, &FolderListBox::changed, this, [this] { Dir1_Change(); });
    connect(File1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!File1->fileName().isEmpty())
            File1_Click();
    });

    // The inner area: the outer size less a Windows frame, but never so
    // small that a control is cut off.
    QRect controls;
    for (QWidget* control : std::initializer_list<QWidget*>{Drive1, Dir1, File1, lblTitle})
        controls |= control->geometry();
    for (QLabel* cell : imgUra)
        controls |= cell->geometry();
    setFixedSize(WindowInnerSize(TwipsSize(L::OuterWidth, L::OuterHeight), controls));
    CentreOnScreen(this);
}

frmUra::~frmUra()
{
    // The window gives up the focus in QWidget's destructor, after this one,
    // when it is no longer a chooser that could be told.
    disconnect(followsFocus_);
}

void frmUra::Drive1_Change()
{
    // Linux keeps one working folder, not one per drive: the folder list
    // goes to the working folder when it lies on the picked file system,
    // and to the file system's root otherwise.
    const QString root = Drive1->drive();
    const std::string working = WorkingFolder();
    if (DriveListBox::RootOf(working) != root || !Dir1->setFolder(working))
        Dir1->setPath(root);
}

void frmUra::Dir1_Change()
{
    File1->setFolder(Dir1->folder());
    std::error_code ignored;
    std::filesystem::current_path(Dir1->folder(), ignored);
    Drive1->showDriveOf(Dir1->folder());
}

void frmUra::File1_Click()
{
    const std::string name = File1->fileNameBytes();
    if (name.empty())
        return;
    if (chooser_.pickSet(File1->folder(), name))
        showView();
}

void frmUra::imgUra_Click(int index)
{
    chooser_.takeBack(index, [this] { accept(); });
}

void frmUra::showView()
{
    const CardBackChooserView& view = chooser_.view();
    lblTitle->setText(Text(view.title));
    const qreal ratio = devicePixelRatioF();
    for (int i = 0; i < kCardBackCells; ++i) {
        const CardBackCell& cell = view.cells[i];
        // The keyboard reaches a cell while it shows a back.
        const bool showsBack = cell.kind != CardBackCell::Kind::Empty;
        const QString name = QString::fromUtf8("裏の絵 %1").arg(i + 1);
        imgUra[i]->setAccessibleName(showsBack ? name : name + QString::fromUtf8(" なし"));
        imgUra[i]->setFocusPolicy(showsBack ? Qt::TabFocus : Qt::NoFocus);
        switch (cell.kind) {
        case CardBackCell::Kind::Empty:
            imgUra[i]->clear();
            break;
        case CardBackCell::Kind::Back:
            imgUra[i]->setPixmap(LoadPictureFile(cell.path, ratio));
            break;
        case CardBackCell::Kind::MissingBack:
            imgUra[i]->setPixmap(DrawnCardBack(ratio));
            break;
        }
    }
}

int frmUra::cellOf(const QWidget* widget) const
{
    const auto found = std::find(imgUra.begin(), imgUra.end(), widget);
    return widget && found != imgUra.end() ? static_cast<int>(found - imgUra.begin()) : -1;
}

QWidget* frmUra::cellToFocus() const
{
    if (imgUra[lastFocusedCell_]->focusPolicy() != Qt::NoFocus)
        return imgUra[lastFocusedCell_];
    for (QLabel* cell : imgUra) {
        if (cell->focusPolicy() != Qt::NoFocus)
            return cell;
    }
    return nullptr;
}

bool frmUra::focusNextPrevChild(bool next)
{
    // The ring: the three lists, then the cells as one stop.
    const std::array<QWidget*, 4> ring = {Drive1, Dir1, File1, nullptr};
    QWidget* now = focusWidget();
    int at = cellOf(now) >= 0 ? 3 : static_cast<int>(std::find(ring.begin(), ring.end(), now) - ring.begin());
    if (at >= 4)
        return QDialog::focusNextPrevChild(next);
    for (int step = 1; step <= 4; ++step) {
        QWidget* target = ring[(at + (next ? step : 4 - step)) % 4];
        if (!target)
            target = cellToFocus();
        if (target) {
            target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void frmUra::keyPressEvent(QKeyEvent* event)
{
    const int cell = cellOf(focusWidget());
    if (cell < 0 || !IsPlainKey(*event)) {
        QDialog::keyPressEvent(event);
        return;
    }
    FocusMove move{};
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        imgUra_Click(cell);
        return;
    case Qt::Key_Left: move = FocusMove::Left; break;
    case Qt::Key_Right: move = FocusMove::Right; break;
    case Qt::Key_Up: move = FocusMove::Up; break;
    case Qt::Key_Down: move = FocusMove::Down; break;
    default:
        QDialog::keyPressEvent(event); // Escape closes the window as its close box does
        return;
    }
    event->accept();
    // The cells' centres, each available while it shows a back.
    std::array<FocusPlace, kCardBackCells> places{};
    for (int i = 0; i < kCardBackCells; ++i) {
        const TwipsBox& box = frmUraLayout::imgUra[i];
        places[i] = {box.left + box.width / 2, box.top + box.height / 2, imgUra[i]->focusPolicy() != Qt::NoFocus};
    }
    if (const int to = NearestPlaceThatWay(places, cell, move); to >= 0)
        imgUra[to]->setFocus(Qt::OtherFocusReason);
}
