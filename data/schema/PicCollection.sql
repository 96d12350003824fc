-- PicCollection: one row per picture inserted on a page, in the order of
-- insertion (in a project file and in the picture store).
CREATE TABLE "PicCollection" (
  "PicId"   COUNTER,     -- never set by the program; fills itself; copied as stored
  "LabelId" SMALLINT,    -- label number of the page the picture is on (0 = master)
  "OBJId"   SMALLINT,    -- id of the picture's object in that page's drawing
  "Picture" LONGBINARY   -- the bytes of the reduced picture file, exactly as the file holds them
);
