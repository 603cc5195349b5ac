/*
 * Supplies the window's texts in English and Slovak. The language number picks the text: 1 is
 * Slovak, and anything else is English. The table serves the controls by object name, while the
 * functions below build the texts that depend on an item or a limit.
 */
#include "scheduling/profilist/core/profilistcaptions.h"

#include "scheduling/profilist/core/profilelist.h"

#include <array>

namespace profilist {
namespace {

using sendwise::core::Caption;

// Each row holds the object name, the English text and the Slovak text, in that order. A new row
// needs the size raised too, or it will not compile; a size too large leaves empty rows at the
// end.
const std::array<Caption, 19> kCaptions{{
    {u"PropertiesGroupBox", u"Properties", u"Vlastnosti"},
    {u"CloseBitBtn", u"E&xit", u"Koniec"},
    {u"PanelRegistryBitBtn", u"&Panel Registry...", u"Register panelov..."},
    {u"AboutBitBtn", u"A&bout", u"O programe"},
    {u"HelpBitBtn", u"&Help", u"Pomoc"},
    {u"ComSetBitBtn", u"Comm. Settin&g ...", u"Nast.komunikácie..."},
    {u"CheckFileCheckBox", u"Check files", u"Kontroluj súbory"},
    {u"SendFileCheckBox", u"Send files", u"Odošli súbory"},
    {u"SendSubfileCheckBox", u"Send subfiles", u"Odošli podsúbory"},
    {u"InterDelayLabel", u"Inter delay", u"Časová medzera"},
    {u"EndCharsLabel", u"End chars Number", u"Koncové znaky"},
    {u"BatchProfilListLabel", u"List of batch profiles", u"Zoznam profilov"},
    {u"ProfilNameLabel", u"Name of profil", u"Meno profilu"},
    {u"TestBitBtn", u"Save && Test", u"Ulož a Testuj"},
    {u"ProfilMoveUpBitBtn", u"Move Up", u"Posuň hore"},
    {u"ProfilMovDownBitBtn", u"Move Down", u"Posuň dole"},
    {u"AddProfilBitBtn", u"Add", u"Pridaj"},
    {u"ModifyProfilBitBtn", u"Modify", u"Zmeň"},
    {u"EraseProfilBitBtn", u"Erase", u"Zmaž"},
}};

} // namespace

// The span points at the table itself, which lives as long as the program, so callers need not
// copy it.
std::span<const Caption> profilistCaptions()
{
    return kCaptions;
}

QString languageGroupTitle(int language)
{
    return language == 1 ? QStringLiteral("Language") : QStringLiteral("Jazyk");
}

// Item 0 is English and item 1 Slovak. A Slovak window (language 1) shows "English" and "Slovak";
// an English one shows "Anglicky" and "Slovensky".
QString languageItem(int item, int language)
{
    if (language == 1)
        return item == 0 ? QStringLiteral("English") : QStringLiteral("Slovak");
    return item == 0 ? QStringLiteral("Anglicky") : QStringLiteral("Slovensky");
}

// The number comes from the limit that add() checks, so the text follows when the limit changes.
QString listFullMessage(int language)
{
    return language == 1 ? QStringLiteral("Zoznam môže mať najviac %1 profilov.").arg(kMaxProfiles)
                         : QStringLiteral("A list holds at most %1 profiles.").arg(kMaxProfiles);
}

QString notStoredMessage(int language)
{
    return language == 1 ? QStringLiteral("Profil sa nepodarilo uložiť do nastavení.")
                         : QStringLiteral("The profile could not be stored in the settings.");
}

} // namespace profilist
