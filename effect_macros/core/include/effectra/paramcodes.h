#pragma once
// The values the macro dialogs write into a parameter line and read back:
// speed, font, colour, back colour, entry and clear effects, pause and cycle
// fields; the text quoting rule and the parameter line split; and the item
// names of the dialogs' effect lists.

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace effectra {

// --- speed: 0 "H" (High), 1 "M" (Normal), 2 "L" (Low) ---
QString speedCode(int item);          // any other item gives "H"
int decodeSpeed(const QString& value); // "L" 2, "M" 1, anything else 0
QStringList speedNames(int language);

// --- font: items 0 to 12, written in decimal ---
QString fontCode(int item);
int decodeFont(const QString& value);  // "0"-"12" or "00"-"09", else 0
QStringList fontNames(int language);

// --- colours (code lists from the colour model) ---
// The code at itemIndex; empty when the index lies outside the list.
QString colorCode(const QStringList& codeList, int itemIndex);
// The two digits of an "I" code at itemIndex (limited to the last index),
// else "00".
QString backColorCode(const QStringList& codeList, int itemIndex);
// The list item that shows a stored colour code on a panel of this class.
int decodeColor(const QString& code, int colorMode, int colorSet);

// --- entry effect: 0 "CoS(" to 7 "ShD(" ---
QString entryEffectCode(int item);      // any other item gives "CoC("
int decodeEntryEffect(const QString& value);
QStringList entryEffectNames(int language);

// --- clear effect: two fields, items 0 to 9 ---
std::pair<QString, QString> clearEffectFields(int item); // any other item: "ClrC" and empty
int decodeClearEffect(const QString& firstField);
QStringList clearEffectNames(int language);

// --- pause and cycle fields ---
// "P" + tenths, empty for 0; "C" + cycles, empty for 1.
QString pauseField(int tenths);
QString cycleField(int cycles);
// The "J" that closes the repeat a cycle field opens: empty for 1, when no
// repeat was opened (a lone "J" is refused by the panel's language).
QString cycleEndField(int cycles);
// The number after the field's first character; nothing for an empty field
// or one whose rest is not a number.
std::optional<int> decodeNumberField(const QString& value);
// What the dialogs read from a stored number field: the number, or a
// SuiteError "'...' is not a valid integer value" that ends the dialog's
// call. integerField reads the whole text, prefixedNumberField the rest
// after a "P" or "C".
int integerField(const QString& text);
int prefixedNumberField(const QString& field);

// --- texts ---
// Every quote doubled.
QString doubleQuotes(const QString& text);
// Every pair of quotes made one quote, from the left.
QString undoubleQuotes(const QString& text);
// A text as it stands in a text line: quote, doubled text, quote, comma.
QString quotedTextField(const QString& text);

// "(%" removed, then every piece up to a comma is one field; text after the
// last comma is dropped.
QStringList splitParameterLine(const QString& line);
// "(%" followed by each value and a comma.
QString joinParameterLine(const QStringList& values);

} // namespace effectra
