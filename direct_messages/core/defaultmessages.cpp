/*
 * Builds the default list once, on the first call, from a table of UTF-16 rows, and returns a
 * reference to that same list on every call. A row's place in the table becomes its message's
 * index, so inserting or swapping rows renumbers the messages.
 */
#include "direct_messages/core/defaultmessages.h"

namespace directmessages {

const QList<StoredMessage>& defaultStoredMessages()
{
    // Names are kept as the installed list has always spelt them: "cervené"
    // without the caron, and two blanks before the dash of index 3.
    static const QList<StoredMessage> messages = [] {
        struct Row {
            const char16_t* name;
            const char16_t* cmd;
            const char16_t* text;
        };
        // A command without a "" pair is sent without its text, so only the rows that have the
        // pair carry one.
        const Row rows[] = {
            {u"<Hodiny bold - cervené>", u"F1,R,T50", u""},
            {u"<Hodiny bold - zelené>", u"F1,G,T50", u""},
            {u"<Hodiny bold - žlté>", u"F1,Y,T50", u""},
            {u"<Hodiny  - cervené>", u"F0,R,T50", u""},
            {u"<Hodiny - zelené>", u"F0,G,T50", u""},
            {u"<Hodiny - žlté>", u"F0,Y,T50", u""},
            {u"<Dátum stojaci - cervený>", u"F0,R,CoS(,Date,),", u""},
            {u"<Dátum stojaci - zelený>", u"F0,G,CoS(,Date,),", u""},
            {u"<Dátum stojaci - žltý>", u"F0,Y,CoS(,Date,),", u""},
            {u"<Dátum bežiaci>", u"F0,R,M,\"\",Date,ShO,", u"Dnes je "},
            {u"<Dátum a hodiny>", u"F0,R,M,\"\",Date,ShO,T50,ShO,", u"Dnes je "},
            {u"Správa 1", u"F1,R,M,\"\",ShO,", u"Bežiaci text"},
        };
        QList<StoredMessage> list;
        // size() is read before the row is appended: the first row gets index 0, the last one 11.
        for (const Row& row : rows)
            list.append({QString::fromUtf16(row.name), QString::fromUtf16(row.cmd), QString::fromUtf16(row.text),
                         static_cast<int>(list.size())});
        return list;
    }();
    return messages;
}

} // namespace directmessages
