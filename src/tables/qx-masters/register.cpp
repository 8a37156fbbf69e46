#include "tables/qx-masters/register.h"

#include "tables/qx-masters/batch.h"
#include "tables/qx-masters/card.h"
#include "tables/qx-masters/discount.h"
#include "tables/qx-masters/doctor.h"
#include "tables/qx-masters/groups.h"
#include "tables/qx-masters/note.h"
#include "tables/qx-masters/party.h"
#include "tables/qx-masters/patient.h"
#include "tables/qx-masters/product.h"
#include "tables/qx-masters/scheme.h"
#include "tables/qx-masters/taxvat.h"

namespace tables {

void register_qx_masters() {
    C_BATCH::static_class();
    C_PD1MST::static_class();
    C_PDDTL::static_class();
    PRODREL::static_class();
    PRODCONV::static_class();
    REODATA::static_class();
    PARTYMAST::static_class();
    C_CUMST::static_class();
    C_SUPMST::static_class();
    C_PATMST::static_class();
    PANMST::static_class();
    C_PATCAT::static_class();
    C_PATREM::static_class();
    PATMST_ACCOUNT::static_class();
    SIHDR_PAT::static_class();
    C_SCHMST::static_class();
    C_CSCHMS::static_class();
    CPDSCHMAS::static_class();
    PDCSCHMAS::static_class();
    C_DISMST::static_class();
    C_DICMST::static_class();
    DISMST_GPSUP::static_class();
    DICMST_GPCU::static_class();
    C_DOCTOR::static_class();
    C_TAXMST::static_class();
    C_VAT::static_class();
    C_TXVAT::static_class();
    CARDMAS::static_class();
    C_CATHDR::static_class();
    C_CATDTL::static_class();
    PRESCRIPTIONDETAIL_CATDTL::static_class();
    C_NOTE::static_class();
    C_GROUP::static_class();
    C_GENMST::static_class();
    C_LOC::static_class();
    C_SPMAS::static_class();
    FILEMAP::static_class();
    register_expiry_functions();
}

}  // namespace tables
