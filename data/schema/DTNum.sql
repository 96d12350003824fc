-- DTNum: one row per date/time field on the master.
CREATE TABLE "DTNum" (
  "DtObjId"    INTEGER,       -- id of the master's text object
  "DFormat"    VARCHAR(255),  -- day pattern
  "MFormat"    VARCHAR(255),  -- month pattern
  "YFormat"    VARCHAR(255),  -- year pattern
  "TFormat"    VARCHAR(255),  -- time pattern
  "PFormat"    VARCHAR(255),  -- name of the chosen preset format
  "Colon1"     VARCHAR(255),  -- the three separators
  "Colon2"     VARCHAR(255),
  "Colon3"     VARCHAR(255),
  "FormatType" SMALLINT,      -- index of the chosen preset
  "OrderType"  SMALLINT
);
