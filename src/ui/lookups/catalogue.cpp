// The catalogue of lookup edits: one row per class, and the class that the
// plain rows are made of.
#include "ui/lookups/catalogue.h"

#include <cstring>
#include <vector>

#include "core/context.h"
#include "core/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "settings/sysconst.names.h"
#include "ui/classdef.h"
#include "ui/lookups/lookupclasses.h"
#include "ui/lookups/names.absent.h"
#include "ui/lookups/names.tag.h"
#include "ui/lookups/names.upper.h"
#include "util/context.h"

namespace ui {

namespace catalogue_rows {

// These aliases keep a row's flags short enough for its line. Each flag is one bit, so they
// combine with |: EUNITNAMESLE's NEW | TAB | ENTER | SOFT is 4 + 1 + 2 + 32 = 39, and PREINIT,
// TBSEEK, SERVERSEEK, SETORDER and ORDERKEYVAL test the bits one by one.
constexpr uint16_t TAB = LookupRow::kTabOnEnter;
constexpr uint16_t ENTER = LookupRow::kOpenByEnter;
constexpr uint16_t NEW = LookupRow::kAllowNew;
constexpr uint16_t ALPHA = LookupRow::kOnlyOnAlphaKey;
constexpr uint16_t FREE = LookupRow::kFreeText;
constexpr uint16_t SOFT = LookupRow::kSoftSeek;
constexpr uint16_t DM = LookupRow::kDmField;

// name, list, second edition's list, field spec, search tag, search order
// number, return tag, CALLWINDOW, flags, key length.
// The rows are declared as the family's classes (kClasses in a NAME_decl
// namespace): the build gives each row's class its name constant and the
// layer check knows it for a window class.
namespace CatalogueLookup_decl {

// The values are positional and must follow the members of LookupRow. A search tag wins over a
// search number: EDMREGDIVSLE has no tag and number 1, so it is searched in order 1, while
// ETAXTYPESLE has neither (nullptr, 0) and its index order is left as the base has it. Rows of
// classes listed in kOwnClasses stand here too, so that find_lookup_row finds them. A row's
// position also indexes g_classes.
constexpr LookupRow kClasses[] = {
    {"CHEQUEISSUESLE", &names::ui_lookups::absent::CHEQUEBROWSER, &names::ui_lookups::absent::CCHEQUEBROWSER,
     &names::core::cls::CHARACTER10, &names::ui_lookups::tag::CH_NO, 0, nullptr, 1, 0, 0},
    {"DUELISTSLE", &names::ui_lookups::upper::DUELISTBROWSER, nullptr, &names::core::cls::CHARACTER15,
     &names::ui_lookups::tag::GL_AC, 0, nullptr, 1, 0, 0},
    {"EACCOUNTCODESLE", &names::ui_lookups::upper::ACCOUNTBROWSER, nullptr, &names::core::cls::CHARACTER7,
     &names::ui_lookups::tag::AC_SR, 0, &names::ui_lookups::tag::AC_NM, 0, TAB, 0},
    {"EACCOUNTCODESLEWITHADD", &names::ui_lookups::upper::ACCOUNTBROWSERWSADD, nullptr, &names::core::cls::CHARACTER7,
     &names::ui_lookups::tag::AC_SR, 0, &names::ui_lookups::tag::AC_NM, 0, TAB, 0},
    {"EACCOUNTNAMESLE", &names::ui_lookups::upper::ACCOUNTBROWSER, nullptr, &names::core::cls::CHARACTER40,
     &names::ui_lookups::tag::AC_NM, 0, &names::ui_lookups::tag::AC_SR, -1, 0, 0},
    {"EACCOUNTNAMESLEWITHADD", &names::ui_lookups::absent::ACCOUNTBROWSERWSWITHADD, nullptr,
     &names::core::cls::CHARACTER40, &names::ui_lookups::tag::AC_NM, 0, &names::ui_lookups::tag::AC_SR, -1, 0, 0},
    {"EAREASLE", &names::ui_lookups::upper::AREABROWSER, nullptr, &names::core::cls::CHARACTER15,
     &names::ui_lookups::tag::AR_nm, 0, nullptr, -1, 0, 0},
    {"EBANKNAMESLE", &names::ui_lookups::absent::BANKBROWSER, nullptr, &names::core::cls::CHARACTER30,
     &names::ui_lookups::tag::BK_NM, 0, nullptr, 0, FREE, 0},
    {"EBATCHARRSLE", &names::ui_lookups::absent::BATCHARRAYBROWSER, nullptr, &names::core::cls::BNOWIDTHFS,
     &names::ui_lookups::tag::BH_PX, 0, nullptr, 0, 0, 0},
    {"EBKTYPENAMESLE", &names::ui_lookups::upper::DAYBOOKBROWSER, nullptr, &names::core::cls::CHARACTER30,
     &names::ui_lookups::tag::BK_NM, 0, &names::ui_lookups::tag::BK_SR, -1, 0, 0},
    {"ECODESLE", &names::ui_lookups::upper::MAILINGLISTBROWSER, nullptr, &names::core::cls::CHARACTER5,
     &names::ui_lookups::tag::NM_CD, 0, nullptr, -1, 0, 0},
    {"ECUSTOMERCODESLE", &names::ui_lookups::absent::CUSTOMERBROWSER, &names::ui_lookups::upper::CCUSTOMERBROWSER,
     &names::core::cls::CHARACTER7, &names::ui_lookups::tag::CU_CD, 0, &names::ui_lookups::tag::CU_NM, 0, TAB, 0},
    {"ECUSTOMERDLSLE", &names::ui_lookups::absent::CUSTOMERBROWSER, nullptr, &names::core::cls::CHARACTER30,
     &names::ui_lookups::tag::CU_DL, 0, nullptr, 0, 0, 0},
    {"ECUSTOMERNAMESLE", &names::ui_lookups::absent::CUSTOMERBROWSER, &names::ui_lookups::upper::CCUSTOMERBROWSER,
     &names::core::cls::CHARACTER40, &names::ui_lookups::tag::CU_NM, 0, &names::ui_lookups::tag::CU_CD, -1, 0, 0},
    {"EDMCODESLE", &names::ui_lookups::absent::DMBROWSER, nullptr, &names::core::cls::CHARACTER5,
     &names::ui_lookups::tag::Dm_cd, 0, &names::ui_lookups::tag::Dm_nm, 0, 0, 0},
    {"EDMNAMESLE", &names::ui_lookups::absent::DMBROWSER, nullptr, &names::core::cls::CHARACTER30,
     &names::ui_lookups::tag::Dm_nm, 0, &names::ui_lookups::tag::Dm_cd, -1, 0, 0},
    {"EDMREGDIVSLE", &names::ui_lookups::absent::REGDIVBROWSER, nullptr, &names::core::cls::CHARACTER20, nullptr, 1,
     nullptr, -1, DM, 0},
    {"EDMRMSLE", &names::ui_lookups::absent::REGDIVBROWSER, nullptr, &names::core::cls::CHARACTER30, nullptr, 1,
     nullptr, -1, DM | FREE, 0},
    {"EGENMASTSLE", &names::ui_lookups::upper::GENERICBROWSER, nullptr, &names::core::cls::CHARACTER50,
     &names::ui_lookups::tag::GEN_NM, 0, &names::ui_lookups::tag::GEN_CD, -1, 0, 0},
    {"EGROUPSLE", &names::ui_lookups::absent::GROUPBROWSER, nullptr, &names::core::cls::CHARACTER7,
     &names::ui_lookups::tag::GP_CD, 0, nullptr, -1, 0, 0},
    {"EHOPDCODESLE", &names::ui_lookups::upper::PRODUCTHOBROWSER, nullptr, &names::core::cls::CHARACTER12,
     &names::ui_lookups::tag::PDCDMAS, 0, &names::ui_lookups::tag::PDNMMAS, 0, 0, 0},
    {"EHOPDNAMESLE", &names::ui_lookups::upper::PRODUCTHOBROWSER, nullptr, &names::core::cls::CHARACTER40,
     &names::ui_lookups::tag::PDNMMAS, 0, &names::ui_lookups::tag::PDCDMAS, -1, 0, 0},
    {"EIMPORTCSVSLE", &names::ui_lookups::upper::IMPORTCSVBROWSER, nullptr, &names::core::cls::CHARACTER50,
     &names::ui_lookups::tag::ICH_FS, 0, nullptr, 0, FREE, 0},
    {"ELETTERCODESLE", &names::ui_lookups::upper::LETHDRBROWSER, nullptr, &names::core::cls::CHARACTER8,
     &names::ui_lookups::tag::LH_CD, 0, nullptr, -1, 0, 0},
    {"ELETTERNAMESLE", &names::ui_lookups::upper::LETHDRBROWSER, nullptr, &names::core::cls::CHARACTER25,
     &names::ui_lookups::tag::LH_NM, 0, nullptr, -1, 0, 0},
    {"ELOCALITYSLE", &names::ui_lookups::upper::LOCALITYBROWSER, nullptr, &names::core::cls::CHARACTER20,
     &names::ui_lookups::tag::LOC_NM, 0, nullptr, -1, 0, 0},
    {"ELOCATIONCODESLE", &names::ui_lookups::absent::LOCATIONBROWSER, nullptr, &names::core::cls::CHARACTER2,
     &names::ui_lookups::tag::LC_CD, 0, &names::ui_lookups::tag::LC_NM, 0, FREE, 0},
    {"ELOCATIONNAMESLE", &names::ui_lookups::absent::LOCATIONBROWSER, nullptr, &names::core::cls::CHARACTER50,
     &names::ui_lookups::tag::LC_NM, 0, &names::ui_lookups::tag::LC_CD, -1, FREE, 0},
    {"EMESSAGESLE", &names::ui_lookups::absent::MSGBROWSER, nullptr, &names::core::cls::CHARACTER80,
     &names::ui_lookups::tag::MSG_MSG, 0, nullptr, 0, FREE, 0},
    {"EMSGROUPSLE", &names::ui_lookups::absent::MSGROUPBROWSER, nullptr, &names::core::cls::CHARACTER7,
     &names::ui_lookups::tag::MG_CD, 0, nullptr, -1, 0, 0},
    {"EMSRCODESLE", &names::ui_lookups::absent::MSRBROWSER, nullptr, &names::core::cls::CHARACTER5,
     &names::ui_lookups::tag::MR_CD, 0, &names::ui_lookups::tag::MR_NM, 0, 0, 0},
    {"EMSRNAMESLE", &names::ui_lookups::absent::MSRBROWSER, nullptr, &names::core::cls::CHARACTER30,
     &names::ui_lookups::tag::MR_NM, 0, &names::ui_lookups::tag::MR_CD, -1, 0, 0},
    {"ENAMESLE", &names::ui_lookups::upper::MAILINGLISTBROWSER, nullptr, &names::core::cls::CHARACTER40,
     &names::ui_lookups::tag::NM_NM, 0, nullptr, -1, 0, 0},
    {"ENARRATIONSLE", &names::ui_lookups::upper::NARRATIONBROWSER, nullptr, &names::core::cls::CHARACTER80,
     &names::ui_lookups::tag::SP_VAP, 0, nullptr, 0, FREE, 0},
    {"EPCOMPANYNAMESLE", &names::ui_lookups::upper::PCOMPANYSELECTIONBROWSER, nullptr, &names::core::cls::CHARACTER30,
     &names::ui_lookups::tag::PC_NM, 0, &names::ui_lookups::tag::PC_CD, -1, 0, 0},
    {"EPLACESLE", &names::ui_lookups::upper::PLACEBROWSER, nullptr, &names::core::cls::CHARACTER20,
     &names::ui_lookups::tag::PL_NM, 0, nullptr, -1, 0, 0},
    {"EPRODUCTCODESLE", &names::ui_lookups::upper::PRODUCTBROWSER, &names::ui_lookups::upper::CPRODUCTBROWSER,
     &names::core::cls::CHARACTER12, &names::ui_lookups::tag::PD_CD, 0, &names::ui_lookups::tag::PD_NM, 0, TAB, 0},
    {"EPRODUCTNAMESLE", &names::ui_lookups::upper::PRODUCTBROWSER, &names::ui_lookups::upper::CPRODUCTBROWSER,
     &names::core::cls::CHARACTER40, &names::ui_lookups::tag::PD_NM, 0, &names::ui_lookups::tag::PD_CD, 1, ALPHA, 0},
    {"EPRODUCTTYPESLE", &names::ui_lookups::absent::PRODUCTTYPEBROWSER, &names::ui_lookups::absent::CPRODUCTTYPEBROWSER,
     &names::core::cls::CHARACTER30, &names::ui_lookups::tag::CT_NM, 0, &names::ui_lookups::tag::CT_CD, -1, 0, 0},
    {"EPROFCODESLE", &names::ui_lookups::upper::PROFBROWSER, nullptr, &names::core::cls::CHARACTER5,
     &names::ui_lookups::tag::PF_CD, 0, &names::ui_lookups::tag::PF_NM, -1, 0, 0},
    {"EPROFNAMESLE", &names::ui_lookups::upper::PROFBROWSER, nullptr, &names::core::cls::CHARACTER30,
     &names::ui_lookups::tag::PF_NM, 0, &names::ui_lookups::tag::PF_CD, -1, 0, 0},
    {"EPURMASSLE", &names::ui_lookups::absent::PURMASBROWSER, nullptr, &names::core::cls::CHARACTER10,
     &names::ui_lookups::tag::PM_NM, 0, nullptr, -1, 0, 0},
    {"EREGIONSLE", &names::ui_lookups::upper::REGIONBROWSER, nullptr, &names::core::cls::CHARACTER15,
     &names::ui_lookups::tag::Rg_nm, 0, nullptr, -1, 0, 0},
    {"ESALESPERSONSLE", &names::ui_lookups::absent::SPMASBROWSER, nullptr, &names::core::cls::CHARACTER5,
     &names::ui_lookups::tag::SP_CD, 0, nullptr, 0, 0, 0},
    {"ESCH1CODESLE", &names::ui_lookups::upper::SCH1BROWSER, nullptr, &names::core::cls::CHARACTER5,
     &names::ui_lookups::tag::SHD_CD, 0, nullptr, 1, 0, 5},
    {"ESCHEDULENAMESLE", &names::ui_lookups::upper::SCHEDULEBROWSER, nullptr, &names::core::cls::CHARACTER40,
     &names::ui_lookups::tag::SC_NM, 0, &names::ui_lookups::tag::SC_SR, -1, 0, 0},
    {"ESERIESSLE", &names::ui_lookups::absent::SERIESBROWSER, nullptr, &names::core::cls::CHARACTER1,
     &names::ui_lookups::tag::SR_SR, 0, &names::ui_lookups::tag::SR_SR, 0, FREE, 0},
    {"ESTATIONSLE", &names::ui_lookups::upper::STATIONBROWSER, nullptr, &names::core::cls::CHARACTER15,
     &names::ui_lookups::tag::Sn_nm, 0, nullptr, -1, 0, 0},
    {"ESTDPARTSLE", &names::ui_lookups::upper::NARRATIONBROWSER, nullptr, &names::core::cls::CHARACTER255,
     &names::ui_lookups::tag::SP_VAP, 0, nullptr, 0, FREE, 0},
    {"ESTPARTSLE", &names::ui_lookups::absent::STPARTBROWSER, nullptr, &names::core::cls::STPARTFS,
     &names::ui_lookups::tag::STP_NM, 0, nullptr, 0, 0, 0},
    {"ESUPPLIERCODESLE", &names::ui_lookups::absent::SUPPLIERBROWSER, &names::ui_lookups::upper::CSUPPLIERBROWSER,
     &names::core::cls::CHARACTER7, &names::ui_lookups::tag::SU_CD, 0, &names::ui_lookups::tag::SU_NM, 0, TAB, 0},
    {"ESUPPLIERNAMESLE", &names::ui_lookups::absent::SUPPLIERBROWSER, nullptr, &names::core::cls::CHARACTER40,
     &names::ui_lookups::tag::SU_NM, 0, &names::ui_lookups::tag::SU_CD, -1, 0, 0},
    {"ETAXTYPESLE", &names::ui_lookups::absent::TAXTYPEBROWSER, &names::ui_lookups::absent::CTAXTYPEBROWSER,
     &names::core::cls::CHARACTER7, nullptr, 0, nullptr, 0, 0, 0},
    {"ETRANSPORTNAMESLE", &names::ui_lookups::absent::TRANSPORTBROWSER, nullptr, &names::core::cls::CHARACTER30,
     &names::ui_lookups::tag::TR_NM, 0, nullptr, 0, FREE, 0},
    {"EUNITCODENEWSLE", &names::ui_lookups::upper::UNITARRAYBROWSER, nullptr, &names::core::cls::CHARACTER5,
     &names::ui_lookups::tag::UN_CD, 0, &names::ui_lookups::tag::UN_CD, 1, 0, 0},
    {"EUNITCODESLE", &names::ui_lookups::upper::UNITBROWSER, nullptr, &names::core::cls::CHARACTER5,
     &names::ui_lookups::tag::UN_CD, 0, &names::ui_lookups::tag::UN_CD, 1, 0, 0},
    {"EUNITNAMESLE", &names::ui_lookups::upper::UNITBROWSER, nullptr, &names::core::cls::CHARACTER10,
     &names::ui_lookups::tag::UN_NM, 0, &names::ui_lookups::tag::UN_CD, 1, NEW | TAB | ENTER | SOFT, 10},
    {"EUPCSLE", &names::ui_lookups::upper::UPCBROWSER, nullptr, &names::core::cls::CHARACTER50, nullptr, 0, nullptr, 0,
     FREE, 0},
    {"EUSERCODESLE", &names::ui_lookups::upper::WINUSERBROWSER, nullptr, &names::core::cls::CHARACTER5,
     &names::ui_lookups::tag::UR_CD, 0, &names::ui_lookups::tag::UR_NM, 0, 0, 0},
    {"EUSERNAMESLE", &names::ui_lookups::upper::WINUSERBROWSER, nullptr, &names::core::cls::CHARACTER25,
     &names::ui_lookups::tag::UR_NM, 0, &names::ui_lookups::tag::UR_CD, 0, 0, 0},
    {"EVNTYPECODESLE", &names::ui_lookups::upper::VNTYPEBROWSER, nullptr, &names::core::cls::CHARACTER3,
     &names::ui_lookups::tag::VT_SR, 0, &names::ui_lookups::tag::VT_NM, 0, 0, 0},
    {"EVNTYPENAMESLE", &names::ui_lookups::upper::VNTYPEBROWSER, nullptr, &names::core::cls::CHARACTER20,
     &names::ui_lookups::tag::VT_NM, 0, &names::ui_lookups::tag::VT_SR, -1, 0, 0},
    // Two edits on the schedule lookup, with filters of their own.
    {"EREPCUSTSCHEDULENAMESLE", &names::ui_lookups::upper::SCHEDULEBROWSER, nullptr, &names::core::cls::CHARACTER40,
     &names::ui_lookups::tag::SC_NM, 0, &names::ui_lookups::tag::SC_SR, -1, 0, 0},
    {"EREPSUPSCHEDULENAMESLE", &names::ui_lookups::upper::SCHEDULEBROWSER, nullptr, &names::core::cls::CHARACTER40,
     &names::ui_lookups::tag::SC_NM, 0, &names::ui_lookups::tag::SC_SR, -1, 0, 0},
};

}  // namespace CatalogueLookup_decl

// A reference to the array, not a copy: std::size still gives the number of rows, and &kRows[i] is
// the address of the one static row, which the factories below keep for as long as the program
// runs.
constexpr auto& kRows = CatalogueLookup_decl::kClasses;

// The classes with behaviour of their own: their rows are configured by
// their own C++ classes (lookupclasses.h), not made generically.
constexpr const char* kOwnClasses[] = {
    "CHEQUEISSUESLE",   "DUELISTSLE",  "ECUSTOMERCODESLE",        "ECUSTOMERDLSLE",
    "ECUSTOMERNAMESLE", "EMESSAGESLE", "EPRODUCTNAMESLE",         "EBATCHARRSLE",
    "EUNITCODENEWSLE",  "ESTPARTSLE",  "EREPCUSTSCHEDULENAMESLE", "EREPSUPSCHEDULENAMESLE",
};

// Compares the text of the names, with case, because equal string literals need not share an
// address. A class with a C++ class of its own must be listed in kOwnClasses, or
// register_catalogue_classes also registers a generic class under the same name.
bool has_own_class(const char* name) {
    for (const char* n : kOwnClasses)
        if (std::strcmp(n, name) == 0) return true;
    return false;
}

}  // namespace catalogue_rows

// The span looks into the static table, so it stays valid throughout the run and the caller owns
// nothing.
std::span<const LookupRow> lookup_rows() { return catalogue_rows::kRows; }

// Searches from the first row and compares with case. It covers the rows with classes of their own
// as well as the generic ones. The pointer is to the static table and must not be freed.
const LookupRow* find_lookup_row(const rt::Symbol& name) {
    for (const LookupRow& r : catalogue_rows::kRows)
        if (name.view() == r.name) return &r;
    // No row has this name: the caller has to test for nullptr before it reads the row.
    return nullptr;
}

// Asks for the setting on each call and keeps no answer, so an edit follows the value in force
// when its PREINIT runs. The comparison is exact: anything but "QX" means the first edition's
// lists.
bool second_edition() {
    return rt::string_or_empty(core::setting(GOSYSCONST, names::SYSCONSTCLASS::Msg::PACKAGE())) == "QX";
}

// The twin is tested first, so a row without one never asks for the setting. With PACKAGE "QX",
// EPRODUCTCODESLE gets CPRODUCTBROWSER and otherwise PRODUCTBROWSER; ESUPPLIERNAMESLE has no twin
// and gets SUPPLIERBROWSER in both editions. row_ must not be null here; PREINIT calls this after
// testing it.
rt::Value CatalogueLookup::list_class() const {
    return rt::Value(row_->qx_list && second_edition() ? row_->qx_list() : row_->list());
}

// Copies the row into the edit's own fields and then hands over to the base. A value the row
// leaves open (nullptr, 0, -1 or a clear flag) is not written, so what the base class or a
// constructor has set stays in force.
rt::Value CatalogueLookup::PREINIT(rt::Args a) {
    // An edit made by the default constructor has no row: it gets no configuration and behaves as
    // a plain EMPTYTBTABLESLE. The other overrides test row_ for the same reason.
    if (!row_) return EMPTYTBTABLESLE::PREINIT(a);
    TBTABLESYM = list_class();
    // The spec object is created anew for each edit, so edits of the same class do not share one.
    set_fieldspec(rt::Value(rt::create(row_->spec())));
    // The tag is tried first and the number is used when there is no tag. Number 0 stands for
    // none, which is why the test is for more than 0 and no order is set in that case.
    if (row_->search)
        set_index_order(row_->search());
    else if (row_->search_no > 0)
        set_index_order(rt::Value(row_->search_no));
    // Three states in one small number: -1 skips the assignment, 0 stores FALSE and 1 stores TRUE.
    // EAREASLE (-1) therefore keeps the base's CALLWINDOW, while EACCOUNTCODESLE (0) switches it
    // off.
    if (row_->callwindow >= 0) CALLWINDOW = row_->callwindow == 1;
    // The flags can switch a setting on but not off: a clear bit leaves the field untouched
    // instead of storing false.
    if (row_->flags & LookupRow::kOnlyOnAlphaKey) CALLWINDOWONLYONALPHAKEY = true;
    if (row_->flags & LookupRow::kAllowNew) ALLOWNEW = true;
    // Without a return tag the field keeps its value, and the search order serves for the returned
    // value too.
    if (row_->ret) TBINDEXORDFORRETURNVAL = row_->ret();
    if (row_->flags & LookupRow::kTabOnEnter) TABONENTER = true;
    if (row_->flags & LookupRow::kOpenByEnter) OPENBYENTER = true;
    // The base runs last, so that it finds the list class, field spec and orders already in place.
    // Settings made after this call would come too late for whatever the base derives from them.
    return EMPTYTBTABLESLE::PREINIT(a);
}

// With kFreeText the answer is true without any look at the list table, so text that matches no
// row is accepted like text that does. Other rows, and an edit without a row, are decided by the
// base's seek.
bool CatalogueLookup::TBSEEK() {
    if (row_ && (row_->flags & LookupRow::kFreeText)) return true;
    return EMPTYTBTABLESLE::TBSEEK();
}

// Replaces the second argument, the soft flag, by true and passes the first and third on as they
// came, so a caller's request for an exact seek has no effect on a kSoftSeek row. EUNITNAMESLE is
// the row that uses it.
rt::Value CatalogueLookup::SERVERSEEK(rt::Args a) {
    if (row_ && (row_->flags & LookupRow::kSoftSeek)) return EMPTYTBTABLESLE::SERVERSEEK({a[0], rt::Value(true), a[2]});
    return EMPTYTBTABLESLE::SERVERSEEK(a);
}

// Two ways to the key: a kDmField row reads a named field of the list's server, the others take
// the base's order key and may shorten it.
rt::Value CatalogueLookup::ORDERKEYVAL() {
    if (row_ && (row_->flags & LookupRow::kDmField)) {
        // Past the last row there is no field value to read, so the key is empty. This comes
        // before the test of key_field, so a list at its end answers even when no field was named.
        if (at_end()) return rt::Value("");
        // key_field is null until the owner of the edit sets it. Stopping here with a named error
        // keeps the null constant from being called on the next line.
        if (!key_field) throw rt::Error::make(1, "ORDERKEYVAL", "no key field was given to read the list's rows by");
        return rt::send(OSERVER, dbf::msg::FIELDGET(), {rt::Value(key_field())});
    }
    rt::Value k = EMPTYTBTABLESLE::ORDERKEYVAL();
    // The cut applies to text keys of rows with a length: 5 for ESCH1CODESLE and 10 for
    // EUNITNAMESLE. A number or date key goes through unchanged.
    if (row_ && row_->key_length > 0 && k.is_string()) {
        std::string s = rt::string_or_empty(k);
        // Shortens but never lengthens: with key_length 10 a key of 14 characters keeps its first
        // 10, and one of 6 stays at 6. Without the size test, resize would fill the short key up
        // with zero bytes.
        if (s.size() > static_cast<size_t>(row_->key_length)) s.resize(static_cast<size_t>(row_->key_length));
        return rt::Value(s);
    }
    return k;
}

// The two region-division lookups keep their list's order: SETORDER
// answers 1 and changes nothing.
rt::Value CatalogueLookup::SETORDER(rt::Args a) {
    // The 1 agrees with the search number 1 of EDMREGDIVSLE and EDMRMSLE. A caller that sets an
    // order and later restores the answer therefore sees a consistent order, although the request
    // never reaches the base.
    if (row_ && (row_->flags & LookupRow::kDmField)) return rt::Value(1);
    return EMPTYTBTABLESLE::SETORDER(a);
}

namespace catalogue_rows {

// The registered class of each generic row, by position in kRows.
const rt::Class* g_classes[std::size(kRows)] = {};

}  // namespace catalogue_rows

// Registers one runtime class per generic row, all made by the C++ class CatalogueLookup and told
// apart by the row and class pointer that the factory hands to each object.
void register_catalogue_classes() {
    using namespace catalogue_rows;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const LookupRow* row = &kRows[i];
        // Rows with their own C++ class are left to that class. The test of g_classes makes a
        // second call harmless: a row already registered is passed over instead of being defined
        // twice.
        if (has_own_class(row->name) || g_classes[i]) continue;
        rt::ClassDef<CatalogueLookup> d(row->name, EMPTYTBTABLESLE::static_class());
        // The factory keeps the index and not the class pointer, because g_classes[i] is still
        // null at this point. It is read when an object is created, after build() has filled it
        // in; a null there would make rt_class() answer the base class.
        d.factory(
            [row, i](rt::Args) { return rt::Ref<rt::Object>(new CatalogueLookup(row, catalogue_rows::g_classes[i])); });
        // Declares SETORDER as a message of the class, so that a send by name also reaches the
        // override that keeps the order. The other generic classes need no entry of their own,
        // since their SETORDER just passes to the base.
        if (row->flags & LookupRow::kDmField)
            d.method("SETORDER", &CatalogueLookup::SETORDER);
        // From here on new objects of the row report this class from rt_class(), and the test at
        // the top of the loop skips the row.
        g_classes[i] = &d.build();
    }
}

}  // namespace ui
