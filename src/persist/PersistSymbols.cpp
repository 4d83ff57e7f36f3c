/*
 * Registers the SaveStore class under the symbol name "Save_Data".
 */
#include "persist/PersistSymbols.h"

#include "persist/SaveStore.h"

namespace bw::persist {

void registerPersistSymbols(runtime::SymbolRegistry& registry) {
    registry.add<SaveStore>("Save_Data");
}

}  // namespace bw::persist
