/*
 * Checks that a drawing written to bytes comes back equal, and that bytes which cannot be a valid
 * drawing are refused without touching the target. The fixture fills one drawing with the sample
 * objects, and the tests save it, load it into other drawings and compare the data. For the
 * refusal cases the helpers patch single fields at known payload offsets and then rebuild the
 * header, so a lie in the payload gets past the length and checksum tests. The last two tests skip
 * the control and call EncodeDrawing and DecodeDrawing on hand-built data.
 */
#include "drawctl/drawing.h"
#include "drawctl/serialisation.h"
#include "runtime/runtime_error.h"
#include "sample_drawing.h"

#include <QTemporaryDir>
#include <QtEndian>
#include "support/error_of.h"

#include <gtest/gtest.h>

using namespace drawctl;

namespace {


// Bitwise CRC-32 in its reflected form: start with all ones, shift right eight times per byte,
// invert at the end. Empty input gives 0.
quint32 Crc32(const QByteArray& bytes)
{
    quint32 c = 0xFFFFFFFFu;
    for (char ch : bytes) {
        // Without the cast a char of 0x80 or more could be sign-extended and would flip the upper
        // 24 bits too.
        c ^= static_cast<quint8>(ch);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

// The last eight bytes of the header are the payload's length and then its checksum, four bytes
// each; the payload starts right after.
constexpr int HeaderSize = 20;

// Replaces the payload of a stored drawing and fixes its length and
// checksum, so that only the payload's own checks can refuse it.
QByteArray WithPayload(QByteArray stored, const QByteArray& payload)
{
    // Keeps the first 12 bytes, so the magic and the version stay those of a good drawing; stored
    // must be at least that long.
    QByteArray out = stored.left(HeaderSize - 8);
    quint32 length = qToLittleEndian(static_cast<quint32>(payload.size()));
    quint32 crc = qToLittleEndian(Crc32(payload));
    out.append(reinterpret_cast<const char*>(&length), 4);
    out.append(reinterpret_cast<const char*>(&crc), 4);
    out.append(payload);
    return out;
}

// Overwrites four bytes in place, low byte first. There is no range check, so at + 4 must not pass
// the end. The non-const data() detaches a shared QByteArray, which is why patching a copy leaves
// the payload it came from unchanged.
void PutU32(QByteArray& bytes, qsizetype at, quint32 v)
{
    v = qToLittleEndian(v);
    memcpy(bytes.data() + at, &v, 4);
}

class StoredForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs on a half-built
        // drawing.
        ASSERT_TRUE(folder.isValid());
        sample::BuildEveryKind(drawing, folder.path());
    }
    QTemporaryDir folder;
    Drawing drawing;
};

} // namespace

TEST_F(StoredForm, EveryObjectPropertyAndIdSurvivesWithAndWithoutTheTrailingZero)
{
    // A field that saving forgot would come back with its default and go unnoticed if it held that
    // default here, so view and page settings are changed before the save.
    ViewData view = drawing.document().View();
    view.zoom = 175;
    view.showGrid = true;
    view.snapToGrid = true;
    view.showHorizontalRuler = true;
    view.measurementUnits = 1;
    view.allowErrorReporting = true;
    drawing.document().SetView(view);
    drawing.ActivePage().setLandscape(true);
    drawing.ActivePage().setGridSpacingX(2.5);
    drawing.ActivePage().setGridSpacingY(4);

    // A copy, taken before saving, so the comparison also notices if saving itself changed the
    // data.
    const DrawingData original = drawing.document().Data();
    const QByteArray stored = drawing.SaveToMemory();
    QByteArray withZero = stored;
    withZero.append('\0');

    // Exactly one extra zero byte is accepted; the damage test below shows that two zeros, or one
    // other byte, are not.
    for (const QByteArray& bytes : {stored, withZero}) {
        Drawing other;
        other.LoadFromMemory(bytes);
        const DrawingData& loaded = other.document().Data();
        EXPECT_EQ(loaded.page, original.page);
        EXPECT_EQ(loaded.view, original.view);
        // Has to be fatal, since the loop below indexes both lists by the original's size.
        ASSERT_EQ(loaded.objects.size(), original.objects.size());
        for (qsizetype i = 0; i < original.objects.size(); ++i)
            EXPECT_TRUE(loaded.objects[i] == original.objects[i]) << "object " << i << " id " << original.objects[i].id;
        EXPECT_EQ(loaded.nextId, original.nextId);
        // Pictures come back decodable, not only as bytes.
        ForEachObject(loaded.objects, [](const ObjectData& o) {
            if (o.typeCode == ShapeCode::Picture) {
                EXPECT_TRUE(o.fill.picture.IsValid()) << o.id;
            }
        });
    }
}

