/*
 * Puts the wizard model on screen and sends user input back to it. The constructor builds all
 * pages once; after that, handlers change the model and call refresh(), which copies the model's
 * whole state into the widgets. m_refreshing marks that copying, so that signals caused by it are
 * not taken for user input. The form starts neither the installation nor the exit itself: it emits
 * installRequested or exitRequested and stays open until closeForInstall() is called.
 */
#include "installation/setup/forms/optionsform.h"

#include "installation/setup/core/setuptexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lumiscroll::installation {
namespace {

// Shows the text literally, so characters that look like markup in a caption from the script are
// not interpreted.
QLabel* label(const QString& name, const QString& text, QWidget* parent, bool wrap = false)
{
    auto* made = new QLabel(text, parent);
    made->setObjectName(name);
    made->setWordWrap(wrap);
    made->setTextFormat(Qt::PlainText);
    return made;
}

// Made without a parent; the stacked widget takes ownership when the page is added to it.
QWidget* page(const QString& name)
{
    auto* made = new QWidget;
    made->setObjectName(name);
    return made;
}

// A panel that shows a figure after its caption.
QFrame* figurePanel(const QString& name, const QString& captionName, const QString& caption, const QString& figureName,
                    QLabel*& figure, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(panel);
    row->addWidget(label(captionName, caption, panel));
    // Handed back through the reference parameter so that refresh() can fill it in later. The
    // panel owns it.
    figure = label(figureName, QString(), panel);
    row->addWidget(figure);
    row->addStretch();
    return panel;
}

// A frame that spreads its visible boxes evenly over its height.
QFrame* boxFrame(const QString& name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(frame);
    layout->addStretch();
    return frame;
}

// The frame must come from boxFrame(), as the cast relies on its vertical layout. One stretch
// stands before the first box and one after each, so three boxes share four equal gaps.
void addToFrame(QFrame* frame, QWidget* box)
{
    auto* layout = static_cast<QVBoxLayout*>(frame->layout());
    layout->addWidget(box);
    layout->addStretch();
}

// Gives "Component1ShortcutCheckBox" for the first component, as long as it is not also the last.
QString componentShortcutName(int k)
{
    // The last box's documented name spells "ShortCut".
    return QStringLiteral("Component%1%2CheckBox").arg(k).arg(k == kComponentCount ? "ShortCut" : "Shortcut");
}

void setChecked(QAbstractButton* button, bool checked)
{
    if (button->isChecked() != checked)
        button->setChecked(checked);
}

} // namespace

// The model is held by reference and has to outlive the form.
OptionsForm::OptionsForm(WizardModel& model, Browse browse, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_model(model), m_browse(std::move(browse))
{
    setObjectName(QStringLiteral("TOptionsForm"));
    setWindowTitle(m_model.head().productName + QStringLiteral(" Setup Options"));

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl"));
    // The order must match WizardPage, because refresh() uses the enum value as the page index:
    // Introduction is 0 and Summary is 4. The language page comes last, at index 5, which no enum
    // value reaches.
    m_pages->addWidget(buildIntroductionPage());
    m_pages->addWidget(buildInstallTypePage());
    m_pages->addWidget(buildComponentPage());
    m_pages->addWidget(buildShortcutPage());
    m_pages->addWidget(buildSummaryPage());
    m_pages->addWidget(buildLanguagePage());

    m_back = new QPushButton(setuptexts::backButton(), this);
    m_back->setObjectName(QStringLiteral("BackButton"));
    m_next = new QPushButton(setuptexts::nextButton(), this);
    m_next->setObjectName(QStringLiteral("NextButton"));
    m_next->setDefault(true);
    auto* exit = new QPushButton(setuptexts::exitSetupButton(), this);
    exit->setObjectName(QStringLiteral("ExitSetupButton"));
    connect(m_back, &QPushButton::clicked, this, &OptionsForm::back);
    connect(m_next, &QPushButton::clicked, this, &OptionsForm::next);
    connect(exit, &QPushButton::clicked, this, &OptionsForm::exitRequested);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addSpacing(16);
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(separator);
    layout->addLayout(buttons);
    setMinimumSize(520, 380);
    // Needs the pages and buttons above to exist, since it writes to widgets on nearly all of
    // them.
    refresh();
}

QWidget* OptionsForm::buildIntroductionPage()
{
    const ScriptHead& head = m_model.head();
    QWidget* made = page(QStringLiteral("IntroductionPage"));
    m_folder = new QLineEdit(made);
    m_folder->setObjectName(QStringLiteral("InstallDirectoryEdit"));
    // Sends the box's key presses through eventFilter() before the box handles them.
    m_folder->installEventFilter(this);
    // textEdited reports only edits by the user. The setText() calls in refresh() and browse() do
    // not come through here.
    connect(m_folder, &QLineEdit::textEdited, this, [this](const QString& text) { m_model.setInstallFolder(text); });
    // Emitted when Enter is pressed or the box loses the focus, which is the moment for the drive
    // check; typing alone only stores the text.
    connect(m_folder, &QLineEdit::editingFinished, this, &OptionsForm::leaveFolderBox);
    auto* browse = new QPushButton(QStringLiteral("Browse"), made);
    browse->setObjectName(QStringLiteral("BrowseButton"));
    connect(browse, &QPushButton::clicked, this, &OptionsForm::browse);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);
    auto* layout = new QVBoxLayout(made);
    layout->addWidget(label(QStringLiteral("IntroductionLabel"), head.introduction, made, true));
    layout->addStretch();
    layout->addWidget(label(QStringLiteral("DirectoryLabel"), head.directoryCaption, made));
    layout->addLayout(folderRow);
    return made;
}

