#pragma once
// A drawing with the calls the program makes on the drawing control that
// need no widget: its page and window, its stored form, the clipboard, undo,
// the font of the selection, and rendering. The canvas (DrawCtl) is a Drawing
// shown in a widget; a Drawing on its own serves code that never shows one
// (building templates, tests of the model).

#include "drawctl/document.h"
#include "drawctl/page.h"
#include "drawctl/window.h"

#include <QByteArray>
#include <memory>

class QPainter;

namespace drawctl {

class Drawing {
public:
    Drawing();
    virtual ~Drawing();
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    Document& document() { return *m_doc; }
    const Document& document() const { return *m_doc; }

    drawctl::Page ActivePage() { return drawctl::Page(m_doc.get()); }
    drawctl::Window ActiveWindow() { return drawctl::Window(m_doc.get()); }

    // The whole drawing, page and view settings included, in its stored form.
    QByteArray SaveToMemory() const;
    // Replaces the drawing; damaged bytes fail with 30005 and leave the
    // drawing as it was. One trailing zero byte is accepted. The window then
    // looks at the middle of the page.
    void LoadFromMemory(const QByteArray& bytes);
    void LoadFromMemory(const char* data, qsizetype size);

    void Copy();
    void Paste();
    void Cut();
    void Undo();
    void Redo();
    // Font of the selected text objects (and text inside selected groups).
    void SetSelectionFont(const QString& faceName, double size, bool bold, bool italic, bool underline,
                          bool strikeout);

    void ExportBitmap(double widthMm, double heightMm, const QString& path, int format) const;
    void RenderToDC(QPainter& painter, double x, double y, double widthMm, double heightMm, double offsetXMm,
                    double offsetYMm) const;

protected:
    std::unique_ptr<Document> m_doc;
};

} // namespace drawctl
