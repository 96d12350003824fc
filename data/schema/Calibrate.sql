-- Calibrate: the per-printer corrections of the settings database, one row
-- per printer, all in millimetres. Shipped empty; rows are made when the
-- calibration dialog opens.
CREATE TABLE "Calibrate" (
  "PrinterName" VARCHAR(255),  -- the printer's name; compared upper-cased
  "MarginL"     DOUBLE,        -- added to every label's x position
  "MarginT"     DOUBLE,        -- added to every label's y position
  "SpaceCol"    DOUBLE,        -- added to the column pitch
  "SpaceRow"    DOUBLE,        -- added to the row pitch
  "LabelW"      DOUBLE,        -- also added to the column pitch
  "LabelH"      DOUBLE         -- also added to the row pitch
);
