/*
 * Shortens the number texts in a finished xlsx file, which is a zip container with one XML part
 * for each sheet. rewriteNumberTexts() finds the end record, walks the central directory and
 * builds a new container in memory, passing each deflated worksheet through shortestNumberTexts()
 * and copying the packed data of other parts unchanged. Sizes, checksums and offsets are then
 * written to match the new layout. The file on disk is replaced only when some sheet really
 * changed.
 */
#include "platform/WorkbookNumbers.h"

#include <QFile>
#include <QSaveFile>

#include <zlib.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// The text that reads back as the same double, and no longer: in plain
// digits ("2000000", "0.05") where the library wrote them so, with an
// exponent beyond; the text as it was when it is no number.
QByteArray shortestText(const char* first, const char* last) {
    double value = 0;
    const auto read = std::from_chars(first, last, value);
    // Text left over after the number also counts as no number, so "12abc" comes back unchanged.
    if (read.ec != std::errc() || read.ptr != last) return QByteArray(first, last - first);
    const double size = std::fabs(value);
    // The fixed form is asked for by name because to_chars picks the shorter form when left to
    // itself: 2000000 would become "2e+06". Outside the range that choice is wanted, so 0.00001
    // gives "1e-05".
    const bool plain = size == 0 || (size >= 1e-4 && size < 1e16);
    char out[64];
    const auto written = plain ? std::to_chars(out, out + sizeof out, value, std::chars_format::fixed)
                               : std::to_chars(out, out + sizeof out, value);
    if (written.ec != std::errc()) return QByteArray(first, last - first);
    return QByteArray(out, written.ptr - out);
}

// Little-endian fields of the zip container.
quint32 field(const QByteArray& b, qsizetype at, int bytes) {
    // Reads from the highest byte down: the bytes 34 12 (hex) give 0x12 first, then 0x1234. There
    // is no bounds check here, so callers must make sure that the bytes lie inside the array.
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | quint8(b[at + i]);
    return v;
}
void setField(QByteArray& b, qsizetype at, int bytes, quint32 v) {
    for (int i = 0; i < bytes; ++i, v >>= 8) b[at + i] = char(v & 0xff);
}
void appendField(QByteArray& b, int bytes, quint32 v) {
    for (int i = 0; i < bytes; ++i, v >>= 8) b.append(char(v & 0xff));
}

constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint32 kCentralHeader = 0x02014b50;
constexpr quint32 kEndRecord = 0x06054b50;
constexpr quint16 kDeflated = 8;
constexpr quint16 kSizesAfterData = 0x08;  // general purpose flag: a data descriptor follows the data

// Unpacks in one call, which works because the directory gives the full size beforehand. It
// succeeds only if the stream ends and yields exactly that many bytes.
bool inflated(const QByteArray& in, quint32 size, QByteArray* out) {
    out->resize(qsizetype(size));
    z_stream z{};
    // The negative window size selects a raw deflate stream, since zip parts carry no zlib header
    // or checksum; deflated() must use the same setting.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out->data());
    z.avail_out = uInt(size);
    const int r = inflate(&z, Z_FINISH);
    const bool whole = r == Z_STREAM_END && z.total_out == size;
    inflateEnd(&z);
    return whole;
}

bool deflated(const QByteArray& in, QByteArray* out) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    // deflateBound() gives the largest size the result can have, so a single deflate() call with
    // Z_FINISH can complete; the array is cut to the real size afterwards.
    out->resize(qsizetype(deflateBound(&z, uLong(in.size()))));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out->data());
    z.avail_out = uInt(out->size());
    const int r = deflate(&z, Z_FINISH);
    out->resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return r == Z_STREAM_END;
}

bool isWorksheet(const QByteArray& name) {
    return name.startsWith("xl/worksheets/sheet") && name.endsWith(".xml");
}

}  // namespace

