#pragma once
// Small parts the editors' windows are built from: the lettered picture of a
// tool button that has no standard one, and the texts of a bricks wall.

#include <QIcon>
#include <QString>

class QLabel;
class QWidget;

namespace messageediting {

// A small picture showing letters, for a tool button.
QIcon letterIcon(const QString& letters);

// A centred plain text of a bricks wall, named for the window's tests and
// captions.
QLabel* wallText(QWidget* parent, const QString& name);

} // namespace messageediting
