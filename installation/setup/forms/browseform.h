#pragma once
// The folder browser, `TBrowseForm` ("Browse"): a list of the mounted
// filesystems in place of drives, and the folder tree of the chosen one.

#include <QDialog>
#include <QString>

#include <optional>

class QComboBox;
class QFileSystemModel;
class QTreeView;

namespace lumiscroll::installation {

class BrowseForm final : public QDialog {
    Q_OBJECT
public:
    explicit BrowseForm(const QString& folder, QWidget* parent = nullptr);

    QString selectedFolder() const;

    // Shows the browser modally from the folder (or the deepest part of it
    // that exists); the chosen folder, or nothing for Cancel.
    static std::optional<QString> choose(QWidget* parent, const QString& folder);

private:
    void showFilesystem(int index);
    void select(const QString& folder);

    QComboBox* m_drives;
    QTreeView* m_tree;
    QFileSystemModel* m_model;
};

} // namespace lumiscroll::installation
