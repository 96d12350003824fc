-- PicTable: one row per page of a project, in page order (the master first,
-- then label 1, 2, ...). A page database and a thumb database hold one row.
-- The declared types are those the database layer reads (column_type.h).
CREATE TABLE "PicTable" (
  "ID"          COUNTER,       -- the page's 1-based position; fills itself when a new row leaves it unset
  "Name"        VARCHAR(255),  -- the page's name ("Label" + number for a new label); stored and copied only
  "Description" VARCHAR(255),  -- copied by the load, never written by the save, never read
  "Picture"     LONGBINARY     -- the page's drawing: the drawing control's bytes and one zero byte;
                               -- unset or empty = an empty drawing
);
