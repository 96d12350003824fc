-- ThumbTable: the preview copy of each page, paired row by row with
-- PicTable; every inserted picture is replaced by its reduced copy.
CREATE TABLE "ThumbTable" (
  "ID"          COUNTER,       -- the page's position, written by the save
  "Name"        VARCHAR(255),  -- copied from the thumb database; unset once the thumb copy was rebuilt
  "Description" VARCHAR(255),  -- as in PicTable
  "Picture"     LONGBINARY     -- the thumb copy of the page's drawing (same form as in PicTable)
);
