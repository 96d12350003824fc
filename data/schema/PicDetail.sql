-- PicDetail: exactly one row in a project, the sheet layout (millimetres).
-- Empty in the blank project: a save appends the row.
CREATE TABLE "PicDetail" (
  "ID"         COUNTER,    -- copied unchanged by the save; never read
  "numcol"     SMALLINT,   -- labels across the sheet
  "numrow"     SMALLINT,   -- labels down the sheet
  "offsetcol"  DOUBLE,     -- left margin of the first label column
  "offsetrow"  DOUBLE,     -- top margin of the first label row
  "spacecol"   DOUBLE,     -- horizontal gap between labels
  "spacerow"   DOUBLE,     -- vertical gap between labels
  "width"      DOUBLE,     -- label width
  "height"     DOUBLE,     -- label height
  "DbFilename" LONGTEXT,   -- path of the linked merge database; "", unset or " " = none
  "labelcode"  VARCHAR(255), -- code of the label-sheet product
  "landscape"  BIT         -- page orientation of every page
);
