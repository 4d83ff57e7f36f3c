/*
 * Ties the symbol name "Save_Data" to the class that runs the save timeline.
 */
#include "persist/PersistSymbols.h"

#include "persist/Save_Data.h"

namespace bw::persist {

void registerPersistSymbols(runtime::SymbolRegistry& registry) {
    registry.add<Save_Data>("Save_Data");
}

}  // namespace bw::persist