QWidget* OptionsForm::buildInstallTypePage()
{
    const ScriptHead& head = m_model.head();
    QWidget* made = page(QStringLiteral("InstallTypePage"));
    QFrame* space = figurePanel(QStringLiteral("DiskSpacePanel"), QStringLiteral("DiskSpaceLabel"), head.diskSpaceCaption,
                                QStringLiteral("FreeSpaceLabel"), m_freeSpace, made);

    auto* group = new QGroupBox(head.installTypeCaption, made);
    group->setObjectName(QStringLiteral("InstallTypeRadioGroup"));
    auto* groupLayout = new QVBoxLayout(group);
    auto* buttons = new QButtonGroup(group);
    for (qsizetype i = 0; i < head.installTypes.size(); ++i) {
        auto* radio = new QRadioButton(head.installTypes.at(i), group);
        radio->setObjectName(QStringLiteral("InstallType%1RadioButton").arg(i));
        // The button's id is its position in the list, and that number is passed to the model as
        // the install type. refresh() uses it the other way round, as an index into
        // m_installTypes.
        buttons->addButton(radio, static_cast<int>(i));
        groupLayout->addWidget(radio);
        m_installTypes.append(radio);
    }
    groupLayout->addStretch();
    connect(buttons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Switching buttons reports two changes, one off and one on. Only the button switched on
        // carries the new type.
        if (checked && !m_refreshing) {
            m_model.chooseInstallType(id);
            refresh();
        }
    });
    auto* layout = new QVBoxLayout(made);
    layout->addWidget(space);
    layout->addWidget(group, 1);
    return made;
}

QWidget* OptionsForm::buildComponentPage()
{
    const ScriptHead& head = m_model.head();
    QWidget* made = page(QStringLiteral("SelectComponentPage"));
    QFrame* space = figurePanel(QStringLiteral("RequiredSpacePanel"), QStringLiteral("RequiredSpaceCaptionLabel"),
                                head.requiredSpaceCaption, QStringLiteral("RequiredSpaceLabel"), m_requiredSpace, made);

    QFrame* frame = boxFrame(QStringLiteral("ComponentFrame"), made);
    // The model numbers components from 1, while the arrays start at 0. The lambda captures k by
    // value, so each box keeps its own number after the loop.
    for (int k = 1; k <= kComponentCount; ++k) {
        m_components[static_cast<std::size_t>(k - 1)] =
            captionBox(frame, QStringLiteral("Component%1CheckBox").arg(k), head.components[static_cast<std::size_t>(k - 1)],
                       [this, k](bool checked) { m_model.setComponentChecked(k, checked); });
    }
    auto* layout = new QVBoxLayout(made);
    layout->addWidget(label(QStringLiteral("ComponentLabel"), head.componentCaption, made, true));
    layout->addWidget(space);
    layout->addWidget(frame, 1);
    return made;
}

QWidget* OptionsForm::buildShortcutPage()
{
    const ScriptHead& head = m_model.head();
    QWidget* made = page(QStringLiteral("SelectShortcutPage"));
    QFrame* frame = boxFrame(QStringLiteral("ShortcutFrame"), made);
    m_groupShortcut = captionBox(frame, QStringLiteral("GroupShortcutCheckBox"), head.groupShortcut,
                                 [this](bool checked) { m_model.setGroupShortcut(checked); });
    // Boxes are made for all components, even those whose selection is off; refresh() enables or
    // disables them as the components change.
    for (int k = 1; k <= kComponentCount; ++k) {
        m_componentShortcuts[static_cast<std::size_t>(k - 1)] =
            captionBox(frame, componentShortcutName(k), head.componentShortcuts[static_cast<std::size_t>(k - 1)],
                       [this, k](bool checked) { m_model.setComponentShortcut(k, checked); });
    }
    auto* layout = new QVBoxLayout(made);
    layout->addWidget(label(QStringLiteral("ShortcutLabel"), head.shortcutComment, made, true));
    layout->addWidget(frame, 1);
    return made;
}

