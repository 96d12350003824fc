#include "mergedb/merge_state.h"

namespace MergeDb {

void connectDbFilename(const QString& fileName)
{
    // Merge databases are not connected yet; the project keeps its link.
    strDbFilename = fileName;
}

} // namespace MergeDb
