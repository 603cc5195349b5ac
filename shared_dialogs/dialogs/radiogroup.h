#pragma once
// A titled group of radio buttons with one item index, the shape of the
// suite's radio groups. Its buttons are named <group name>Item0, Item1, ...
// and fill the columns row by row.

#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QRadioButton;

namespace sendwise {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& objectName, int itemCount, QWidget* parent = nullptr, int columns = 1);

    int itemIndex() const;
    void setItemIndex(int index);
    void setItemText(int index, const QString& text);
    const QList<QRadioButton*>& buttons() const { return m_buttons; }

Q_SIGNALS:
    // The user chose an item.
    void itemClicked(int index);

private:
    QButtonGroup* m_group;
    QList<QRadioButton*> m_buttons;
};

} // namespace sendwise
