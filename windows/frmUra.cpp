#include "windows/frmUra.h"

#include "platform/DirectionalFocus.h"
#include "qt/QtAnnouncer.h"
#include "qt/QtButtonLabel.h"
#include "qt/QtFonts.h"
#include "qt/QtKeyboardFocusFrame.h"
#include "qt/QtKeys.h"
#include "qt/QtClickFilter.h"
#include "qt/QtPictures.h"
#include "qt/QtText.h"
#include "qt/QtWindowFrame.h"
#include "platform/TextEncoding.h"
#include "qt/QtModal.h"
#include "texts/Catalogue.h"
#include "windows/GameRun.h"
#include "windows/Tr.h"

#include <QApplication>
#include <QCollator>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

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

// ---------------------------------------------------------------- the lists' rows

// Draws a chooser list's entries: each row as tall as the list sets, the
// text cut with "…" at its end to the row's width (the indentation of a
// folder stays), and the whole name as the tooltip of an entry that is cut.
class ChooserRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    int rowHeight = 0; // 0 until the list has set it: the height the text needs

    // The text shown for an entry in the box of its row.
    QString shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        return cut(item);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // No width of its own: every entry is as wide as the list, never
        // wider, so that the list never scrolls sideways.
        return QSize(0, rowHeight > 0 ? rowHeight : QStyledItemDelegate::sizeHint(option, index).height());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // As QStyledItemDelegate paints, with the text cut.
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        item.text = cut(item);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        if (cut(item) != item.text)
            QToolTip::showText(event->globalPos(), index.data(Qt::ToolTipRole).toString(), view, option.rect);
        else
            QToolTip::hideText();
        return true;
    }

private:
    // The text cut to the room the style leaves it in the row.
    static QString cut(const QStyleOptionViewItem& item)
    {
        const QWidget* widget = item.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).width() - 2 * margin;
        return item.fontMetrics.elidedText(item.text, Qt::ElideRight, std::max(room, 0));
    }
};

ChooserListBox::ChooserListBox(QWidget* parent, bool folderIcons)
    : QListWidget(parent), rows_(new ChooserRows(this)), folderIcons_(folderIcons)
{
    setItemDelegate(rows_);
    // The blank left below the last row is the list's own background.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    fitWholeRows();
}

QString ChooserListBox::shownText(int row) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex index = model()->index(row, 0);
    option.rect = visualRect(index);
    return rows_->shownText(option, index);
}

int ChooserListBox::rowHeight() const
{
    return rows_->rowHeight;
}

void ChooserListBox::resizeEvent(QResizeEvent* event)
{
    fitWholeRows();
    QListWidget::resizeEvent(event);
}

void ChooserListBox::changeEvent(QEvent* event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitWholeRows();
}

void ChooserListBox::fitWholeRows()
{
    // The height a row needs: a line of text, beside a folder's icon in the
    // folder list, as the delegate measures an entry.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("/");
    if (folderIcons_) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.icon = style()->standardIcon(QStyle::SP_DirOpenIcon);
        option.decorationSize = option.icon.actualSize(option.decorationSize);
    }
    const int needed
        = std::max(1, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height());
    // As many rows as fit, each made taller by a share of what is left.
    const int room = height() - 2 * frameWidth();
    const int rows = std::max(1, room / needed);
    const int height = std::max(needed, room / rows);
    const int spare = std::max(0, room - rows * height);
    if (height != rows_->rowHeight) {
        rows_->rowHeight = height;
        scheduleDelayedItemsLayout();
    }
    setViewportMargins(0, 0, 0, spare);
}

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

