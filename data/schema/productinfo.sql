-- productinfo: the label-sheet products offered for a new project, one row
-- per product, in the order they are listed. Template/Blank/<productcode>.lbi
-- is the product's blank project and <productcode>.jpg its picture.
CREATE TABLE "productinfo" (
  "productcode" VARCHAR(255),  -- the product code, also the base name of its files
  "labelnum"    SMALLINT,      -- labels per sheet as shown to the user
  "size"        VARCHAR(255),  -- the label size as shown to the user
  "numcol"      SMALLINT,      -- labels across the sheet
  "numrow"      SMALLINT,      -- labels down the sheet
  "spacecol"    DOUBLE,        -- horizontal gap between labels (mm)
  "spacerow"    DOUBLE,        -- vertical gap between labels (mm)
  "offsetcol"   DOUBLE,        -- left margin of the first label column (mm)
  "offsetrow"   DOUBLE,        -- top margin of the first label row (mm)
  "width"       DOUBLE,        -- label width (mm)
  "height"      DOUBLE         -- label height (mm)
);
