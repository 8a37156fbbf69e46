#include "tables/kn-masters/register.h"

#include "tables/kn-masters/agent.h"
#include "tables/kn-masters/attribs.h"
#include "tables/kn-masters/bank.h"
#include "tables/kn-masters/batchrates.h"
#include "tables/kn-masters/curates.h"
#include "tables/kn-masters/discmas.h"
#include "tables/kn-masters/history.h"
#include "tables/kn-masters/itemrt.h"
#include "tables/kn-masters/lockdtl.h"
#include "tables/kn-masters/msgroup.h"
#include "tables/kn-masters/msr.h"
#include "tables/kn-masters/note.h"
#include "tables/kn-masters/padbfserver.h"
#include "tables/kn-masters/proddtl.h"
#include "tables/kn-masters/scheme.h"
#include "tables/kn-masters/series.h"
#include "tables/kn-masters/transporter.h"
#include "tables/kn-masters/userviews.h"
#include "tables/kn-stock/notes.h"

namespace tables {

void register_kn_masters() {
    register_batch_rate_functions();
    register_note_functions();
    DISCMAS::static_class();
    DISCSUP::static_class();
    CUDISCMAS::static_class();
    SUDISCMAS::static_class();
    LOCKDTL::static_class();
    CURATES::static_class();
    PADBFSERVER::static_class();
    NAME::static_class();
    PAMAILINGLIST::static_class();
    register_user_views();
    LOG::static_class();
    PRODMAS::static_class();
    ATTRIBS::static_class();
    ATLIST::static_class();
    BANKMAS::static_class();
    BANKLET::static_class();
    SCHMAS::static_class();
    PDSCHMAS::static_class();
    SERIES::static_class();
    PRODDTL::static_class();
    MSR::static_class();
    DM::static_class();
    MS::static_class();
    MP::static_class();
    PDMP::static_class();
    NOTE::static_class();
    ITEMRT::static_class();
    HISTORY::static_class();
    FREE::static_class();
    MSGROUP::static_class();
    MSGINFO::static_class();
    ZVSPMAS::static_class();
    STPART::static_class();
    TCSINFO::static_class();
    TGOOD::static_class();
    TRANMAS::static_class();
}

}  // namespace tables