// Copies the XML in runs and replaces only the text between "<v>" and "</v>" of untyped cells. The
// space in the search text keeps "<col " and "<cols>" from matching. A cell that starts with a
// formula has no "<v>" straight after its tag and is left alone.
QByteArray shortestNumberTexts(const QByteArray& xml) {
    QByteArray out;
    out.reserve(xml.size());
    const QByteArrayView all(xml);
    qsizetype copied = 0;
    for (qsizetype at = all.indexOf("<c "); at >= 0; at = all.indexOf("<c ", at)) {
        const qsizetype tagEnd = all.indexOf('>', at);
        if (tagEnd < 0) break;
        const QByteArrayView tag = all.sliced(at, tagEnd + 1 - at);
        at = tagEnd + 1;
        // A cell with a type (a text, a truth value, an error) or without a value holds no number.
        if (tag.contains(QByteArrayView(" t=\"")) || tag.endsWith("/>") || !all.sliced(at).startsWith("<v>")) continue;
        const qsizetype first = at + 3;
        const qsizetype last = all.indexOf("</v>", first);
        if (last < 0) break;
        out.append(all.sliced(copied, first - copied));
        out.append(shortestText(xml.constData() + first, xml.constData() + last));
        // The next run starts at "</v>" itself, so the closing tag is copied along with whatever
        // follows. For <v>0.50</v> the output takes everything through "<v>", then "0.5", and goes
        // on from "</v>".
        copied = at = last;
    }
    out.append(all.sliced(copied));
    return out;
}

