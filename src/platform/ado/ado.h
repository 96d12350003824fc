#pragma once
// The database layer: connections, record sets on tables, and catalogs that
// create merge databases. Every database of the program goes through it.

#include "ado_types.h"
#include "catalog.h"
#include "connection.h"
#include "recordset.h"