TEST_F(StoredForm, TheSampleCoversEveryShapeFillAndPictureFormat)
{
    // Guards the round-trip test: a kind missing from the sample would never be stored or compared
    // there. Fill types are counted only on filled objects, and a new fill type raises
    // FillTypeCount, so this fails until the sample has one.
    QSet<qint32> codes, fills;
    ForEachObject(drawing.document().Objects(), [&](const ObjectData& o) {
        codes.insert(o.typeCode);
        if (o.fill.filled)
            fills.insert(o.fill.fillType);
    });
    for (qint32 code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 56, 66, 136, 202, 10000, 10250,
                        ShapeCode::Picture, ShapeCode::Group})
        EXPECT_TRUE(codes.contains(code)) << code;
    EXPECT_EQ(fills.size(), FillTypeCount);
}

TEST_F(StoredForm, NewObjectsAfterALoadGetIdsNoObjectHad)
{
    const QByteArray stored = drawing.SaveToMemory();
    Drawing other;
    other.LoadFromMemory(stored);
    QSet<ObjectId> ids;
    ForEachObject(other.document().Objects(), [&](const ObjectData& o) { ids.insert(o.id); });
    const ObjectId added = other.ActivePage().Objects().AddText(QStringLiteral("new"), 0, 0).ObjectId();
    EXPECT_FALSE(ids.contains(added));
}

