/*
 * Turns drawings and object lists into bytes and back. Writing collects the payload in a Writer,
 * with objects as nested records that start with their length, and then puts a header in front.
 * Reading checks that header first and then walks the payload field by field with a Reader,
 * throwing at the first value it cannot accept, so a caller gets a whole result or none. The bytes
 * carry no field names, so each writing function and its reading partner must handle the same
 * fields in the same order.
 */
#include "drawctl/serialisation.h"

#include "runtime/runtime_error.h"

#include <QSet>
#include <QtEndian>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace drawctl {

namespace {

constexpr char Magic[8] = {'M', 'Q', 'D', 'R', 'A', 'W', '\r', '\n'};
constexpr quint16 KindDrawing = 1;
constexpr quint16 KindObjects = 2;
// Adds up to 20. Frame reserves by it and Unframe finds the payload by it, so a field added to the
// header has to be added to this sum too.
constexpr qsizetype HeaderSize = 8 + 2 + 2 + 4 + 4;

// Largest coordinate or size the format accepts, in millimetres: far beyond
// any label sheet, small enough that nothing downstream overflows.
constexpr double MaxLength = 100000;

// Works lowest bit first, eight steps for each byte value. Entry 0 is 0; entry 128 is 0xEDB88320,
// because seven shifts bring its one set bit to the bottom and the eighth step applies the
// constant.
constexpr std::array<quint32, 256> MakeCrcTable()
{
    std::array<quint32, 256> table{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto CrcTable = MakeCrcTable();

// Starting with all bits set makes leading zero bytes count. The final flip undoes the start value
// for an empty payload, which therefore gives 0.
quint32 Crc32(const char* data, qsizetype size)
{
    quint32 c = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i)
        c = CrcTable[(c ^ static_cast<quint8>(data[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Does not return, so code after a failed check may rely on the condition having been met.
[[noreturn]] void Refuse(const char* why)
{
    throw RuntimeError(ErrDrawCtl::InvalidData,
                       QStringLiteral("Invalid drawing data (%1)").arg(QLatin1String(why)));
}

// ---- writing -------------------------------------------------------------

class Writer {
public:
    QByteArray bytes;

    // T decides how many bytes are stored, so callers name it: Int<quint16>(2) appends 02 00. If
    // it were deduced, changing a field's type would silently change the format.
    template <typename T>
    void Int(T v)
    {
        T le = qToLittleEndian(v);
        bytes.append(reinterpret_cast<const char*>(&le), sizeof le);
    }
    void U8(quint8 v) { bytes.append(static_cast<char>(v)); }
    void Bool(bool v) { U8(v ? 1 : 0); }
    void F64(double v)
    {
        // The bit pattern is stored as it is, so a number comes back exactly, without rounding.
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        Int<quint64>(bits);
    }
    void Bytes(const QByteArray& b)
    {
        Int<quint32>(static_cast<quint32>(b.size()));
        bytes.append(b);
    }
    // The length in front counts UTF-8 bytes, not characters: a single "é" is stored as length 2
    // and two bytes.
    void String(const QString& s) { Bytes(s.toUtf8()); }
    // Writes a u32 placeholder and returns its position, for record lengths.
    qsizetype BeginRecord()
    {
        const qsizetype at = bytes.size();
        Int<quint32>(0);
        // A position rather than a pointer, because later appends may move the buffer.
        return at;
    }
    // Fills in the placeholder with the number of bytes written since, leaving out its own four: a
    // record begun at 10 and ended when 164 bytes are stored gets 150.
    void EndRecord(qsizetype at)
    {
        const quint32 length = qToLittleEndian(static_cast<quint32>(bytes.size() - at - 4));
        std::memcpy(bytes.data() + at, &length, 4);
    }
};

// A new field belongs after the members, just before EndRecord, where a reader that does not know
// it skips it. A reader that does know it must first see whether the record still has bytes left,
// or older records would be misread. Values are not checked here; the limits are applied on
// reading.
void WriteObject(Writer& w, const ObjectData& o)
{
    const qsizetype record = w.BeginRecord();
    w.Int<qint32>(o.id);
    w.Int<qint32>(o.typeCode);
    w.F64(o.box.x());
    w.F64(o.box.y());
    w.F64(o.box.width());
    w.F64(o.box.height());
    w.F64(o.rotation);
    w.Int<quint32>(static_cast<quint32>(o.points.size()));
    for (const QPointF& p : o.points) {
        w.F64(p.x());
        w.F64(p.y());
    }
    w.Int<qint32>(o.polyKind);
    w.Bool(o.closed);
    w.String(o.text);

    w.String(o.font.faceName);
    w.F64(o.font.size);
    // Bold and underlined together give 1 + 4 = 5.
    w.U8((o.font.bold ? 1 : 0) | (o.font.italic ? 2 : 0) | (o.font.underline ? 4 : 0)
         | (o.font.strikeout ? 8 : 0));

    w.Int<quint32>(o.fill.fillColor);
    w.Int<qint32>(o.fill.fillType);
    w.Bool(o.fill.filled);
    w.Int<quint32>(o.fill.shadeColor);
    w.Int<qint32>(o.fill.shadeStyle);
    w.Int<qint32>(o.fill.pattern);
    w.Int<quint32>(o.fill.patternColor);
    w.Bytes(o.fill.picture.Bytes());

    w.Int<quint32>(o.line.color);
    w.F64(o.line.width);
    w.Int<qint32>(o.line.dash);
    w.Bool(o.line.visible);
    w.Int<qint32>(o.line.beginArrow);
    w.Int<qint32>(o.line.endArrow);

    w.Int<qint32>(o.transparency);

    w.Bool(o.shadow.visible);
    w.F64(o.shadow.offsetX);
    w.F64(o.shadow.offsetY);
    w.Int<quint32>(o.shadow.color);
    w.Int<qint32>(o.shadow.transparency);

    w.U8((o.protection.locked ? 1 : 0) | (o.protection.pinned ? 2 : 0));

    w.Bool(o.lens.active);
    w.Int<qint32>(o.lens.effectType);
    w.Int<qint32>(o.lens.percent);
    w.Int<quint32>(o.lens.startColor);
    w.Int<quint32>(o.lens.endColor);

    w.Bool(o.pictureOption);
    w.Int<qint32>(o.linkFrom);
    w.Int<qint32>(o.linkTo);

    w.Int<quint32>(static_cast<quint32>(o.children.size()));
    // Each member is a complete record inside this one, so the outer length covers its members
    // too.
    for (const ObjectData& child : o.children)
        WriteObject(w, child);
    w.EndRecord(record);
}

// Length and checksum cover the payload alone: 100 bytes of payload make 120 bytes in all.
QByteArray Frame(quint16 kind, const QByteArray& payload)
{
    Writer w;
    w.bytes.reserve(HeaderSize + payload.size());
    w.bytes.append(Magic, sizeof Magic);
    w.Int<quint16>(FormatVersion);
    w.Int<quint16>(kind);
    w.Int<quint32>(static_cast<quint32>(payload.size()));
    w.Int<quint32>(Crc32(payload.constData(), payload.size()));
    w.bytes.append(payload);
    return w.bytes;
}

// ---- reading -------------------------------------------------------------

class Reader {
public:
    // Borrows the memory, which must outlive the reader. Strings and byte arrays are copied out of
    // it, so they may be kept longer.
    Reader(const char* data, qsizetype size) : m_at(data), m_end(data + size) {}

    qsizetype Remaining() const { return m_end - m_at; }
    const char* Position() const { return m_at; }

    template <typename T>
    T Int()
    {
        Need(sizeof(T));
        T v;
        // Copied rather than read through a cast pointer, as fields follow each other without
        // padding and may lie at any address.
        std::memcpy(&v, m_at, sizeof v);
        m_at += sizeof v;
        return qFromLittleEndian(v);
    }
    quint8 U8() { return Int<quint8>(); }
    bool Bool()
    {
        const quint8 v = U8();
        if (v > 1)
            Refuse("truth value");
        return v == 1;
    }
    double F64()
    {
        const quint64 bits = Int<quint64>();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        // NaN has to stop here: in a range check such as the one in Length both comparisons would
        // be false and let it through.
        if (!std::isfinite(v))
            Refuse("number");
        return v;
    }
    double Length(double low = -MaxLength)
    {
        const double v = F64();
        if (v < low || v > MaxLength)
            Refuse("length");
        return v;
    }
    // Both limits are allowed values, which is why callers pass a count less one.
    qint32 Ranged(qint32 low, qint32 high)
    {
        const qint32 v = Int<qint32>();
        if (v < low || v > high)
            Refuse("value out of range");
        return v;
    }
    QByteArray Bytes()
    {
        const quint32 n = Int<quint32>();
        Need(n);
        QByteArray b(m_at, static_cast<qsizetype>(n));
        m_at += n;
        return b;
    }
    QString String()
    {
        const quint32 n = Int<quint32>();
        Need(n);
        // Malformed UTF-8 is not refused; Qt puts replacement characters in its place.
        QString s = QString::fromUtf8(m_at, static_cast<qsizetype>(n));
        m_at += n;
        return s;
    }
    // A count of items each at least itemSize bytes long.
    quint32 Count(qsizetype itemSize)
    {
        const quint32 n = Int<quint32>();
        // Dividing what remains avoids a product that could overflow. With 40 bytes left and
        // points of 16 bytes, a count of 2 passes and 3 is refused, before a caller reserves
        // memory for it.
        if (static_cast<qsizetype>(n) > Remaining() / itemSize)
            Refuse("count");
        return n;
    }
    void Need(qsizetype n) const
    {
        if (n > Remaining())
            Refuse("truncated");
    }
    void Skip(qsizetype n)
    {
        Need(n);
        m_at += n;
    }

private:
    const char* m_at;
    const char* m_end;
};

// Smallest object record: the fixed fields with empty strings, no points,
// no picture and no members.
constexpr qsizetype MinObjectRecord = 4 + 150;

// Reads one record and, by calling itself, its members; top-level objects have depth 0. A group at
// depth 32 always fails, since it needs a member and that would be at depth 33. So 32 groups can
// be nested, with plain objects in the innermost.
ObjectData ReadObject(Reader& r, int depth)
{
    if (depth > MaxGroupDepth)
        Refuse("groups nested too deep");
    const quint32 length = r.Int<quint32>();
    r.Need(length);
    // Set after Need, so it lies within the payload. The reads below are held to the payload's
    // end, not to this one, hence the comparison once all fields are read.
    const char* end = r.Position() + length;

    ObjectData o;
    o.id = r.Int<qint32>();
    // The largest number is kept out so that DecodeDrawing can add one to any id without overflow.
    if (o.id <= 0 || o.id == std::numeric_limits<qint32>::max())
        Refuse("object id");
    o.typeCode = r.Int<qint32>();
    if (!ShapeCode::IsKnown(o.typeCode))
        Refuse("shape code");
    // Read into locals because C++ does not fix the order in which function arguments are
    // evaluated; calls placed inside QRectF(...) could swap the coordinates. The points below are
    // read the same way for that reason.
    const double x = r.Length();
    const double y = r.Length();
    const double w = r.Length(0);
    const double h = r.Length(0);
    o.box = QRectF(x, y, w, h);
    o.rotation = r.Length();
    const quint32 points = r.Count(16);
    o.points.reserve(points);
    for (quint32 i = 0; i < points; ++i) {
        const double px = r.Length();
        const double py = r.Length();
        o.points.append(QPointF(px, py));
    }
    o.polyKind = r.Ranged(1, 3);
    o.closed = r.Bool();
    o.text = r.String();

    o.font.faceName = r.String();
    o.font.size = r.F64();
    if (!FontData::UsableSize(o.font.size))
        Refuse("font size");
    const quint8 style = r.U8();
    // The four flags reach 15 when all are set, so anything larger has a bit with no meaning here.
    if (style > 15)
        Refuse("font style");
    o.font.bold = style & 1;
    o.font.italic = style & 2;
    o.font.underline = style & 4;
    o.font.strikeout = style & 8;

    o.fill.fillColor = r.Int<quint32>();
    o.fill.fillType = r.Ranged(0, FillTypeCount - 1);
    o.fill.filled = r.Bool();
    o.fill.shadeColor = r.Int<quint32>();
    o.fill.shadeStyle = r.Ranged(0, ShadeStyleCount - 1);
    o.fill.pattern = r.Ranged(0, PatternCount - 1);
    o.fill.patternColor = r.Int<quint32>();
    o.fill.picture = Picture::FromBytes(r.Bytes());

    o.line.color = r.Int<quint32>();
    o.line.width = r.F64();
    if (o.line.width < 0 || o.line.width > 1000)
        Refuse("line width");
    o.line.dash = r.Ranged(0, DashStyleCount - 1);
    o.line.visible = r.Bool();
    o.line.beginArrow = r.Ranged(0, ArrowHeadCount - 1);
    o.line.endArrow = r.Ranged(0, ArrowHeadCount - 1);

    o.transparency = r.Ranged(0, 100);

    o.shadow.visible = r.Bool();
    o.shadow.offsetX = r.Length();
    o.shadow.offsetY = r.Length();
    o.shadow.color = r.Int<quint32>();
    o.shadow.transparency = r.Ranged(0, 100);

    const quint8 protection = r.U8();
    if (protection > 3)
        Refuse("protection");
    o.protection.locked = protection & 1;
    o.protection.pinned = protection & 2;

    o.lens.active = r.Bool();
    o.lens.effectType = r.Int<qint32>();
    o.lens.percent = r.Ranged(-100, 100);
    o.lens.startColor = r.Int<quint32>();
    o.lens.endColor = r.Int<quint32>();

    o.pictureOption = r.Bool();
    // Both are taken as stored, with no range check and no comparison with the ids that were read.
    o.linkFrom = r.Int<qint32>();
    o.linkTo = r.Int<qint32>();

    // With 400 bytes left, at most 400 / 154 = 2 members can be announced.
    const quint32 children = r.Count(MinObjectRecord);
    if (children > 0 && o.typeCode != ShapeCode::Group)
        Refuse("members outside a group");
    if (children == 0 && o.typeCode == ShapeCode::Group)
        Refuse("empty group");
    for (quint32 i = 0; i < children; ++i)
        o.children.append(ReadObject(r, depth + 1));

    // Has to come before the skip: past the end the distance would be negative, Need would let it
    // pass and the reader would step backwards.
    if (r.Position() > end)
        Refuse("object longer than its record");
    // Fields a later version added after ours.
    r.Skip(end - r.Position());
    return o;
}

QList<ObjectData> ReadObjects(Reader& r)
{
    const quint32 count = r.Count(MinObjectRecord);
    QList<ObjectData> objects;
    for (quint32 i = 0; i < count; ++i)
        objects.append(ReadObject(r, 0));
    return objects;
}

// Checks ids are unique across the whole tree and returns the largest.
ObjectId CheckIds(const QList<ObjectData>& objects)
{
    // Members of groups and top-level objects share one numbering, so a 3 inside a group and a 3
    // outside it clash.
    QSet<ObjectId> seen;
    // Stays 0 for an empty list, a value no object can have.
    ObjectId largest = 0;
    ForEachObject(objects, [&](const ObjectData& o) {
        if (seen.contains(o.id))
            Refuse("duplicate object id");
        seen.insert(o.id);
        largest = std::max(largest, o.id);
    });
    return largest;
}

// Validates the frame and returns a reader over its payload.
Reader Unframe(const char* data, qsizetype size, quint16 kind)
{
    // Comes first because the magic and the header fields are read without a further look at size.
    if (!data || size < HeaderSize)
        Refuse("too short");
    if (std::memcmp(data, Magic, sizeof Magic) != 0)
        Refuse("not a drawing");
    Reader header(data + sizeof Magic, HeaderSize - static_cast<qsizetype>(sizeof Magic));
    const quint16 version = header.Int<quint16>();
    const quint16 storedKind = header.Int<quint16>();
    const quint32 length = header.Int<quint32>();
    const quint32 crc = header.Int<quint32>();
    // A higher version is refused outright, so the skipping of unknown fields in ReadObject only
    // helps while a writer keeps the version number.
    if (version == 0 || version > FormatVersion)
        Refuse("unknown version");
    if (storedKind != kind)
        Refuse("wrong kind");
    const qsizetype available = size - HeaderSize;
    // The stored form of a drawing carries one zero byte after it.
    const bool exact = static_cast<qsizetype>(length) == available;
    // Given 121 bytes and a stored length of 100, 101 bytes follow the header, and they are
    // accepted if the last one is 0.
    const bool trailingZero = static_cast<qsizetype>(length) == available - 1 && data[size - 1] == 0;
    if (!exact && !trailingZero)
        Refuse(static_cast<qsizetype>(length) > available ? "truncated" : "bytes after the end");
    const char* payload = data + HeaderSize;
    // Computed only after the length has been matched with the size; a false length would
    // otherwise lead the loop past the buffer.
    if (Crc32(payload, length) != crc)
        Refuse("checksum");
    // Ends with the payload, so a trailing zero byte is not seen as something left over.
    return Reader(payload, length);
}

} // namespace

QByteArray EncodeDrawing(const DrawingData& d)
{
    Writer w;
    w.F64(d.page.width);
    w.F64(d.page.height);
    w.Bool(d.page.landscape);
    w.F64(d.page.gridSpacingX);
    w.F64(d.page.gridSpacingY);

    const ViewData& v = d.view;
    w.F64(v.zoom);
    w.Int<qint32>(v.zoomMode);
    // One bit for each switch: the grid and both rulers give 1 + 4 + 8 = 13. DecodeDrawing repeats
    // these values.
    const quint16 switches = (v.showGrid ? 1 : 0) | (v.snapToGrid ? 2 : 0) | (v.showHorizontalRuler ? 4 : 0)
        | (v.showVerticalRuler ? 8 : 0) | (v.showHorizontalScrollBar ? 16 : 0)
        | (v.showVerticalScrollBar ? 32 : 0) | (v.showGuidelines ? 64 : 0)
        | (v.allowErrorReporting ? 128 : 0) | (v.showConnectors ? 256 : 0);
    w.Int<quint16>(switches);
    w.Int<qint32>(v.rulerMeasurementUnits);
    w.Int<qint32>(v.measurementUnits);

    w.Int<qint32>(d.nextId);
    w.Int<quint32>(static_cast<quint32>(d.objects.size()));
    for (const ObjectData& o : d.objects)
        WriteObject(w, o);
    return Frame(KindDrawing, w.bytes);
}

DrawingData DecodeDrawing(const char* data, qsizetype size)
{
    Reader r = Unframe(data, size, KindDrawing);
    DrawingData d;
    d.page.width = r.F64();
    d.page.height = r.F64();
    if (!(d.page.width > 0 && d.page.width <= MaxLength && d.page.height > 0 && d.page.height <= MaxLength))
        Refuse("page size");
    d.page.landscape = r.Bool();
    d.page.gridSpacingX = r.F64();
    d.page.gridSpacingY = r.F64();
    if (!(d.page.gridSpacingX > 0 && d.page.gridSpacingX <= MaxLength && d.page.gridSpacingY > 0
          && d.page.gridSpacingY <= MaxLength))
        Refuse("grid spacing");

    ViewData& v = d.view;
    v.zoom = r.F64();
    if (!(v.zoom > 0 && v.zoom <= MaxLength))
        Refuse("zoom");
    v.zoomMode = r.Int<qint32>();
    const quint16 switches = r.Int<quint16>();
    // Nine bits reach 511 at most. A tenth switch needs this limit raised along with its bit.
    if (switches >= 512)
        Refuse("view switches");
    v.showGrid = switches & 1;
    v.snapToGrid = switches & 2;
    v.showHorizontalRuler = switches & 4;
    v.showVerticalRuler = switches & 8;
    v.showHorizontalScrollBar = switches & 16;
    v.showVerticalScrollBar = switches & 32;
    v.showGuidelines = switches & 64;
    v.allowErrorReporting = switches & 128;
    v.showConnectors = switches & 256;
    v.rulerMeasurementUnits = r.Int<qint32>();
    v.measurementUnits = r.Int<qint32>();

    const qint32 nextId = r.Int<qint32>();
    if (nextId <= 0)
        Refuse("next object id");
    d.objects = ReadObjects(r);
    // The objects come last, so leftover bytes mean that the count and the content disagree.
    if (r.Remaining() != 0)
        Refuse("bytes after the objects");
    const ObjectId largest = CheckIds(d.objects);
    // Keeps new objects from getting a number in use: a stored 5 with a largest id of 9 becomes
    // 10, while a stored 20 stays 20.
    d.nextId = std::max(nextId, largest + 1);
    return d;
}

// Uses the same object records as a drawing, without page, view or next id. The kind in the header
// keeps the two forms from being read as each other.
QByteArray EncodeObjects(const QList<ObjectData>& objects)
{
    Writer w;
    w.Int<quint32>(static_cast<quint32>(objects.size()));
    for (const ObjectData& o : objects)
        WriteObject(w, o);
    return Frame(KindObjects, w.bytes);
}

QList<ObjectData> DecodeObjects(const char* data, qsizetype size)
{
    Reader r = Unframe(data, size, KindObjects);
    QList<ObjectData> objects = ReadObjects(r);
    if (r.Remaining() != 0)
        Refuse("bytes after the objects");
    // Called for its refusal of duplicates; a bare list has no next id to derive from the result.
    CheckIds(objects);
    return objects;
}

} // namespace drawctl
