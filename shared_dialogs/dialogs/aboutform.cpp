/*
 * Builds the about box at fixed pixel positions and paints the caller's five texts on a child
 * widget that recomputes their layout at each repaint. The constructor loads the icons, places the
 * children and leaves the credit panel hidden, wired to a single-shot timer. A mouse press with
 * Shift and the right button shows the panel and starts the timer, whose timeout hides it again.
 * The widgets and the timer are children of the dialog and go with it.
 */
#include "shared_dialogs/dialogs/aboutform.h"

#include "shared_dialogs/dialogs/guidisplay.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace sendwise {

// Paints the caller's texts in the window's button face colour, each at
// its place and size.
class AboutPaintBox : public QWidget {
public:
    // The texts are kept by position: company, product, note, version, notice. paintEvent hands
    // them to core::aboutLines in the same order, so a change of order must be made in both places
    // and at the constructor's call.
    AboutPaintBox(std::array<QString, 5> texts, QWidget* parent) : QWidget(parent), m_texts(std::move(texts))
    {
        setObjectName(QStringLiteral("FrontPaintBox"));
        QFont bold = font();
        // The second family is the fallback for systems without the first.
        bold.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Sans Serif")});
        bold.setBold(true);
        setFont(bold);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        painter.setPen(palette().color(QPalette::ButtonText));
        // The layout is asked for with the screen's vertical DPI at each paint, so the line
        // positions can follow the resolution that turns point sizes into pixels.
        const auto lines =
            core::aboutLines(m_texts[0], m_texts[1], m_texts[2], m_texts[3], m_texts[4], logicalDpiY());
        for (const core::AboutLine& line : lines) {
            QFont f = font();
            f.setPointSize(line.pointSize);
            painter.setFont(f);
            // Each line may use the room from its own top down to the bottom edge and across to
            // the right edge. Text too long for it is clipped, not wrapped, and a line break
            // inside a text does not start a new line.
            const QRect area(core::kAboutTextLeft, line.top, width() - core::kAboutTextLeft, height() - line.top);
            painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line.text);
        }
    }

private:
    std::array<QString, 5> m_texts;
};

// Gives a null pixmap both for an index without a name and for a resource that cannot be loaded,
// so callers need no separate error path.
QPixmap aboutIcon(std::int32_t iconIndex)
{
    const std::optional<QString> name = core::aboutIconName(iconIndex);
    if (!name)
        return {};
    return QPixmap(QStringLiteral(":/sendwise/") + *name);
}

AboutForm::AboutForm(const QString& caption, const QString& company, const QString& product, const QString& note,
                     const QString& version, const QString& notice, std::int32_t iconIndex, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TAboutForm"));
    setWindowTitle(caption);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(core::kAboutClientWidth, core::kAboutClientHeight);

    for (int i = 0; i < core::kAboutIconCount; ++i)
        m_icons[std::size_t(i)] = aboutIcon(i);

    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("LogoImage"));
    m_logo->setGeometry(10, 10, core::kAboutIconSize, core::kAboutIconSize);
    m_logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The index comes from the caller and is checked before it reaches the array; one out of range
    // leaves the logo empty and the rest of the box as usual.
    if (iconIndex >= 0 && iconIndex < core::kAboutIconCount)
        m_logo->setPixmap(m_icons[std::size_t(iconIndex)]);

    m_paintBox = new AboutPaintBox({company, product, note, version, notice}, this);
    m_paintBox->setGeometry(52, 10, 330, 140);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(10, 160, core::kAboutClientWidth - 20, 4);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("OkButton"));
    m_ok->setDefault(true);
    m_ok->setGeometry((core::kAboutClientWidth - 88) / 2, 178, 88, 30);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    // Created after the paint box with the same left edge and width, the panel lies over its
    // middle: the box spans 10 to 150 vertically and the panel 40 to 120, leaving 30 pixels of
    // text area free above and below.
    m_hiddenPanel = new QFrame(this);
    m_hiddenPanel->setObjectName(QStringLiteral("HiddenPanel"));
    m_hiddenPanel->setFrameShape(QFrame::Panel);
    m_hiddenPanel->setFrameShadow(QFrame::Raised);
    m_hiddenPanel->setAutoFillBackground(true);
    m_hiddenPanel->setGeometry(52, 40, 330, 80);
    auto* credit = new QLabel(QStringLiteral("Lumiscroll for Linux\nby the Lumiscroll developers"), m_hiddenPanel);
    credit->setObjectName(QStringLiteral("CreditLabel"));
    credit->setTextFormat(Qt::PlainText);
    credit->setAlignment(Qt::AlignCenter);
    credit->setGeometry(m_hiddenPanel->rect());
    m_hiddenPanel->hide();

    m_creditTimer = new QTimer(this);
    m_creditTimer->setObjectName(QStringLiteral("CreditTimer"));
    m_creditTimer->setSingleShot(true);
    m_creditTimer->setInterval(core::kAboutCreditMs);
    connect(m_creditTimer, &QTimer::timeout, m_hiddenPanel, &QWidget::hide);
}

// Presses on the paint box arrive here too, because a plain QWidget ignores them and Qt passes
// them on to the parent.
void AboutForm::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && (event->modifiers() & Qt::ShiftModifier))
        showCredit();
    QDialog::mousePressEvent(event);
}

// The box stays usable while the credit shows; it goes by itself.
void AboutForm::showCredit()
{
    m_hiddenPanel->show();
    m_hiddenPanel->raise();
    // Starting a running timer restarts it, so a repeated click gives the credit its full time
    // again.
    m_creditTimer->start();
}

void AboutForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
}

} // namespace sendwise
