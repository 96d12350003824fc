/*
 * Gives access to a document's view and window settings, by name or through typed accessors, and
 * fits the view to a page or selection. The settings live in the document: a getter reads its View
 * or Window state, and a setter copies that state, changes one member and hands the whole copy
 * back. Named settings are looked up in two tables by FindSetting and then pass through Read or
 * Write. Failures leave as RuntimeError, and Checked guards the way to the document.
 */
#include "drawctl/window.h"

#include "drawctl/document.h"
#include "runtime/runtime_error.h"

#include <cmath>

namespace drawctl {

namespace {

// QPointer turns null when the document is deleted, so an object that outlives its document raises
// ObjectNotSet instead of following a dangling pointer. Hence the pointer is checked on each
// access and the reference is not stored.
Document& Checked(const QPointer<Document>& doc)
{
    if (doc.isNull())
        throw RuntimeError(ErrNo::ObjectNotSet);
    return *doc;
}

// Being noreturn, it lets callers use the setting they looked up right after their null check.
[[noreturn]] void UnknownName(const QString& name)
{
    throw RuntimeError(ErrNo::InvalidProcedureCall,
                       QStringLiteral("Invalid procedure call or argument: %1").arg(name));
}

bool ToBool(const QVariant& v)
{
    // This tests the type and not the content, so text passes: "false" and "0" give false, other
    // non-empty text gives true.
    if (!v.canConvert<bool>())
        throw RuntimeError(ErrNo::TypeMismatch);
    return v.toBool();
}

qint32 ToInt(const QVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    // The range is checked before the cast, which could not hold a larger value. Both limits are
    // whole numbers, so rounding cannot step outside them; halves go away from zero, 2.5 to 3 and
    // -2.5 to -3.
    if (!ok || !std::isfinite(d) || d < -2147483648.0 || d > 2147483647.0)
        throw RuntimeError(ErrNo::TypeMismatch);
    return static_cast<qint32>(std::lround(d));
}

// The settings of ViewData that travel by name, and the window's tool.
struct Setting {
    const char* name;
    // Each row sets exactly one of flag and number. Read and Write test flag and otherwise follow
    // number, so a row with neither would go through a null member pointer.
    bool ViewData::*flag;
    qint32 ViewData::*number;
};

// A further bool or qint32 member of ViewData needs only a row here to be reachable by name
// through Environment.
constexpr Setting ViewSettings[] = {
    {"ShowGrid", &ViewData::showGrid, nullptr},
    {"SnapToGrid", &ViewData::snapToGrid, nullptr},
    {"ShowHorizontalRuler", &ViewData::showHorizontalRuler, nullptr},
    {"ShowVerticalRuler", &ViewData::showVerticalRuler, nullptr},
    {"ShowHorizontalScrollBar", &ViewData::showHorizontalScrollBar, nullptr},
    {"ShowVerticalScrollBar", &ViewData::showVerticalScrollBar, nullptr},
    {"ShowGuidelines", &ViewData::showGuidelines, nullptr},
    {"RulerMeasurementUnits", nullptr, &ViewData::rulerMeasurementUnits},
    {"ZoomMode", nullptr, &ViewData::zoomMode},
};

// Also members of ViewData, but answered by Root alone: Environment rejects "ShowConnectors" and
// Root rejects "ShowGrid".
constexpr Setting RootSettings[] = {
    {"MeasurementUnits", nullptr, &ViewData::measurementUnits},
    {"AllowErrorReporting", &ViewData::allowErrorReporting, nullptr},
    {"ShowConnectors", &ViewData::showConnectors, nullptr},
};

// The table's length is deduced from the array. The result points into that table, or is null when
// no name matches; upper and lower case are treated alike.
template <size_t N>
const Setting* FindSetting(const Setting (&table)[N], const QString& name)
{
    for (const Setting& s : table)
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

QVariant Read(const ViewData& view, const Setting& s)
{
    return s.flag ? QVariant(view.*(s.flag)) : QVariant(view.*(s.number));
}

void Write(Document& doc, const Setting& s, const QVariant& value)
{
    // The value is converted into a copy, so one that cannot be converted throws before SetView
    // and leaves the document as it was.
    ViewData view = doc.View();
    if (s.flag)
        view.*(s.flag) = ToBool(value);
    else
        view.*(s.number) = ToInt(value);
    doc.SetView(view);
}

} // namespace

// ---- Root -------------------------------------------------------------------

QVariant Root::Value(const QString& name) const
{
    // The name is checked before the document, so an unknown name gives its own error even when
    // the document is gone.
    const Setting* s = FindSetting(RootSettings, name);
    if (!s)
        UnknownName(name);
    return Read(Checked(m_doc).View(), *s);
}

void Root::SetValue(const QString& name, const QVariant& value) const
{
    const Setting* s = FindSetting(RootSettings, name);
    if (!s)
        UnknownName(name);
    Write(Checked(m_doc), *s, value);
}

// ---- Environment ------------------------------------------------------------

Document& Environment::Doc() const { return Checked(m_doc); }

double Environment::Zoom() const { return Doc().View().zoom; }
void Environment::setZoom(double percent) const
{
    // The limits are in percent. NaN compares false with both, so only the isfinite test stops it.
    if (!std::isfinite(percent) || percent <= 0 || percent > 100000)
        throw RuntimeError(ErrNo::InvalidPropertyValue);
    ViewData view = Doc().View();
    view.zoom = percent;
    Doc().SetView(view);
}
qint32 Environment::ZoomMode() const { return Doc().View().zoomMode; }
// Goes by name and ends in Write. This cannot loop, since SetValue calls typed setters only for
// Zoom, EditMode, ShapeType and PolyKind.
void Environment::setZoomMode(qint32 mode) const { SetValue(QStringLiteral("ZoomMode"), mode); }

qint32 Environment::EditMode() const { return Doc().Window().editMode; }
// No range check is made here; DefaultTool gives no tool for a mode it doesn't list.
void Environment::setEditMode(qint32 mode) const
{
    WindowState w = Doc().Window();
    w.editMode = mode;
    Doc().SetWindow(w);
}
qint32 Environment::ShapeType() const { return Doc().Window().shapeType; }
void Environment::setShapeType(qint32 code) const
{
    WindowState w = Doc().Window();
    w.shapeType = code;
    Doc().SetWindow(w);
}
qint32 Environment::PolyKind() const { return Doc().Window().polyKind; }
void Environment::setPolyKind(qint32 kind) const
{
    WindowState w = Doc().Window();
    w.polyKind = kind;
    Doc().SetWindow(w);
}
bool Environment::ShowGrid() const { return Doc().View().showGrid; }
void Environment::setShowGrid(bool on) const { SetValue(QStringLiteral("ShowGrid"), on); }
bool Environment::SnapToGrid() const { return Doc().View().snapToGrid; }
void Environment::setSnapToGrid(bool on) const { SetValue(QStringLiteral("SnapToGrid"), on); }

QVariant Environment::Value(const QString& name) const
{
    // These four names have no table row: the zoom has limits of its own, and the other three
    // belong to WindowState, which a Setting cannot reach.
    if (name.compare(QLatin1String("Zoom"), Qt::CaseInsensitive) == 0)
        return Zoom();
    if (name.compare(QLatin1String("EditMode"), Qt::CaseInsensitive) == 0)
        return EditMode();
    if (name.compare(QLatin1String("ShapeType"), Qt::CaseInsensitive) == 0)
        return ShapeType();
    if (name.compare(QLatin1String("PolyKind"), Qt::CaseInsensitive) == 0)
        return PolyKind();
    const Setting* s = FindSetting(ViewSettings, name);
    if (!s)
        UnknownName(name);
    return Read(Doc().View(), *s);
}

void Environment::SetValue(const QString& name, const QVariant& value) const
{
    if (name.compare(QLatin1String("Zoom"), Qt::CaseInsensitive) == 0) {
        bool ok = false;
        const double z = value.toDouble(&ok);
        // A value that is no number is a type mismatch, while a number outside the limits is
        // refused by setZoom with InvalidPropertyValue.
        if (!ok)
            throw RuntimeError(ErrNo::TypeMismatch);
        return setZoom(z);
    }
    if (name.compare(QLatin1String("EditMode"), Qt::CaseInsensitive) == 0)
        return setEditMode(ToInt(value));
    if (name.compare(QLatin1String("ShapeType"), Qt::CaseInsensitive) == 0)
        return setShapeType(ToInt(value));
    if (name.compare(QLatin1String("PolyKind"), Qt::CaseInsensitive) == 0)
        return setPolyKind(ToInt(value));
    const Setting* s = FindSetting(ViewSettings, name);
    if (!s)
        UnknownName(name);
    Write(Doc(), *s, value);
}

// ---- Window -----------------------------------------------------------------

Document& Window::Doc() const { return Checked(m_doc); }

// The whole page is the starting target, and it remains so when the selection is empty. An unknown
// mode throws before anything is changed.
void Window::Fit(int mode) const
{
    Document& doc = Doc();
    const PageData& page = doc.Page();
    QRectF target(0, 0, page.width, page.height);
    if (mode == FitMode::Selection) {
        QList<ObjectData> selected;
        for (const ObjectData& o : doc.Objects())
            if (doc.Selection().contains(o.id))
                selected.append(o);
        if (!selected.isEmpty())
            target = UnitedBox(selected);
    } else if (mode != FitMode::WholePage && mode != FitMode::PageWidth && mode != FitMode::PageHeight) {
        throw RuntimeError(ErrNo::InvalidProcedureCall);
    }
    const WindowState& w = doc.Window();
    // A margin around what is fitted, so its edges stay visible.
    const double pixelsPerMm = w.screenDpi / 25.4;
    // A horizontal line has no height, and the lower limit keeps such a target from dividing by
    // zero.
    const double width = std::max(target.width(), 0.1);
    const double height = std::max(target.height(), 0.1);
    const double byWidth = w.viewportPixels.width() / (width * pixelsPerMm);
    const double byHeight = w.viewportPixels.height() / (height * pixelsPerMm);
    double zoom = mode == FitMode::PageWidth ? byWidth : mode == FitMode::PageHeight ? byHeight : std::min(byWidth, byHeight);
    // The factor 95 turns the ratio into percent and leaves the margin. A 210 by 297 mm page in
    // 800 by 600 pixels at 96 dpi gives 1.008 by width and 0.535 by height; the smaller one makes
    // the zoom about 50.8.
    zoom = std::clamp(zoom * 95, 1.0, 100000.0);
    ViewData view = doc.View();
    view.zoom = zoom;
    // Copying the whole state carries the viewport size, dpi and tool settings over unchanged,
    // with only the centre replaced.
    WindowState window = w;
    window.viewCenter = target.center();
    doc.SetWindow(window);
    doc.SetView(view);
}

void Window::RefreshWindow() const
{
    // Only sends the signal; no setting is changed.
    emit Doc().viewChanged();
}

// Converts both values in place to mm: 1440 twips, or 96 pixels at 96 dpi, become 25.4, and 100
// HiMetric units become 1. An unknown unit mode throws before either value is touched.
void Window::ConvertSize(double& width, double& height) const
{
    const WindowState& w = Doc().Window();
    double mmPerUnit = 1;
    switch (w.unitMode) {
    case UnitMode::DrawingUnits: mmPerUnit = 1; break;
    case UnitMode::Pixels: mmPerUnit = 25.4 / w.screenDpi; break;
    case UnitMode::Twips: mmPerUnit = 25.4 / 1440; break;
    case UnitMode::HiMetric: mmPerUnit = 0.01; break;
    default: throw RuntimeError(ErrNo::InvalidPropertyValue);
    }
    width *= mmPerUnit;
    height *= mmPerUnit;
}

} // namespace drawctl
