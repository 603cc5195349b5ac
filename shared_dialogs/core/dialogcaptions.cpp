/*
 * Serves the texts of two windows, in English and Slovak, from constant tables. A caller takes a
 * table as a span and either walks its rows or hands it to captionOf with a control's object name.
 * Texts that depend on a state or a number instead of a control come from small functions of their
 * own. The choice of language is made in pickText for nearly all of them; rowAddressKey makes it
 * itself because it also inserts a number. Nothing here changes at run time, so there is no order
 * of calls to keep.
 */
#include "shared_dialogs/core/dialogcaptions.h"

#include "common/language.h"

namespace sendwise::core {
namespace {

// Rows are found by exact object name, so a control renamed in its window needs the same change
// here. Controls that share a wording still need a row each, as with the "Picture sending" boxes
// of the time and synchro groups.
constexpr Caption kCommunicate[] = {
    {u"TSetCommunicateForm", u"Communicate options", u"Komunikacne nastavenia"},
    {u"GeneralTabSheet", u"General", u"Všeobecne"},
    {u"DetailsTabSheet", u"Details", u"Detaily"},
    {u"DiagnosticTabSheet", u"Diagnostic", u"Diagnostika"},
    {u"CloseBitBtn", u"&Close", u"Zavriet"},
    {u"DefaultPortStaticText", u"Default &Port", u"Implicitný &Port"},
    {u"DefaultAddressStaticText", u"Default &Address", u"Implicitná &Adresa"},
    {u"GeneralSendOptionsGroupBox", u"&Main send options", u"&Hlavné nastavenia"},
    {u"ShowIconsCheckBox", u"Show icons in sending", u"Zobrazuj ikony"},
    {u"PortRequestCheckBox", u"Port Request before sending", u"Opýtaj sa na port"},
    {u"SendTimeCheckBox", u"Send time/date after sending", u"Odošli cas/dátum"},
    {u"ManualSynchroCheckBox", u"Send Synchro manualy", u"Manuálne Syncho"},
    {u"NoWaitOnErrorConfirmCheckBox", u"No wait on confirm of Errors", u"Nepotvrdzujem chyby"},
    {u"CheckConnectionCheckBox", u"Check Connection", u"Test pripojenia"},
    {u"SelectPanelDefaultRadioGroup", u"Default port &request mode", u"Spôsob &opýtania na port"},
    {u"DefaultPanelNameStaticText", u"Default Panel &name", u"Implicitné &meno panelu"},
    {u"ErrorShowTimeStaticText", u"&Error show time [ms]", u"Ukáž &chybu na [ms]"},
    {u"GeneralDefaultButton", u"Set &default", u"Nastav &implicitne"},
    {u"TimeDateAfterGroupBox", u"Send &time/date after", u"Odošli &cas/dátum po"},
    {u"SynchroAfterGroupBox", u"Send &synchro after", u"Odošli &Synchro po"},
    {u"PictureSendTimeCheckBox", u"Picture sending", u"Obrázku"},
    {u"FontSendTimeCheckBox", u"Font sending", u"Uživatelskom písme"},
    {u"ShotTimeSendCheckBox", u"Shot sending", u"Šote"},
    {u"TPSendTimeCheckBox", u"Time plan sending", u"Casovom pláne"},
    {u"PictureSendSynchroCheckBox", u"Picture sending", u"Obrázku"},
    {u"FontSendSynchroCheckBox", u"Font sending", u"Uživatelskom písme"},
    {u"ShotSendSynchroCheckBox", u"Shot sending", u"Šote"},
    {u"TPSendSynchroCheckBox", u"Time plan sending", u"Casovom pláne"},
    {u"SendTimeModeRadioGroup", u"Send time/date &mode", u"&Zdroj nastavenia casu"},
    {u"DetailsDefaultButton", u"Set &default", u"Nastav &implicitne"},
    {u"CreateLogFileCheckBox", u"Create &Log file", u"Vytváraj &Log súbor"},
    {u"LogFileNameStaticText", u"Log file name", u"Meno Log súboru"},
    {u"LogFileBrowseButton", u"Browse Log file", u"Vyber Log súboru"},
    {u"DiagnosticDefaultButton", u"Set &default", u"Nastav &implicitne"},
};

// The first row is the window's title. Names of input fields are absent because their labels carry
// the text; the fields appear in the hint table instead.
constexpr Caption kPanelRegistry[] = {
    {u"TPRMainForm", u"Panel Registry", u"Register panelov"},
    {u"PRPanNameListLabel", u"List o panels", u"Zoznam panelov"},
    {u"PanNameLabel", u"Name of panel", u"Meno panelu"},
    {u"PanPortLabel", u"Port", u"Port"},
    {u"PRMoveUpBitBtn", u"Move &Up", u"Presun &Hore"},
    {u"PRMovDownBitBtn", u"Move &Down", u"Presun &Dole"},
    {u"PRAddPanBitBtn", u"&Add", u"&Pridaj"},
    {u"PRModifyBitBtn", u"&Modify", u"&Zmen"},
    {u"PRDeleteBitBtn", u"&Erase", u"&Odstrán"},
    {u"PRCancelBitBtn", u"Cancel", u"Zrušiť"},
    {u"PROKBitBtn", u"&Close", u"Zavrieť"},
};

// Keyed by the controls that take input, so only the five buttons for moving, adding, modifying
// and deleting occur both here and in kPanelRegistry.
constexpr Hint kPanelRegistryHints[] = {
    {u"PRPanNameListBox", u"List of panel names"},   {u"PanNameEdit", u"Name of panel"},
    {u"PanPortComboBox", u"Port for communication"}, {u"PanAddressComboBox", u"SendAddress for panel"},
    {u"PRMoveUpBitBtn", u"Move panel name up"},      {u"PRMovDownBitBtn", u"Move panel name down"},
    {u"PRAddPanBitBtn", u"Add new panel name"},      {u"PRModifyBitBtn", u"Modify selected panel"},
    {u"PRDeleteBitBtn", u"Delete selected panel"},
};

// Both texts must be zero-terminated, since fromUtf16 gets no length and reads up to the
// terminator.
QString pickText(int language, const char16_t* english, const char16_t* slovak)
{
    return lumiscroll::pick(lumiscroll::languageFromIndex(language), QString::fromUtf16(english),
                            QString::fromUtf16(slovak));
}

} // namespace

QString Caption::text(int language) const
{
    return pickText(language, english, slovak);
}

// The span points into a constant array with static storage, so it stays valid for the whole run
// and needs no copy.
std::span<const Caption> communicateCaptions()
{
    return kCommunicate;
}

std::span<const Caption> panelRegistryCaptions()
{
    return kPanelRegistry;
}

// Scans from the top and stops at the first match, so a second row with the same name would never
// be reached. For example, "PRAddPanBitBtn" in the panel registry table gives "&Add" for language
// 0 and "&Pridaj" for language 1.
QString captionOf(std::span<const Caption> table, const QString& objectName, int language)
{
    for (const Caption& caption : table) {
        if (QString::fromUtf16(caption.objectName) == objectName)
            return caption.text(language);
    }
    // No row has an empty text, so an empty result can only mean that the name is not in this
    // table.
    return {};
}

// Only item 0 is tested: item 1, and equally -1 or 5, gives the panel name text.
QString requestModeItem(int item, int language)
{
    return item == 0 ? pickText(language, u"by Port and Address", u"Portom a Adresou")
                     : pickText(language, u"by Panel name", u"Menom panelu");
}

// Follows the same rule as requestModeItem, with every item other than 0 reading as manual entry.
QString timeModeItem(int item, int language)
{
    return item == 0 ? pickText(language, u"by System", u"Systém")
                     : pickText(language, u"Manual entry", u"Manuálne vloženie");
}

QString panelAddressLabel(bool multiRow, int language)
{
    return multiRow ? pickText(language, u"Group Address", u"Skupinová adresa")
                    : pickText(language, u"Address", u"Adresa");
}

// The key is itself translated: row 3 is "Row 3 address" in English and "Adresa 3. riadku" in
// Slovak. A key made in one language therefore does not equal the key of the same row in the
// other. The row number is inserted as given, without a range check.
QString rowAddressKey(int row, int language)
{
    return lumiscroll::languageFromIndex(language) == lumiscroll::Language::Slovak
               ? QStringLiteral("Adresa %1. riadku").arg(row)
               : QStringLiteral("Row %1 address").arg(row);
}

QString notSavedMessage(const QString& detail, int language)
{
    // Only the first line is translated; detail follows on a line of its own, in whatever language
    // it came.
    return pickText(language, u"The setting could not be stored in the registry.",
                    u"Nastavenie sa nepodarilo uložiť do registra.") +
           u'\n' + detail;
}

std::span<const Hint> panelRegistryHints()
{
    return kPanelRegistryHints;
}

} // namespace sendwise::core