// Creates the box even when its caption is marked invisible, but then leaves it out of the layout.
// The arrays therefore have no null entries, and refresh() can go through them without checking.
QCheckBox* OptionsForm::captionBox(QFrame* frame, const QString& name, const CaptionLine& caption,
                                   std::function<void(bool)> change)
{
    auto* box = new QCheckBox(caption.caption, frame);
    box->setObjectName(name);
    box->setVisible(caption.visible);
    if (caption.visible)
        addToFrame(frame, box);
    // One change can affect other widgets: ticking a component alters the required space and
    // clears the shortcuts. That is why the whole form is refreshed after the change.
    connect(box, &QCheckBox::toggled, this, [this, change = std::move(change)](bool checked) {
        if (!m_refreshing) {
            change(checked);
            refresh();
        }
    });
    return box;
}

QWidget* OptionsForm::buildSummaryPage()
{
    const ScriptHead& head = m_model.head();
    QWidget* made = page(QStringLiteral("OKPage"));
    auto* grid = new QGridLayout(made);
    int row = 0;
    // Places a bold caption in the left column of the current row without moving on. The value
    // label added after it uses row++, so the two share a row.
    const auto caption = [&](const QString& name, const QString& text) {
        QLabel* made_ = label(name, text, made);
        made_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QFont bold = made_->font();
        bold.setBold(true);
        made_->setFont(bold);
        grid->addWidget(made_, row, 0);
    };
    caption(QStringLiteral("OKInstallDirectoryCaption"), head.summaryFolderCaption);
    m_summaryFolder = label(QStringLiteral("OKInstallDirectoryLabel"), QString(), made);
    grid->addWidget(m_summaryFolder, row++, 1);
    caption(QStringLiteral("OKLangCaption"), head.summaryLanguageCaption);
    m_summaryLanguage = label(QStringLiteral("OKLangLabel"), QString(), made);
    grid->addWidget(m_summaryLanguage, row++, 1);
    caption(QStringLiteral("OKInstallTypeCaption"), head.summaryInstallTypeCaption);
    m_summaryInstallType = label(QStringLiteral("OKInstallTypeLabel"), QString(), made);
    grid->addWidget(m_summaryInstallType, row++, 1);
    // These lines have no caption of their own and continue below the install type in the right
    // column.
    for (int k = 1; k <= kComponentCount; ++k) {
        QLabel* line = label(QStringLiteral("OKComponent%1Label").arg(k), QString(), made);
        grid->addWidget(line, row++, 1);
        m_summaryComponents[static_cast<std::size_t>(k - 1)] = line;
    }
    // Shares its row with the first shortcut line, which is added at the start of the loop.
    caption(QStringLiteral("OKShortCutCaption"), head.summaryShortcutCaption);
    for (int line = 1; line <= kSummaryShortcutLines; ++line) {
        QLabel* made_ = label(QStringLiteral("OKShortCut%1Label").arg(line), QString(), made);
        grid->addWidget(made_, row++, 1);
        m_summaryShortcuts[static_cast<std::size_t>(line - 1)] = made_;
    }
    grid->setColumnStretch(1, 1);
    // By now row is the first unused one. It takes the spare height and keeps the lines together
    // at the top.
    grid->setRowStretch(row, 1);
    return made;
}

// Never shown: the language is the script's default.
QWidget* OptionsForm::buildLanguagePage()
{
    const ScriptHead& head = m_model.head();
    QWidget* made = page(QStringLiteral("LangPage"));
    auto* group = new QGroupBox(head.languageCaption, made);
    group->setObjectName(QStringLiteral("LangRadioGroup"));
    auto* groupLayout = new QVBoxLayout(group);
    for (qsizetype i = 0; i < head.languageChoices.size(); ++i) {
        auto* radio = new QRadioButton(head.languageChoices.at(i), group);
        // Marks the language the model reports; the buttons are disabled, so the mark cannot drift
        // away from it.
        radio->setChecked(i == m_model.language());
        radio->setEnabled(false);
        groupLayout->addWidget(radio);
    }
    auto* layout = new QVBoxLayout(made);
    layout->addWidget(label(QStringLiteral("LangLabel"), head.languageComment, made, true));
    layout->addWidget(group, 1);
    return made;
}

// The flag has to be set before close(), because closeEvent() refuses to close without it. It also
// makes next() ignore further clicks.
void OptionsForm::closeForInstall()
{
    m_closing = true;
    close();
}

