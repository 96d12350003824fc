-- LinkDB: one row per merge field placed on the master.
CREATE TABLE "LinkDB" (
  "Id"          COUNTER,      -- never set by the program; fills itself; copied by the save
  "ObjID"       INTEGER,      -- id of the master's text object that shows the field
  "DbFieldname" VARCHAR(255)  -- name of the merge-database column shown there
);
