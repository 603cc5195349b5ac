/*
 * Builds small pieces of the editors' windows: a painted icon, labels that their Qt parent
 * deletes, a font for marks and the rows of a list.
 */
#include "message_editing/shell/windowparts.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>

namespace messageediting {

QIcon letterIcon(const QString& letters)
{
    QPixmap pixmap(26, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(QColor(235, 235, 220));
    // The half-pixel inset centres the one-pixel outline on whole pixels: it runs from 0.5 to 25.5
    // in a pixmap 26 wide, so no edge is cut off.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 25, 19), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(150, 20, 20));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, letters);
    return QIcon(pixmap);
}

QLabel* wallText(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* sunkenWallText(QWidget* parent, const QString& name)
{
    QLabel* text = wallText(parent, name);
    text->setFrameShape(QFrame::Panel);
    text->setFrameShadow(QFrame::Sunken);
    return text;
}

QFont wallMarkFont(QFont font)
{
    font.setPixelSize(28);
    font.setBold(true);
    return font;
}

const std::array<QString, 6>& wallColumnNames()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::array<QString, 6> names{QStringLiteral("Picture1"),  QStringLiteral("Picture2"),
                                              QStringLiteral("Picture3"),  QStringLiteral("UserFont1"),
                                              QStringLiteral("UserFont2"), QStringLiteral("UserFont3")};
    return names;
}

void fillList(QListWidget* list, const QStringList& rows)
{
    // Only the counts are compared, not the texts. With equal counts the items are reused;
    // otherwise clear deletes them, and pointers to old items must not be used again.
    if (list->count() == rows.size()) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setText(rows.at(i));
    } else {
        list->clear();
        list->addItems(rows);
    }
}

} // namespace messageediting
