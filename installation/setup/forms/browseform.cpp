/*
 * Lets the user pick a folder from a tree limited to one mounted filesystem at a time. The combo
 * box holds the mount points, and showFilesystem() makes the chosen one the root of the tree.
 * select() does the reverse for the starting folder: it finds the mount point the folder lies on,
 * switches to it and then marks the folder. choose() runs the dialog and returns the tree's
 * current folder when it is accepted.
 */
#include "installation/setup/forms/browseform.h"

#include "installation/setup/core/installdrive.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace lumiscroll::installation {
namespace {

// The filesystems a suite can go on: mounted, ready and writable.
QStringList usableMountPoints()
{
    QStringList points;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !volume.isReadOnly() && volume.bytesTotal() > 0)
            points.append(volume.rootPath());
    }
    // The root is listed even when the loop skipped it, for instance because it is mounted
    // read-only. That way select() finds a mount point for every absolute path.
    if (!points.contains(QStringLiteral("/")))
        points.append(QStringLiteral("/"));
    std::sort(points.begin(), points.end());
    // unique() removes only neighbouring duplicates, so it needs the sort before it. Sorting also
    // puts "/" first.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

} // namespace

BrowseForm::BrowseForm(const QString& folder, QWidget* parent)
    : QDialog(parent), m_drives(new QComboBox(this)), m_tree(new QTreeView(this)), m_model(new QFileSystemModel(this))
{
    setObjectName(QStringLiteral("TBrowseForm"));
    setWindowTitle(QStringLiteral("Browse"));
    m_drives->setObjectName(QStringLiteral("DriveComboBox"));
    m_drives->addItems(usableMountPoints());
    m_tree->setObjectName(QStringLiteral("DirectoryTree"));
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setRootPath(QStringLiteral("/"));
    m_tree->setModel(m_model);
    // Column 0 holds the name; the model's other columns, such as size and date, are hidden.
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_tree->hideColumn(column);
    m_tree->header()->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_drives);
    layout->addWidget(m_tree, 1);
    layout->addWidget(buttons);
    resize(420, 460);

    // Connected after the box is filled, so adding the mount points does not call the slot.
    connect(m_drives, &QComboBox::currentIndexChanged, this, &BrowseForm::showFilesystem);
    // A path that is not absolute cannot be placed on a mount point, so the home folder is shown
    // instead.
    select(folder.startsWith(u'/') ? nearestExisting(QDir::cleanPath(folder)) : QDir::homePath());
}

void BrowseForm::select(const QString& folder)
{
    // The filesystem the folder lies on: the longest mount point above it.
    int best = 0;
    for (int i = 0; i < m_drives->count(); ++i) {
        const QString point = m_drives->itemText(i);
        // The added slash keeps "/home" from matching "/homework". For "/home/user/suite" with "/"
        // and "/home" mounted, both match and the longer "/home" wins.
        const bool above = folder == point || folder.startsWith(point.endsWith(u'/') ? point : point + u'/');
        if (above && point.size() >= m_drives->itemText(best).size())
            best = i;
    }
    m_drives->setCurrentIndex(best);
    // The combo box signals only a changed index, so the call is made directly for the case where
    // the entry was already current.
    showFilesystem(best);
    // Has to follow showFilesystem(), which moves the selection to the mount point.
    const QModelIndex index = m_model->index(folder);
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index);
}

void BrowseForm::showFilesystem(int index)
{
    const QString point = m_drives->itemText(index);
    m_tree->setRootIndex(m_model->index(point));
    // Makes the mount point itself the answer until a folder below it is picked.
    m_tree->setCurrentIndex(m_model->index(point));
}

QString BrowseForm::selectedFolder() const
{
    const QModelIndex index = m_tree->currentIndex();
    return index.isValid() ? m_model->filePath(index) : m_drives->currentText();
}

std::optional<QString> BrowseForm::choose(QWidget* parent, const QString& folder)
{
    BrowseForm form(folder, parent);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    // Read while the form still exists; it is destroyed on return.
    return form.selectedFolder();
}

} // namespace lumiscroll::installation
