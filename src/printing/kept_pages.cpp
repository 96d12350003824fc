/*
 * Sets aside the documents of the canvases that exist and puts them back on destruction, so the
 * object must outlive the canvas work; a document destroyed meanwhile is skipped.
 */
#include "printing/kept_pages.h"

#include "drawctl/widgets/drawctl.h"
#include "project/label_project.h"

KeptPages::KeptPages(LabelProject& project)
{
    for (drawctl::DrawCtl* canvas : {project.pdMaster, project.pdWork})
        if (canvas)
            m_pages.push_back({&canvas->document(), canvas->document().SetAside()});
}

KeptPages::~KeptPages()
{
    // Last set aside, first put back.
    for (auto page = m_pages.rbegin(); page != m_pages.rend(); ++page)
        if (page->document)
            page->document->PutBack(std::move(page->kept));
}
