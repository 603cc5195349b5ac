#pragma once
// Small parts the editors' windows are built from: the lettered picture of a
// tool button that has no standard one, the texts of a bricks wall and the
// rows of a list.

#include <QFont>
#include <QIcon>
#include <QString>
#include <QStringList>

#include <array>

class QLabel;
class QListWidget;
class QWidget;

namespace messageediting {

// A small picture showing letters, for a tool button.
QIcon letterIcon(const QString& letters);

// A centred plain text of a bricks wall, named for the window's tests and
// captions; the sunken one framed as a name or mark text.
QLabel* wallText(QWidget* parent, const QString& name);
QLabel* sunkenWallText(QWidget* parent, const QString& name);
// The large bold letters of a wall's marks, from the window's font.
QFont wallMarkFont(QFont font);
// The names of the wall's picture and user font columns: "Picture1" to
// "Picture3", "UserFont1" to "UserFont3".
const std::array<QString, 6>& wallColumnNames();

// Shows rows in list: the items keep their place (and the list its current
// row and scroll position) while the count stays the same.
void fillList(QListWidget* list, const QStringList& rows);

} // namespace messageediting
