// The whole catalog in generation order: later pictures draw the earlier
// ones (the pay table shows the symbols, the strips are made of them).
#include "assets/pictures/artgen/paint.h"

namespace art {

Catalog drawCatalog(bool strips) {
    Catalog catalog;
    addSymbols(catalog);
    if (strips) addStrips(catalog);
    addCabinet(catalog);
    addLists(catalog);
    addTables(catalog);
    addMisc(catalog);
    return catalog;
}

}  // namespace art
