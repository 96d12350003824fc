/*
 * Paints ten picture tiles from arithmetic alone and hands them out as one shared list. Lattice
 * gives repeatable pseudo-random values, Noise blends them smoothly and Turbulence stacks several
 * layers of Noise. Each recipe in MakeAll turns a pixel position into a colour, and Make runs the
 * recipe over the tile and encodes it as a PNG. The tiles join at their edges because the noise
 * wraps at the tile width and the waves and bricks fit into it a whole number of times.
 */
#include "drawctl/widgets/dialogs/textures.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <cmath>
#include <functional>

namespace drawctl {

namespace {

constexpr int TileSize = 128;          // pixels
constexpr int DotsPerMetre = 16000;    // 16 pixels per mm: a tile covers 8 mm

// A random value in [0, 1) for a lattice point, wrapped so the tile repeats.
double Lattice(int x, int y, int period, quint32 seed)
{
    // The second remainder brings negative coordinates into range too: -1 with period 16 gives 15.
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    quint32 h = static_cast<quint32>(x) * 374761393u + static_cast<quint32>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeping 24 bits and dividing by 2 to the power 24 leaves the result just below 1 at most.
    return (h & 0xffffff) / double(0x1000000);
}

// Smooth value noise over the tile, `cells` lattice cells across it.
double Noise(double x, double y, int cells, quint32 seed)
{
    // With 16 cells, pixel 127 lies at 15.875, so its right neighbour is point 16, which Lattice
    // wraps to 0. That closes the seam.
    const double fx = x / TileSize * cells, fy = y / TileSize * cells;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    // This curve is flat at 0 and 1, so no creases show where cells meet.
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = Lattice(ix, iy, cells, seed), b = Lattice(ix + 1, iy, cells, seed);
    const double c = Lattice(ix, iy + 1, cells, seed), d = Lattice(ix + 1, iy + 1, cells, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Several octaves of noise, in [0, 1).
double Turbulence(double x, double y, int cells, quint32 seed, int octaves = 4)
{
    double sum = 0, weight = 0, amplitude = 1;
    for (int o = 0; o < octaves; ++o) {
        // Doubling the cells per octave keeps their number whole across the tile. Four octaves
        // weigh 1, 1/2, 1/4 and 1/8; dividing by their sum, 1.875, keeps the range.
        sum += Noise(x, y, cells << o, seed + o) * amplitude;
        weight += amplitude;
        amplitude /= 2;
    }
    return sum / weight;
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

Texture Make(const QString& name, const std::function<QColor(int, int)>& colourAt)
{
    QImage tile(TileSize, TileSize, QImage::Format_RGB32);
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x)
            tile.setPixelColor(x, y, colourAt(x, y));
    // The density is written into the PNG, so it has to be set before the save.
    tile.setDotsPerMeterX(DotsPerMetre);
    tile.setDotsPerMeterY(DotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, "PNG");
    return Texture{name, Picture::FromBytes(bytes)};
}

constexpr double Tau = 6.283185307179586;

QList<Texture> MakeAll()
{
    QList<Texture> set;
    set << Make(QStringLiteral("Paper"), [](int x, int y) {
        return Mix(QColor(250, 246, 232), QColor(222, 214, 190), Turbulence(x, y, 16, 1) * 0.9);
    });
    set << Make(QStringLiteral("Sand"), [](int x, int y) {
        const double grain = Lattice(x, y, TileSize, 2);
        return Mix(QColor(236, 212, 160), QColor(176, 142, 92), Turbulence(x, y, 8, 3) * 0.6 + grain * 0.4);
    });
    set << Make(QStringLiteral("Canvas"), [](int x, int y) {
        const double warp = 0.5 + 0.5 * std::sin(x * Tau / 4.0), weft = 0.5 + 0.5 * std::sin(y * Tau / 4.0);
        return Mix(QColor(232, 224, 204), QColor(170, 158, 130), (warp * weft) * 0.6 + Turbulence(x, y, 16, 4) * 0.4);
    });
    set << Make(QStringLiteral("Denim"), [](int x, int y) {
        const double twill = 0.5 + 0.5 * std::sin((x + 2 * y) * Tau / 8.0);
        return Mix(QColor(40, 70, 120), QColor(120, 150, 190), twill * 0.5 + Turbulence(x, y, 32, 5) * 0.5);
    });
    set << Make(QStringLiteral("Marble"), [](int x, int y) {
        // The sine crosses zero along narrow lines, which stay dark; the power lifts the rest
        // towards the light colour, 0.1 becoming about 0.45.
        const double vein = std::abs(std::sin((x + y) * Tau / TileSize * 2 + Turbulence(x, y, 4, 6) * 9));
        return Mix(QColor(120, 122, 130), QColor(244, 244, 240), std::pow(vein, 0.35));
    });
    set << Make(QStringLiteral("Wood"), [](int x, int y) {
        const double ring = 0.5 + 0.5 * std::sin(y * Tau / TileSize * 6 + Turbulence(x, y, 4, 7) * 6);
        return Mix(QColor(120, 72, 36), QColor(196, 140, 84), ring * 0.8 + Noise(x, y, 64, 8) * 0.2);
    });
    set << Make(QStringLiteral("Cork"), [](int x, int y) {
        const double blot = Turbulence(x, y, 16, 9, 3);
        // Past 0.55 the mix drops back, which gives blots a hard edge: 0.54 mixes at 0.84, but
        // 0.56 at 0.2.
        return Mix(QColor(150, 100, 56), QColor(214, 168, 110), blot > 0.55 ? 0.2 : blot + 0.3);
    });
    set << Make(QStringLiteral("Granite"), [](int x, int y) {
        // Halving the position makes specks of 2 by 2 pixels, and the period is halved with it so
        // they still wrap.
        const double speck = Lattice(x / 2, y / 2, TileSize / 2, 10);
        const QColor base = Mix(QColor(110, 110, 114), QColor(190, 186, 184), Turbulence(x, y, 16, 11));
        return speck > 0.93 ? QColor(30, 30, 34) : speck < 0.05 ? QColor(200, 140, 140) : base;
    });
    set << Make(QStringLiteral("Brick"), [](int x, int y) {
        constexpr int Course = 16, Length = 32;
        const int row = y / Course;
        // Odd rows shift by half a brick, 16 pixels. Eight rows fit the tile, an even number, so
        // the bond carries on across the top and bottom edges.
        const int across = (x + (row % 2) * Length / 2) % Length;
        if (y % Course < 2 || across < 2)
            return QColor(210, 204, 196);
        return Mix(QColor(150, 54, 40), QColor(196, 96, 70), Turbulence(x, y, 16, 12));
    });
    set << Make(QStringLiteral("Water"), [](int x, int y) {
        const double ripple = std::abs(std::sin(Turbulence(x, y, 4, 13) * Tau * 2));
        return Mix(QColor(30, 90, 160), QColor(140, 200, 240), std::pow(ripple, 3));
    });
    return set;
}

} // namespace

const QList<Texture>& Textures()
{
    // Built on the first call; the reference stays valid for the rest of the program.
    static const QList<Texture> set = MakeAll();
    return set;
}

} // namespace drawctl
