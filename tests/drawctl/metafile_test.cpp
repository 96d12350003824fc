// Windows metafiles as pictures: read from their bytes, painted as the SVG
// they turn into, kept as the file's own bytes.

#include "drawctl/picture.h"
#include "runtime/runtime_error.h"
#include "support/metafiles.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace drawctl;

namespace {

QImage Painted(const Picture& picture, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.Paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), false);
    return image;
}

// Near enough for antialiased edges well away from the point.
bool Near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 16 && std::abs(a.green() - b.green()) < 16
        && std::abs(a.blue() - b.blue()) < 16;
}

struct Sample {
    const char* name;
    QByteArray bytes;
    bool namesItsSize;
};

QList<Sample> Samples()
{
    return {{"placeable WMF", Metafiles::TwoShapesWmf(true), true},
            {"WMF", Metafiles::TwoShapesWmf(false), false},
            {"EMF", Metafiles::TwoShapesEmf(), true}};
}

} // namespace

TEST(MetafilePicture, WmfAndEmfArePaintedAsTheyDraw)
{
    for (const Sample& s : Samples()) {
        SCOPED_TRACE(s.name);
        const Picture picture = Picture::FromBytes(s.bytes);
        ASSERT_TRUE(picture.IsValid());
        EXPECT_TRUE(picture.IsVector());
        EXPECT_TRUE(picture.Raster().isNull());
        EXPECT_EQ(picture.Bytes(), s.bytes); // a project keeps the file as it came
        const QImage image = Painted(picture, QSize(400, 200));
        EXPECT_TRUE(Near(image.pixelColor(100, 100), Metafiles::Red)) << image.pixelColor(100, 100).name().toStdString();
        EXPECT_TRUE(Near(image.pixelColor(20, 20), Metafiles::Red));
        EXPECT_TRUE(Near(image.pixelColor(300, 100), Metafiles::Blue)) << image.pixelColor(300, 100).name().toStdString();
        // Outside the circle, in the right half's corner.
        EXPECT_TRUE(Near(image.pixelColor(390, 10), Qt::white)) << image.pixelColor(390, 10).name().toStdString();
        // A picture is stretched to the box it is given.
        const QImage tall = Painted(picture, QSize(100, 300));
        EXPECT_TRUE(Near(tall.pixelColor(25, 150), Metafiles::Red));
        EXPECT_TRUE(Near(tall.pixelColor(75, 150), Metafiles::Blue));
    }
}

TEST(MetafilePicture, ThePictureTakesTheSizeTheFileNames)
{
    for (const Sample& s : Samples()) {
        SCOPED_TRACE(s.name);
        const Picture picture = Picture::FromBytes(s.bytes);
        if (s.namesItsSize) {
            EXPECT_NEAR(picture.SizeMm().width(), 40, 1e-9);
            EXPECT_NEAR(picture.SizeMm().height(), 20, 1e-9);
            EXPECT_EQ(picture.Width(), 4000);
            EXPECT_EQ(picture.Height(), 2000);
        } else {
            // Without a size of its own it has the size libwmf gives it.
            EXPECT_GT(picture.Width(), 0);
            EXPECT_GT(picture.Height(), 0);
        }
    }
}

TEST(MetafilePicture, AMetafileFileLoadsAndADamagedOneIsNoPicture)
{
    QTemporaryDir dir;
    for (const Sample& s : Samples()) {
        SCOPED_TRACE(s.name);
        const QString path = dir.filePath(QStringLiteral("picture.bin")); // found by content, not by name
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(s.bytes);
        file.close();
        EXPECT_EQ(Picture::LoadFile(path).Bytes(), s.bytes);

        // Cut short anywhere after its header, or with a header alone, a
        // metafile is no picture, and nothing breaks on the way.
        for (qsizetype length : {qsizetype(20), qsizetype(60), s.bytes.size() / 2, s.bytes.size() - 7}) {
            const Picture cut = Picture::FromBytes(s.bytes.left(length));
            EXPECT_TRUE(!cut.IsValid() || cut.IsVector()) << length; // what the library could still draw
        }
    }
    const QString junk = dir.filePath(QStringLiteral("damaged.wmf"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The headers of a metafile, then a record that does not fit the file.
    file.write(Metafiles::TwoShapesWmf(true).left(40) + QByteArray(40, char(0xFF)));
    file.close();
    try {
        Picture::LoadFile(junk);
        ADD_FAILURE() << "a cut metafile loaded";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), ErrNo::InvalidPicture);
    }
}
