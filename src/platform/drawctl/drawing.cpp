/*
 * Offers a document's operations as plain calls for loading, clipboard, undo, fonts and output.
 * Each call is passed on to the one Document created with the object, so changes land on its undo
 * stack and act on its selection.
 */
#include "drawctl/drawing.h"

#include "drawctl/renderer.h"
#include "runtime/runtime_error.h"

#include <cmath>

namespace drawctl {

Drawing::Drawing() : m_doc(std::make_unique<Document>())
{
}

Drawing::~Drawing() = default;

QByteArray Drawing::SaveToMemory() const { return m_doc->Save(); }

void Drawing::LoadFromMemory(const QByteArray& bytes) { LoadFromMemory(bytes.constData(), bytes.size()); }

void Drawing::LoadFromMemory(const char* data, qsizetype size)
{
    m_doc->Load(data, size);
    WindowState w = m_doc->Window();
    // A page 210 wide and 297 high puts the view's centre at 105, 148.5. If Load throws, the view
    // stays where it was.
    w.viewCenter = QPointF(m_doc->Page().width / 2, m_doc->Page().height / 2);
    m_doc->SetWindow(w);
}

void Drawing::Copy() { m_doc->CopySelection(); }

void Drawing::Paste() { m_doc->Paste(); }

void Drawing::Cut()
{
    if (m_doc->Selection().isEmpty())
        return;
    // Copying comes first, because removing the objects also empties the selection that
    // CopySelection reads.
    m_doc->CopySelection();
    m_doc->Remove(m_doc->Selection(), QStringLiteral("Cut"));
}

void Drawing::Undo() { m_doc->UndoStack().undo(); }

void Drawing::Redo() { m_doc->UndoStack().redo(); }

void Drawing::SetSelectionFont(const QString& faceName, double size, bool bold, bool italic, bool underline,
                               bool strikeout)
{
    if (!FontData::UsableSize(size))
        throw RuntimeError(ErrNo::InvalidPropertyValue);
    // The final true reaches texts inside selected groups; other objects come back unchanged and
    // so add nothing to the step.
    m_doc->Modify(m_doc->Selection(), QStringLiteral("Font"), [&](ObjectData& o) {
        if (!ShapeCode::IsText(o.typeCode))
            return;
        o.font.faceName = faceName;
        o.font.size = size;
        o.font.bold = bold;
        o.font.italic = italic;
        o.font.underline = underline;
        o.font.strikeout = strikeout;
    }, true);
}

void Drawing::ExportBitmap(double widthMm, double heightMm, const QString& path, int format) const
{
    // Without the namespace the name would mean this method itself.
    drawctl::ExportBitmap(m_doc->Data(), widthMm, heightMm, path, format);
}

void Drawing::RenderToDC(QPainter& painter, double x, double y, double widthMm, double heightMm, double offsetXMm,
                         double offsetYMm) const
{
    drawctl::RenderToDC(painter, m_doc->Data(), x, y, widthMm, heightMm, offsetXMm, offsetYMm);
}

} // namespace drawctl
