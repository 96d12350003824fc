-- SerialNum: one row per serial-number field on the master.
CREATE TABLE "SerialNum" (
  "SnObjId"   INTEGER,       -- id of the master's text object
  "Type"      SMALLINT,      -- 0 number series, 1 character series
  "Start"     SMALLINT,      -- first value (a character code in a character series)
  "Stop"      SMALLINT,      -- last value
  "Increase"  INTEGER,       -- the step, negative when counting down
  "NumFormat" VARCHAR(255),  -- digit pattern ("000" = at least three digits)
  "Prefix"    VARCHAR(255),
  "Suffix"    VARCHAR(255)
);