bool rewriteNumberTexts(const QString& path, QString* error) {
    const auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
    const QByteArray zip = file.readAll();
    file.close();

    // The end record: the last one, within the comment's reach of the end.
    qsizetype end = -1;
    // The end record is 22 bytes long and may be followed by a comment of up to 65535 bytes, which
    // sets both limits of the search. A file under 22 bytes never enters the loop and is reported
    // as damaged.
    for (qsizetype i = zip.size() - 22; i >= 0 && i >= zip.size() - 22 - 0xffff; --i)
        if (field(zip, i, 4) == kEndRecord) {
            end = i;
            break;
        }
    if (end < 0) return fail(QStringLiteral("The spreadsheet file is damaged."));
    const quint32 entries = field(zip, end + 10, 2);
    const quint32 centralSize = field(zip, end + 12, 4);
    const quint32 centralAt = field(zip, end + 16, 4);
    // These values mark a container whose real numbers are in zip64 records, which are not read
    // here; the file is left as it is and that counts as success.
    if (entries == 0xffff || centralAt == 0xffffffff) return true;
    if (qsizetype(centralAt) + qsizetype(centralSize) > end)
        return fail(QStringLiteral("The spreadsheet file is damaged."));

    QByteArray body, central;
    bool changed = false;
    qsizetype at = centralAt;
    for (quint32 e = 0; e < entries; ++e) {
        // Each directory entry has 46 fixed bytes before its name, and they must lie before the
        // end record, because field() reads without checking.
        if (at + 46 > end || field(zip, at, 4) != kCentralHeader)
            return fail(QStringLiteral("The spreadsheet file is damaged."));
        const quint32 nameSize = field(zip, at + 28, 2), extraSize = field(zip, at + 30, 2);
        const quint32 commentSize = field(zip, at + 32, 2);
        QByteArray record = zip.mid(at, 46 + nameSize + extraSize + commentSize);
        if (record.size() != qsizetype(46 + nameSize + extraSize + commentSize))
            return fail(QStringLiteral("The spreadsheet file is damaged."));
        at += record.size();
        const QByteArray name = record.mid(46, nameSize);
        const quint32 method = field(record, 10, 2);
        quint32 crc = field(record, 16, 4), packedSize = field(record, 20, 4), size = field(record, 24, 4);
        const quint32 localAt = field(record, 42, 4);
        if (packedSize == 0xffffffff || size == 0xffffffff || localAt == 0xffffffff) return true;
        if (qsizetype(localAt) + 30 > zip.size() || field(zip, localAt, 4) != kLocalHeader)
            return fail(QStringLiteral("The spreadsheet file is damaged."));
        // The name and extra lengths are taken from the local header, since its extra field may
        // differ in length from the one in the directory.
        const qsizetype dataAt = qsizetype(localAt) + 30 + field(zip, localAt + 26, 2) + field(zip, localAt + 28, 2);
        if (dataAt + qsizetype(packedSize) > zip.size()) return fail(QStringLiteral("The spreadsheet file is damaged."));
        QByteArray data = zip.mid(dataAt, packedSize);

        if (isWorksheet(name) && method == kDeflated) {
            QByteArray xml;
            if (!inflated(data, size, &xml)) return fail(QStringLiteral("The spreadsheet file is damaged."));
            const QByteArray shortest = shortestNumberTexts(xml);
            // A sheet that comes out the same keeps its packed bytes and its checksum.
            if (shortest != xml) {
                if (!deflated(shortest, &data) || shortest.size() > std::numeric_limits<qint32>::max())
                    return fail(QStringLiteral("The spreadsheet file could not be finished."));
                // The checksum of a zip part covers the unpacked bytes, so it is taken from the
                // XML and not from the packed data.
                crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(shortest.constData()), uInt(shortest.size())));
                packedSize = quint32(data.size());
                size = quint32(shortest.size());
                changed = true;
            }
        }

        // Each part with its sizes in its own header, its data after it.
        const quint32 flags = field(record, 8, 2) & ~kSizesAfterData;
        const qsizetype newLocalAt = body.size();
        appendField(body, 4, kLocalHeader);
        appendField(body, 2, field(record, 6, 2));  // version needed
        appendField(body, 2, flags);
        appendField(body, 2, method);
        appendField(body, 2, field(record, 12, 2));  // time
        appendField(body, 2, field(record, 14, 2));  // date
        appendField(body, 4, crc);
        appendField(body, 4, packedSize);
        appendField(body, 4, size);
        appendField(body, 2, nameSize);
        // No extra field is written to the local header, so its length is zero; the directory
        // record keeps its own.
        appendField(body, 2, 0);
        body.append(name);
        body.append(data);
        setField(record, 8, 2, flags);
        setField(record, 16, 4, crc);
        setField(record, 20, 4, packedSize);
        setField(record, 24, 4, size);
        // Parts before this one may have changed length, so the directory must point to the new
        // position of the header.
        setField(record, 42, 4, quint32(newLocalAt));
        central.append(record);
    }
    if (!changed) return true;
    if (body.size() + central.size() > std::numeric_limits<qint32>::max())
        return fail(QStringLiteral("The spreadsheet file could not be finished."));
    // The entry counts and any comment are kept from the old end record; only the directory's size
    // and start change. The directory follows the parts directly, so it starts at the length of
    // body.
    QByteArray endRecord = zip.mid(end);
    setField(endRecord, 12, 4, quint32(central.size()));
    setField(endRecord, 16, 4, quint32(body.size()));
    const QByteArray written = body + central + endRecord;

    // Into a new file beside it, which then takes the workbook's place whole: a program ended
    // meanwhile leaves the first workbook as it was, and a failed write leaves no other file.
    const auto unfinished = [&fail](const QString& why) {
        return fail(QStringLiteral("The spreadsheet file could not be finished: %1").arg(why));
    };
    // Unbuffered, so that a write the disk cuts short is seen here: a buffered one is lost unseen
    // when the buffer is flushed at the commit.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return unfinished(out.errorString());
    if (out.write(written) != written.size()) {
        const QString why = out.errorString();
        out.cancelWriting();
        return unfinished(why);
    }
    if (!out.commit()) return unfinished(out.errorString());
    return true;
}

}  // namespace platform
