/*
 * Empty builders for table and misc pictures, adding nothing.
 */
#include "paint.h"
namespace art {
void addTables(Catalog &) {}
void addMisc(Catalog &) {}
}