FolderListBox::FolderListBox(QWidget* parent) : ChooserListBox(parent, true)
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

    // The shown folder and its parents, from the root down. Each entry shows
    // its folder's name indented by depth; a screen reader and the tooltip of
    // a name cut short give the name alone.
    auto add = [this, &indentStep](const QIcon& icon, int depth, const QString& name, const std::string& path) {
        auto* item = new QListWidgetItem(icon, indentStep.repeated(depth) + name, this);
        item->setData(kBytesRole, QByteArray::fromStdString(path));
        item->setData(Qt::AccessibleTextRole, name);
        item->setToolTip(name);
        return item;
    };
    std::string folder = "/";
    QListWidgetItem* current = add(open, 0, QStringLiteral("/"), folder);
    int depth = 0;
    for (const std::string& name : NamesOf(folder_)) {
        ++depth;
        folder = folder == "/" ? folder + name : folder + "/" + name;
        current = add(open, depth, ShownName(name), folder);
    }

    // Its subfolders.
    for (const std::string& child : NamesIn(folder_, true))
        add(closed, depth + 1, ShownName(child), folder_ == "/" ? folder_ + child : folder_ + "/" + child);
    setCurrentItem(current);
    scrollToItem(current);
}

// ---------------------------------------------------------------- File1

FileListBox::FileListBox(const std::string& suffix, QWidget* parent)
    : ChooserListBox(parent, false), suffix_(suffix)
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
        item->setToolTip(item->text());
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
    , chooser_(run.settings(), run.programFolder(), run.dataFolder(), run.twoPlayerGame(), chooserState,
          [this](const std::string& path) {
        return !LoadPictureFile(path, devicePixelRatioF()).isNull();
    })
{
    namespace L = frmUraLayout;
    setWindowTitle(Tr(Texts::ChooserCaption));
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

    lblTitle = new QLabel(Tr(Texts::StandardSet), this);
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
        cell->setAccessibleName(Text(CardBackCellSpokenName(i, false)));
        focusFrame->frame(cell);
        imgUra[i] = cell;
    }
    // The lists show the same frame as the cells: Qt's own marks of the
    // focus are faint, and an empty list has none at all.
    for (QWidget* list : std::initializer_list<QWidget*>{Drive1, Dir1, File1})
        focusFrame->frame(list);
    Drive1->setAccessibleName(Tr(Texts::Drive));
    // Orca reads a combo box by its current entry, without its name; it
    // reads the description.
    Drive1->setAccessibleDescription(Tr(Texts::Drive));
    Dir1->setAccessibleName(Tr(Texts::Folders));
    File1->setAccessibleName(Tr(Texts::SetFiles));
    lblTitle->setAccessibleDescription(Tr(Texts::SetTitle));
    followsFocus_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (const int cell = cellOf(now); cell >= 0)
            lastFocusedCell_ = cell;
        // A list is read by its name alone until an arrow moves in it: a
        // screen reader hears the folder shown, or the set file picked.
        if (now == Dir1)
            QtAnnouncer::announce(this, Dir1->path());
        else if (now == File1 && !File1->fileName().isEmpty())
            QtAnnouncer::announce(this, File1->fileName() + QLatin1Char(' ') + lblTitle->text());
    });

    // The lists start in the working folder (or, should it have been
    // removed meanwhile, in the program's folder).
    if (!Dir1->setFolder(WorkingFolder()) && !Dir1->setFolder(run.programFolder()))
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
    KeepFrameFixed(this);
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
    if (Dir1->hasFocus())
        QtAnnouncer::announce(this, Dir1->path());
}

void frmUra::File1_Click()
{
    const std::string name = File1->fileNameBytes();
    if (name.empty())
        return;
    if (chooser_.pickSet(File1->folder(), name)) {
        showView();
        // The set's title, which only the eye sees beside the list.
        QtAnnouncer::announce(this, lblTitle->text());
    }
}

void frmUra::imgUra_Click(int index)
{
    const std::string title = chooser_.view().title;
    const CardBackChooser::TakenBack taken = chooser_.takeBack(index);
    for (const std::string& message : taken.messages)
        ShowMessage(this, Text(message));
    if (!taken.taken)
        return;
    accept();
    if (parentWidget())
        QtAnnouncer::announce(parentWidget(), Text(BackTakenSpokenText(title, index)));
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
        QtAnnouncer::setAccessibleName(imgUra[i], Text(CardBackCellSpokenName(i, showsBack)));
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
    if (const int to = NearestPlaceThatWay(places, cell, move, FocusLines::OffsetRows); to >= 0)
        imgUra[to]->setFocus(Qt::OtherFocusReason);
}