void OptionsForm::closeEvent(QCloseEvent* event)
{
    // The window's close button is ignored; leaving setup goes through the exit button and its
    // signal.
    if (m_closing)
        event->accept();
    else
        event->ignore();
}

// Swallows a key press whose single character isRefusedFolderKey() rejects. Keys without text,
// such as the arrows, go on to the box. Text that arrives in other ways, such as a paste from the
// context menu, is not filtered here.
bool OptionsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_folder && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.size() == 1 && isRefusedFolderKey(text.at(0)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OptionsForm::leaveFolderBox()
{
    // refresh() can move the focus or switch the page and so make the box report the end of
    // editing. Neither that nor a hidden form should start a drive check with its message.
    if (m_refreshing || !isVisible())
        return;
    m_model.setInstallFolder(m_folder->text());
    m_model.leaveInstallFolder();
    refresh();
}

// Does nothing when the form was given no browse function. After Cancel the folder stays as it
// was, and in both cases the focus returns to the box.
void OptionsForm::browse()
{
    if (!m_browse)
        return;
    if (const std::optional<QString> chosen = m_browse(this, m_folder->text())) {
        m_folder->setText(*chosen);
        // setText() does not emit textEdited, so the model has to be told directly. The check
        // follows at once, which updates the free space for the chosen folder.
        m_model.setInstallFolder(*chosen);
        m_model.leaveInstallFolder();
        refresh();
    }
    m_folder->setFocus();
}

void OptionsForm::next()
{
    if (m_closing)
        return;
    // Takes the text as it stands in the box, so the model judges exactly what the user sees.
    m_model.setInstallFolder(m_folder->text());
    // On Install the form is left as it is and whoever receives the signal takes over. Stayed
    // needs a refresh just as Moved does, because a failed check may have changed the page and
    // asked for the focus.
    if (m_model.next() == WizardModel::Step::Install) {
        Q_EMIT installRequested();
        return;
    }
    refresh();
}

void OptionsForm::back()
{
    m_model.back();
    refresh();
}

// Copies in one direction, from the model to the widgets. The exception is takeFocus(), which
// clears the model's focus request as it is read.
void OptionsForm::refresh()
{
    // Setting a check box emits toggled. Without the flag the handler would pass the value back to
    // the model, where setting a component clears the shortcuts, and would call refresh() again
    // from within itself.
    m_refreshing = true;
    m_pages->setCurrentIndex(static_cast<int>(m_model.page()));
    m_back->setEnabled(m_model.backEnabled());
    m_next->setText(m_model.nextCaption());
    // Written only when different, because setText() moves the cursor to the end and would disturb
    // someone typing in the middle.
    if (m_folder->text() != m_model.installFolder())
        m_folder->setText(m_model.installFolder());
    m_freeSpace->setText(m_model.freeSpace());
    // The script may list fewer types than the model's number implies; then no button is changed.
    if (m_model.installType() >= 0 && m_model.installType() < m_installTypes.size())
        setChecked(m_installTypes.at(m_model.installType()), true);
    m_requiredSpace->setText(m_model.requiredSpace());
    for (int k = 1; k <= kComponentCount; ++k) {
        const std::size_t at = static_cast<std::size_t>(k - 1);
        setChecked(m_components[at], m_model.componentChecked(k));
        // A shortcut box is usable only while its component is selected.
        m_componentShortcuts[at]->setEnabled(m_model.componentShortcutEnabled(k));
        setChecked(m_componentShortcuts[at], m_model.componentShortcutChecked(k));
    }
    m_groupShortcut->setEnabled(m_model.groupShortcutEnabled());
    setChecked(m_groupShortcut, m_model.groupShortcutChecked());
    const WizardSummary& summary = m_model.summary();
    m_summaryFolder->setText(summary.folder);
    m_summaryLanguage->setText(summary.language);
    m_summaryInstallType->setText(summary.installType);
    // Unused summary lines are empty strings in the model, so writing all of them also clears old
    // names.
    for (std::size_t i = 0; i < summary.components.size(); ++i)
        m_summaryComponents[i]->setText(summary.components[i]);
    for (std::size_t i = 0; i < summary.shortcuts.size(); ++i)
        m_summaryShortcuts[i]->setText(summary.shortcuts[i]);
    // Comes after the page switch above, so the widget that gets the focus is on the page now
    // showing. Since the request is used up here, a later refresh does not pull the focus back.
    switch (m_model.takeFocus()) {
    case WizardFocus::InstallFolder:
        m_folder->setFocus();
        break;
    case WizardFocus::Component1:
        m_components[0]->setFocus();
        break;
    case WizardFocus::None:
        break;
    }
    // Cleared last, so that signals caused by the focus change above are still ignored.
    m_refreshing = false;
}

} // namespace lumiscroll::installation
