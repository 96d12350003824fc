#pragma once
// The database layer: connections, record sets on tables, and catalogs that
// create merge databases. Every database of the program goes through it.

#include "ado/ado_types.h"
#include "ado/catalog.h"
#include "ado/connection.h"
#include "ado/recordset.h"
