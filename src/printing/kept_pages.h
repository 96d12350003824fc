#pragma once
// The pages the user edits, the master canvas and the label view, set aside
// with their selections and undo histories while printing works on the
// canvases (flushing the page shown, a preview showing thumb copies), and put
// back whole when it is done: a print or a preview leaves every page's undo
// history as it found it.

#include "drawctl/document.h"

#include <QPointer>
#include <vector>

class LabelProject;

class KeptPages {
public:
    explicit KeptPages(LabelProject& project);
    ~KeptPages();
    KeptPages(const KeptPages&) = delete;
    KeptPages& operator=(const KeptPages&) = delete;

private:
    struct Page {
        QPointer<drawctl::Document> document;
        drawctl::Document::Kept kept;
    };
    std::vector<Page> m_pages;
};
