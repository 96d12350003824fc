#pragma once
// TEMPORARY: the field operations the print run calls, until the field
// objects of the objects library take their place.

#include "ado/recordset.h"

#include <QString>
#include <cstdint>

namespace drawctl {
class DrawCtl;
}

namespace FieldSeam {

void SetFieldText(drawctl::DrawCtl& pdMaster, int32_t objId, const QString& text);
void ResetFieldText(drawctl::DrawCtl& pdMaster, ADODB::Recordset& rs3, ADODB::Recordset& rs5);
int32_t FieldNameId(const QString& name);
void OptimizeTagDB(drawctl::DrawCtl& pdMaster, ADODB::Recordset& rs3);
// Whether the master still has the object.
bool OnMaster(drawctl::DrawCtl& pdMaster, int32_t objId);

} // namespace FieldSeam
