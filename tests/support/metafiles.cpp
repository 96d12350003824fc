#include "support/metafiles.h"

#include <QtEndian>
#include <initializer_list>

namespace Metafiles {

namespace {

void Put16(QByteArray& out, int value)
{
    char bytes[2];
    qToLittleEndian<quint16>(static_cast<quint16>(value), bytes);
    out.append(bytes, 2);
}

void Put32(QByteArray& out, qint64 value)
{
    char bytes[4];
    qToLittleEndian<quint32>(static_cast<quint32>(value), bytes);
    out.append(bytes, 4);
}

quint32 ColorRef(const QColor& c)
{
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

// A WMF record: its size in words, its function and its words.
void WmfRecord(QByteArray& out, int function, std::initializer_list<int> words)
{
    Put32(out, 3 + qint64(words.size()));
    Put16(out, function);
    for (int w : words)
        Put16(out, w);
}

void EmfRecord(QByteArray& out, quint32 type, std::initializer_list<qint64> longs)
{
    Put32(out, type);
    Put32(out, 8 + 4 * qint64(longs.size()));
    for (qint64 v : longs)
        Put32(out, v);
}

} // namespace

QByteArray TwoShapesWmf(bool placeable)
{
    QByteArray records;
    WmfRecord(records, 0x0103, {8});          // SETMAPMODE: anisotropic
    WmfRecord(records, 0x020B, {0, 0});       // SETWINDOWORG y, x
    WmfRecord(records, 0x020C, {1000, 2000}); // SETWINDOWEXT y, x
    for (const QColor& colour : {Red, Blue}) {
        const quint32 ref = ColorRef(colour);
        WmfRecord(records, 0x02FC, {0, int(ref & 0xFFFF), int(ref >> 16), 0}); // CREATEBRUSHINDIRECT: solid
    }
    WmfRecord(records, 0x012D, {0});                     // SELECTOBJECT: the red brush
    WmfRecord(records, 0x041B, {1000, 1000, 0, 0});      // RECTANGLE bottom, right, top, left
    WmfRecord(records, 0x012D, {1});                     // the blue brush
    WmfRecord(records, 0x0418, {1000, 2000, 0, 1000});   // ELLIPSE
    WmfRecord(records, 0x0000, {});                      // EOF

    QByteArray out;
    if (placeable) {
        QByteArray header;
        Put32(header, 0x9AC6CDD7);
        for (int w : {0, 0, 0, 2000, 1000, 1270})
            Put16(header, w); // handle, box left, top, right, bottom, units per inch
        Put32(header, 0);
        int checksum = 0;
        for (int i = 0; i < 10; ++i)
            checksum ^= qFromLittleEndian<quint16>(header.constData() + 2 * i);
        Put16(header, checksum);
        out += header;
    }
    Put16(out, 1);                          // in memory
    Put16(out, 9);                          // header words
    Put16(out, 0x0300);                     // Windows 3.0
    Put32(out, (18 + records.size()) / 2);  // file words
    Put16(out, 2);                          // objects
    Put32(out, 7);                          // longest record, words
    Put16(out, 0);
    return out + records;
}

QByteArray TwoShapesEmf()
{
    QByteArray records;
    for (int i = 0; i < 2; ++i)
        EmfRecord(records, 39, {i + 1, 0, ColorRef(i == 0 ? Red : Blue), 0}); // CREATEBRUSHINDIRECT
    EmfRecord(records, 37, {1});                  // SELECTOBJECT
    EmfRecord(records, 43, {0, 0, 99, 99});       // RECTANGLE, device units
    EmfRecord(records, 37, {2});
    EmfRecord(records, 42, {100, 0, 199, 99});    // ELLIPSE
    EmfRecord(records, 14, {0, 16, 20});          // EOF
    constexpr int headerSize = 108;
    constexpr int recordCount = 7 + 1;

    QByteArray out;
    Put32(out, 1); // HEADER
    Put32(out, headerSize);
    for (int v : {0, 0, 199, 99})
        Put32(out, v); // bounds, device units
    for (int v : {0, 0, 4000, 2000})
        Put32(out, v); // frame, hundredths of a millimetre
    Put32(out, 0x464D4520);
    Put32(out, 0x10000);
    Put32(out, headerSize + records.size());
    Put32(out, recordCount);
    Put16(out, 3); // handles
    Put16(out, 0);
    for (int v : {0, 0, 0})
        Put32(out, v); // no description, no palette
    for (int v : {1600, 1200, 320, 240})
        Put32(out, v); // the device: 0.2 mm to the pixel
    for (int v : {0, 0, 0})
        Put32(out, v); // no pixel format, no OpenGL
    Put32(out, 320000);
    Put32(out, 240000);
    return out + records;
}

QList<File> TwoShapesFiles()
{
    return {{QStringLiteral("shapes.wmf"), TwoShapesWmf()}, {QStringLiteral("shapes.emf"), TwoShapesEmf()}};
}

} // namespace Metafiles
