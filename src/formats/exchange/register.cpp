#include "formats/exchange/register.h"

#include "formats/exchange/blocklists.h"
#include "formats/exchange/restparams.h"
#include "formats/exchange/textimport.h"

namespace formats::exchange {

void register_exchange() {
    register_block_lists();
    register_text_import();
    register_restparams();
}

}  // namespace formats::exchange
