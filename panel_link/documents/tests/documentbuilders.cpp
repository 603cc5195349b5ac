#include "panel_link/documents/tests/documentbuilders.h"

#include "common/cp1250.h"
#include "common/textfile.h"

#include <QDir>
#include <QFile>

namespace wirelink::documents::test {
namespace {

// Two upper-case digits for each byte without separators: 8, 1, 10 gives "08010A".
QString hexBytes(const std::vector<std::uint8_t>& bytes)
{
    QString text;
    for (std::uint8_t b : bytes)
        text += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return text;
}

QString tabbed(std::initializer_list<QString> fields)
{
    return QStringList(fields).join(QLatin1Char('\t'));
}

QString number(int value)
{
    return QString::number(value);
}

} // namespace

// Band 1, block 2, row 3 gives 61 + 14 + 9 + 1 = 85. The cast keeps the low eight bits, so band 5
// starts at 306 - 256 = 50. Values do repeat: block 3, row 0 and block 0, row 7 both give 22 in
// band 0.
std::uint8_t blockByte(int band, int block, int row)
{
    return static_cast<std::uint8_t>(band * 61 + block * 7 + row * 3 + 1);
}

// Glyph 2, byte 3 gives 10 + 33 + 2 = 45; larger sums wrap at 256.
std::uint8_t glyphByte(int glyph, int byte)
{
    return static_cast<std::uint8_t>(glyph * 5 + byte * 11 + 2);
}

QStringList pictureDocument(lumiscroll::PanelCode code)
{
    const lumiscroll::PanelFields f = lumiscroll::decodePanelCode(code);
    const int bandHeight = f.bandHeight();
    const int width = f.widthLeds();
    const int height = f.heightLeds();
    // Divides before doubling, so a width that is no multiple of 8 is rounded down: 20 LEDs give 4
    // blocks, not 5.
    const int blocks = width / 8 * 2;
    // The 2 stands for the two bytes, 8 and 1, that open each block below. With 4 blocks and a
    // band height of 8 a band takes 40 bytes.
    const int bytesPerBand = blocks * (bandHeight + 2);
    const int bands = height / bandHeight;
    // The accented letters lie outside ASCII but exist in CP1250, so a wrong encoding shows up in
    // the names.
    QStringList lines{
        QStringLiteral("Lumiscroll Pixelsmith V1.00"),
        tabbed({number(code), QStringLiteral("Panel Č")}),
        QStringLiteral("Author Ž"),
        QStringLiteral("Memo\\\\\\second line"),
        QStringLiteral("Unknown"),
        tabbed({f.multiLine ? QStringLiteral("Yes") : QStringLiteral("No"), number(f.panelModul), number(height),
                number(width)}),
        tabbed({QStringLiteral("1"), number(blocks), QStringLiteral("0"), number(f.colorSet != 0 ? 1 : 0),
                number(f.colorSet != 0 ? 3 : 2)}),
        tabbed({number(bytesPerBand), number(bytesPerBand * bands)}),
        QStringLiteral("[Data Array]"),
    };
    // Writes bands times blocks lines, which together hold exactly the total byte count given in
    // the head.
    for (int band = 0; band < bands; ++band) {
        for (int block = 0; block < blocks; ++block) {
            std::vector<std::uint8_t> bytes{8, 1};
            for (int row = 0; row < bandHeight; ++row)
                bytes.push_back(blockByte(band, block, row));
            lines.append(hexBytes(bytes));
        }
    }
    return lines;
}

// moduleType has to be 2 or 3. The sizes follow from 192 glyphs: 18 bytes each make 3456 for type
// 2, and 22 each make 4224 for type 3.
QStringList fontDocument(lumiscroll::PanelCode code, int moduleType)
{
    const int height = moduleType == 2 ? 8 : 10;
    const int dataBytes = moduleType == 2 ? 3456 : 4224;
    QStringList lines{
        QStringLiteral("Lumiscroll Glyphor V1.00"),
        tabbed({number(code), QStringLiteral("Panel")}),
        QStringLiteral("Author"),
        QStringLiteral("Memo"),
        QStringLiteral("Unknown"),
        tabbed({QStringLiteral("No"), number(moduleType), number(height), QStringLiteral("16")}),
        tabbed({QStringLiteral("192"), QStringLiteral("0"), QStringLiteral("191"), QStringLiteral("65"),
                QStringLiteral("0")}),
        tabbed({QStringLiteral("5"), QStringLiteral("9")}),
        tabbed({number(dataBytes), number(dataBytes)}),
        QStringLiteral("[Data Array]"),
    };
    for (int glyph = 0; glyph < 192; ++glyph) {
        std::vector<std::uint8_t> bytes;
        for (int byte = 0; byte < 22; ++byte) {
            // Type 2 leaves out these four of the 22 bytes. The others keep their index in
            // glyphByte, so byte 12 has the same value in both types though it stands earlier in a
            // type 2 line.
            const bool topRow = byte == 10 || byte == 11 || byte == 20 || byte == 21;
            if (moduleType == 3 || !topRow)
                bytes.push_back(glyphByte(glyph, byte));
        }
        lines.append(hexBytes(bytes));
    }
    return lines;
}

QStringList shotDocument(lumiscroll::PanelCode code, const std::array<QString, 6>& bricks)
{
    QStringList lines{
        QStringLiteral("Lumiscroll Tickerpad V2.00"),
        tabbed({number(code), QStringLiteral("Panel"), QStringLiteral("Autonomy")}),
        QStringLiteral("No author"),
        QStringLiteral("Comment of New File."),
    };
    for (const QString& brick : bricks)
        lines.append(brick);
    lines.append(QStringLiteral("[Data Array]"));
    lines.append(QStringLiteral("[Macro]"));
    return lines;
}

QStringList timePlanDocument(lumiscroll::PanelCode code, const std::array<QString, 9>& bricks)
{
    QStringList lines{
        QStringLiteral("Lumiscroll Schedra V2.00"),
        tabbed({number(code), QStringLiteral("Panel"), QStringLiteral("No Autonomy")}),
        QStringLiteral("No author"),
        QStringLiteral("Comment of New File."),
    };
    for (const QString& brick : bricks)
        lines.append(brick);
    lines.append(QStringLiteral("[Data Array]"));
    return lines;
}

// The number of bricks is not checked against rows; the caller passes six for each row.
QStringList pageDocument(lumiscroll::PanelCode code, int rows, const QStringList& bricks)
{
    QStringList lines{
        QStringLiteral("Lumiscroll Folionaut V1.00"),
        tabbed({number(code), QStringLiteral("Panel"), QStringLiteral("Autonomy")}),
        QStringLiteral("No author"),
        QStringLiteral("Comment of New File."),
        QStringLiteral("[Bricks Array]"),
        tabbed({number(rows), QStringLiteral("1")}),
    };
    lines += bricks;
    lines.append(QStringLiteral("[Data Array]"));
    lines.append(QStringLiteral("[Page]"));
    return lines;
}

QString writeDocument(const QString& folder, const QString& name, const QStringList& lines)
{
    // A plain rewrite: the suite's safe writer syncs every file to disk,
    // which the hundreds of damaged forms do not need.
    const QString path = QDir(folder).filePath(name);
    const QByteArray bytes = lumiscroll::encodeCp1250(lumiscroll::joinLinesCrLf(lines));
    // The file is closed, and its buffer written out, when it goes out of scope at the return, so
    // the caller can read the path at once.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write a test document");
    return path;
}

std::vector<DamagedForm> truncations(const QStringList& lines)
{
    std::vector<DamagedForm> forms;
    // Runs up to and including the full size, so n lines give n + 1 forms, the last of them
    // undamaged.
    for (qsizetype kept = 0; kept <= lines.size(); ++kept) {
        DamagedForm form;
        form.name = QStringLiteral("truncated after %1 lines").arg(kept);
        form.lines = lines.first(kept);
        form.truncatedAt = static_cast<int>(kept);
        forms.push_back(form);
    }
    return forms;
}

// Both bounds are 0-based and inclusive, and last must be an existing line. The names count from
// 1, while removedLine and removedField count from 0.
std::vector<DamagedForm> fieldRemovals(const QStringList& lines, int first, int last)
{
    std::vector<DamagedForm> forms;
    for (int line = first; line <= last; ++line) {
        const QStringList fields = lines.at(line).split(QLatin1Char('\t'));
        for (int field = 0; field < fields.size(); ++field) {
            QStringList rest = fields;
            rest.removeAt(field);
            DamagedForm form;
            form.name = QStringLiteral("line %1 without field %2").arg(line + 1).arg(field + 1);
            form.lines = lines;
            // A line with a single field disappears and all later lines move up by one. In a line
            // with more fields only the fields behind the removed one move, and the line count
            // stays.
            if (rest.isEmpty())
                form.lines.removeAt(line);
            else
                form.lines[line] = rest.join(QLatin1Char('\t'));
            form.removedLine = line;
            form.removedField = field;
            forms.push_back(form);
        }
    }
    return forms;
}

// lines is taken by value, so the change does not touch the caller's list.
QStringList changed(QStringList lines, const std::function<void(QStringList&)>& change)
{
    change(lines);
    return lines;
}

QStringList withoutLine(const QStringList& lines, const QString& marker)
{
    QStringList rest = lines;
    // Removes only the first line equal to the marker; without such a line the copy comes back
    // unchanged.
    rest.removeOne(marker);
    return rest;
}

} // namespace wirelink::documents::test
