#pragma once
// The window of a drawing: its Environment (zoom, tool, grid, rulers, scroll
// bars, the Root settings), fitting, repainting and unit conversion.
// Environment and Root settings can also be reached by name, as the program
// copies them from one drawing to another.

#include <QPointer>
#include <QString>
#include <QVariant>

namespace drawctl {

class Document;

class Root {
public:
    Root() = default;
    explicit Root(Document* doc) : m_doc(doc) {}
    // "MeasurementUnits", "AllowErrorReporting", "ShowConnectors"; other
    // names fail with 5 "Invalid procedure call or argument".
    QVariant Value(const QString& name) const;
    void SetValue(const QString& name, const QVariant& value) const;

private:
    QPointer<Document> m_doc;
};

class Environment {
public:
    Environment() = default;
    explicit Environment(Document* doc) : m_doc(doc) {}
    bool IsNothing() const { return m_doc.isNull(); }

    drawctl::Root Root() const { return drawctl::Root(m_doc); }

    double Zoom() const;                 // percent
    void setZoom(double percent) const;
    qint32 ZoomMode() const;
    void setZoomMode(qint32 mode) const;
    qint32 EditMode() const;
    void setEditMode(qint32 mode) const;
    qint32 ShapeType() const;
    void setShapeType(qint32 code) const;
    qint32 PolyKind() const;
    void setPolyKind(qint32 kind) const;
    bool ShowGrid() const;
    void setShowGrid(bool on) const;
    bool SnapToGrid() const;
    void setSnapToGrid(bool on) const;

    // By name: the above and "RulerMeasurementUnits", "ShowHorizontalRuler",
    // "ShowHorizontalScrollBar", "ShowVerticalRuler", "ShowVerticalScrollBar",
    // "ShowGuidelines"; other names fail with 5.
    QVariant Value(const QString& name) const;
    void SetValue(const QString& name, const QVariant& value) const;

private:
    Document& Doc() const;
    QPointer<Document> m_doc;
};

// How Fit frames the drawing.
namespace FitMode {
constexpr int WholePage = 0;
constexpr int Selection = 1;
constexpr int PageWidth = 2;
constexpr int PageHeight = 3;
} // namespace FitMode

class Window {
public:
    Window() = default;
    explicit Window(Document* doc) : m_doc(doc) {}
    bool IsNothing() const { return m_doc.isNull(); }

    drawctl::Environment Environment() const { return drawctl::Environment(m_doc); }
    // Sets the zoom so that the page, the selection, the page's width or its
    // height fills the window, and centres it. Fitting an empty selection
    // fits the page.
    void Fit(int mode) const;
    void RefreshWindow() const;
    // Converts a width and a height from the control's UnitMode into drawing
    // units, in place.
    void ConvertSize(double& width, double& height) const;

private:
    Document& Doc() const;
    QPointer<Document> m_doc;
};

} // namespace drawctl