TEST_F(StoredForm, DamagedBytesAreRefusedAndTheDrawingStaysAsItWas)
{
    const QByteArray stored = drawing.SaveToMemory();
    Drawing target;
    // The target holds something of its own, so a load that cleared it before failing would show.
    target.ActivePage().Objects().AddText(QStringLiteral("keep me"), 1, 1);
    const DrawingData before = target.document().Data();

    struct Case {
        const char* what;
        QByteArray bytes;
    };
    QList<Case> cases;
    cases.append({"empty", QByteArray()});
    cases.append({"a single zero byte", QByteArray(1, '\0')});
    // The cuts fall inside the header, right after it, three bytes into the payload, halfway, and
    // one byte before the end.
    for (qsizetype cut : {qsizetype(5), qsizetype(HeaderSize), qsizetype(HeaderSize + 3), stored.size() / 2, stored.size() - 1})
        cases.append({"truncated", stored.left(cut)});
    QByteArray magic = stored;
    magic[0] = 'X';
    cases.append({"wrong magic", magic});
    QByteArray version = stored;
    version[8] = 99;
    cases.append({"unknown version", version});
    QByteArray flipped = stored;
    // The position lies in the payload and the length stays right, so it is the checksum that must
    // notice the change.
    flipped[stored.size() - 10] = static_cast<char>(flipped[stored.size() - 10] ^ 0x40);
    cases.append({"a flipped bit", flipped});
    cases.append({"two trailing zeros", stored + QByteArray(2, '\0')});
    cases.append({"a trailing non-zero byte", stored + QByteArray(1, 'x')});

    // Payloads with valid length and checksum whose contents lie.
    const QByteArray payload = stored.mid(HeaderSize);
    // Page (5 fields = 33 bytes), view (8+4+2+4+4 = 22), next id (4), then the object count.
    const qsizetype countAt = 33 + 22 + 4;
    QByteArray absurdCount = payload;
    // Offset 59, and the largest value a signed 32-bit count can hold.
    PutU32(absurdCount, countAt, 0x7FFFFFFF);
    cases.append({"absurd object count", WithPayload(stored, absurdCount)});
    QByteArray absurdRecord = payload;
    // The first record's length is at 63. Added to an offset in 32 bits it would wrap: 0xFFFFFFF0
    // + 67 gives 51, which looks like a position inside the payload.
    PutU32(absurdRecord, countAt + 4, 0xFFFFFFF0);
    cases.append({"absurd record length", WithPayload(stored, absurdRecord)});
    // The first object: length, id, type, box (32), rotation (8), point count.
    QByteArray absurdPoints = payload;
    // Offset 115. 2^30 points times an element size that is a multiple of 4 is 0 in 32 bits, so a
    // size check done in that width would pass.
    PutU32(absurdPoints, countAt + 4 + 4 + 4 + 4 + 32 + 8, 0x40000000);
    cases.append({"absurd point count", WithPayload(stored, absurdPoints)});
    // Offset 124. It leaves no room for points between their count and polyKind, so it is right
    // only while the sample's first object has none.
    QByteArray absurdText = payload;
    // ... then polyKind (4), closed (1), the text's length.
    PutU32(absurdText, countAt + 4 + 4 + 4 + 4 + 32 + 8 + 4 + 4 + 1, 0xFFFFFFFF);
    cases.append({"absurd text length", WithPayload(stored, absurdText)});
    QByteArray badShape = payload;
    PutU32(badShape, countAt + 4 + 4 + 4, 77777);
    cases.append({"unknown shape code", WithPayload(stored, badShape)});
    QByteArray badId = payload;
    PutU32(badId, countAt + 4 + 4, 0);
    cases.append({"object id 0", WithPayload(stored, badId)});
    QByteArray nanWidth = payload;
    // An exponent of all ones with a non-zero fraction is NaN whatever the low word holds, so
    // bytes 0 to 3 can stay.
    PutU32(nanWidth, 4, 0x7FF80000);  // the page width's high word: NaN
    cases.append({"page width NaN", WithPayload(stored, nanWidth)});
    cases.append({"payload cut short, checksum fixed", WithPayload(stored, payload.left(payload.size() - 7))});

    // One target serves all cases, so a refused load that changed it would also fail the cases
    // after it.
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf([&] { target.LoadFromMemory(c.bytes); }), ErrDrawCtl::InvalidData) << c.what;
        EXPECT_TRUE(target.document().Data() == before) << c.what;
    }
}

// The encoder writes the repeated id without complaint; it is the decoder that refuses it.
TEST(StoredFormIds, DuplicateIdsAreRefused)
{
    DrawingData d;
    ObjectData a;
    a.id = 7;
    d.objects = {a, a};
    const QByteArray bytes = EncodeDrawing(d);
    EXPECT_EQ(ErrorOf([&] { DecodeDrawing(bytes.constData(), bytes.size()); }), ErrDrawCtl::InvalidData);
    d.objects = {a};
    const QByteArray single = EncodeDrawing(d);
    // nextId was not set in d, yet it comes back as 8, one past the highest id in use.
    EXPECT_EQ(DecodeDrawing(single.constData(), single.size()).nextId, 8);
}

TEST(StoredFormIds, GroupsNestedBeyondTheLimitAreRefused)
{
    auto nested = [](int depth) {
        ObjectData leaf;
        leaf.id = 1;
        ObjectData current = leaf;
        for (int i = 0; i < depth; ++i) {
            ObjectData group;
            group.typeCode = ShapeCode::Group;
            // The leaf has id 1 and the groups 2, 3 and so on, so the refusal below cannot come
            // from a duplicate id.
            group.id = i + 2;
            group.children = {current};
            current = group;
        }
        DrawingData d;
        d.objects = {current};
        return EncodeDrawing(d);
    };
    const QByteArray ok = nested(MaxGroupDepth);
    EXPECT_EQ(DecodeDrawing(ok.constData(), ok.size()).objects.size(), 1);
    // One level more than the depth just accepted, which pins the limit from both sides.
    const QByteArray deep = nested(MaxGroupDepth + 1);
    EXPECT_EQ(ErrorOf([&] { DecodeDrawing(deep.constData(), deep.size()); }), ErrDrawCtl::InvalidData);
}
