#pragma once
// Reads the fields of a head in order for the readers whose heads cannot be
// read to their end when a field is missing or a number is no number: every
// step answers false then, and what was read before stays read.

#include "panel_link/documents/documenttext.h"

#include <array>

namespace wirelink::documents {

class HeadFields {
public:
    explicit HeadFields(const QStringList& lines) : m_reader(lines) {}

    bool skip() { return m_reader.next().has_value(); }

    bool text(QString& out)
    {
        std::optional<QString> field = m_reader.next();
        if (!field)
            return false;
        out = std::move(*field);
        return true;
    }

    bool number(std::int32_t& out)
    {
        const std::optional<QString> field = m_reader.next();
        const std::optional<std::int32_t> value = field ? parseDecimal(*field) : std::nullopt;
        if (!value)
            return false;
        out = *value;
        return true;
    }

    template <std::size_t N>
    bool numbers(std::array<std::int32_t, N>& out)
    {
        for (std::int32_t& value : out) {
            if (!number(value))
                return false;
        }
        return true;
    }

    // The multi-line flag: true only for "Yes".
    bool flag(bool& out)
    {
        QString field;
        if (!text(field))
            return false;
        out = field == QLatin1String("Yes");
        return true;
    }

private:
    FieldReader m_reader;
};

} // namespace wirelink::documents
