#include "tables/second-edition-sales/returns.h"

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "platform/dbf/messages.h"
#include "platform/dbf/names.cls.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/familynames.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/status.h"
#include "tables/kit/times.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/names.msg.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/entrynumbers.h"
#include "tables/second-edition-stock/names.cls.h"
#include "util/context.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using rt::Value;

namespace C_CNHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"CNSERIES", &fsc::CHARACTER1, "Series"},
    {"CNSSR", &fsc::CHARACTER1, "Entry Series"},
    {"CNSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"CNDATE", &dbfsc::DATEFS, "Entry Date"},
    {"POSTAC", &fsc::LOGICALFS, "Posting in A/c"},
    {"ADJ", &fsc::LOGICALFS, "Adjusted in Invoice"},
    {"REFNO", &fsc::CHARACTER10, "Reference No."},
    {"REFDATE", &dbfsc::DATEFS, "Reference Date"},
    {"REPLDATE", &dbfsc::DATEFS, "Replacement Date"},
    {"STOCKIST", &fsc::CHARACTER7, "Stockist Code"},
    {"PHSSR", &fsc::CHARACTER1, "Purchase Inv. Series"},
    {"PHSEQNO", &fsc::NUMERIC6, "Purchase Entry No."},
    {"NETAMT", &fsc::NUMERIC12_2, "Net Amount"},
    {"OTHADJ", &fsc::NUMERIC8_2, "Other Adjustment"},
    {"URCD", &fsc::CHARACTER5, "User Code"},
    {"CDISCBASIS", &fsc::CHARACTER1, "Discount Basis"},
    {"PURRTINCTX", &fsc::LOGICALFS, "Rates Incl Tax"},
    {"REPLBALAMT", &fsc::NUMERIC10_2, "Repl. Diff. Amount"},
    {"CNEXPORTED", &fsc::LOGICALFS, "Exported Ombrel"},
    {"RTTIME", &fsc::CHARACTER5, "Invoice Time"},
    {"RTMODIFYDT", &dbfsc::DATEFS, "Modified Date"},
    {"RTMODIFYTM", &fsc::CHARACTER8, "Modified Time"},
};
constexpr core::TagDecl kTags[] = {
    {"CN_NO", "CNSERIES+CNSSR+PadL(CNSEQNO,6,'0')", "", core::kKeyBlock},
    {"CN_ST", "STOCKIST+DTOS(CNDATE)", "", core::kKeyBlock},
    {"CN_DT", "DTOS(CNDATE)+CNSSR+PadL(CNSEQNO,6,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_CNHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

const tables::EntryNumbers kNumbers{"SEQCNH.DBF",
                                    {::names::C_CNHDR::Fld::CNSEQNO(), ::names::C_CNHDR::Fld::PHSEQNO()},
                                    "Appending C_CNHDR Invoice No Please Wait ",
                                    "Updating C_CnHdr Invoice No Please Wait.... "};

}  // namespace C_CNHDR_decl

namespace C_RETHDR_decl {

// REPLBALAMT is stored as "REPLBALMAT", the column name files already carry.
constexpr core::FieldDecl kFields[] = {
    {"SRETSERIES", &fsc::CHARACTER1, "Series"},
    {"SRETSSR", &fsc::CHARACTER1, "Entry Series"},
    {"SRETSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"SRETDATE", &dbfsc::DATEFS, "Entry Date"},
    {"POSTAC", &fsc::LOGICALFS, "Posting in A/c"},
    {"ADJ", &fsc::LOGICALFS, "Adjusted in Invoice"},
    {"REFNO", &fsc::CHARACTER10, "Reference No."},
    {"REFDATE", &dbfsc::DATEFS, "Reference Date"},
    {"REPLDATE", &dbfsc::DATEFS, "Replacement Date"},
    {"CUCD", &fsc::CHARACTER7, "Customer Code"},
    {"SISSR", &fsc::CHARACTER1, "Wh.Sale Inv. Series"},
    {"SISEQNO", &fsc::NUMERIC6, "Wh.Sale Entry No."},
    {"NETAMT", &fsc::NUMERIC10_2, "Net Amount"},
    {"OTHADJ", &fsc::NUMERIC8_2, "Other Adjustment"},
    {"RCNO", &fsc::NUMERIC6, "Receipt No."},
    {"URCD", &fsc::CHARACTER5, "User Code"},
    {"CDISCBASIS", &fsc::CHARACTER1, "Discount Basis"},
    {"PURRTINCTX", &fsc::LOGICALFS, "Rates Incl Tax"},
    {"REPLBALAMT", "REPLBALMAT", &fsc::NUMERIC10_2, "Repl. Diff. Amount"},
    {"RTTIME", &fsc::CHARACTER5, "Invoice Time"},
    {"RTMODIFYDT", &dbfsc::DATEFS, "Modified Date"},
    {"RTMODIFYTM", &fsc::CHARACTER8, "Modified Time"},
};
constexpr core::TagDecl kTags[] = {
    {"RET_NO", "SRETSERIES+SRETSSR+PadL(SRETSEQNO,6,'0')", "", core::kKeyBlock},
    {"RET_CU", "CUCD+DTOS(SRETDATE)", "", core::kKeyBlock},
    {"RET_DT", "DTOS(SRETDATE)+SRETSSR+PadL(SRETSEQNO,6,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_RETHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

const tables::EntryNumbers kNumbers{
    "SEQRTH.DBF",
    {::names::C_RETHDR::Fld::SRETSEQNO(), ::names::C_RETHDR::Fld::SISEQNO(), ::names::C_RETHDR::Fld::RCNO()},
    "Appending C_RETHDR Invoice No Please Wait ",
    "Updating C_RETHDR Invoice No Please Wait.... "};

}  // namespace C_RETHDR_decl

namespace C_CNDTL_decl {

constexpr core::FieldDecl kFields[] = {
    {"CNSERIES", &fsc::CHARACTER1, "Series"},
    {"CDSSR", &fsc::CHARACTER1, "Entry Series"},
    {"CDSEQNO", &fsc::NUMERIC6, "Entry No."},
    {"CDISEQNO", &fsc::CHARACTER2, "Sequence No."},
    {"CDDATE", &dbfsc::DATEFS, "Entry Date"},
    {"TYPE", &fsc::CHARACTER1, "Category"},
    {"BASEQTY", &fsc::NUMERIC7_2, "Quantity"},
    {"LOWUNIT", &fsc::NUMERIC4, "Strip Size"},
    {"FREEQTY", &fsc::NUMERIC7_2, "Scheme Free Qty."},
    {"AMOUNT", &fsc::NUMERIC10_2, "Amount"},
    {"LESSBY", &fsc::RATEFS, "Less By"},
    {"POSTAC", &fsc::CHARACTER7, "Posting A/c"},
    {"TAXAC", &fsc::CHARACTER7, "Tax A/c"},
    {"MRP", &fsc::RATEFS, "MRP"},
    {"TPR", &fsc::NUMERIC7_2, "TPR"},
    {"REMARKS", &fsc::CHARACTER50, "Remark"},
    {"CDRTTYPE", &fsc::CHARACTER1, "Rate Type"},
    {"CDINVSTSR", &fsc::CHARACTER1, "Transaction Type"},
    {"CDINVSSR", &fsc::CHARACTER1, "Invoice Series"},
    {"CDINVNO", &fsc::NUMERIC6, "Invoice No."},
    {"CDPARTYCD", &fsc::CHARACTER7, "Party Code"},
};
constexpr core::TagDecl kTags[] = {
    {"CD_NO", "CNSERIES+CDSSR+PadL(CDSEQNO,6,'0')+CDISEQNO", "", core::kKeyBlock},
    {"CD_SINO", "CDINVSTSR+CDINVSSR+PadL(CDINVNO,6,'0')", "", core::kKeyBlock},
    {"CD_ST", "CDPARTYCD+CNSERIES+CDSSR+Padl(CDSEQNO,6,'0')", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_CNDTL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

const tables::EntryNumbers kNumbers{"SEQCND.DBF",
                                    {::names::C_CNDTL::Fld::CDSEQNO(), ::names::C_CNDTL::Fld::CDINVNO()},
                                    "Appending C_CNDTL Invoice No Please Wait ",
                                    "Updating C_CNDTL Invoice No Please Wait.... ",
                                    true};

}  // namespace C_CNDTL_decl

namespace C_SRHDR_decl {

constexpr core::FieldDecl kFields[] = {
    {"SRSERIES", &fsc::CHARACTER1, "Series"},
    {"SRSSR", &fsc::CHARACTER1, "Entry Series"},
    {"SRNO", &fsc::NUMERIC6, "Entry No."},
    {"SRDATE", &dbfsc::DATEFS, "Entry Date"},
    {"PATIENT", &fsc::CHARACTER40, "Patient Code/Name"},
    {"DTCD", &fsc::CHARACTER7, "Doctor Code"},
    {"DTNAME", &fsc::CHARACTER25, "Doctor Name"},
    {"NETAMT", &fsc::NUMERIC10_2, "Net Amount"},
    {"POSTFLAG", &fsc::CHARACTER1, "Posting in A/c"},
    {"SHSSR", &fsc::CHARACTER1, "Invoice Series"},
    {"SHINVNO", &fsc::NUMERIC6, "Invoice No."},
    {"OTHADJ", &fsc::NUMERIC9_2, "Other Adjustment"},
    {"CASHRECD", &fsc::NUMERIC10_2, "Cash Received"},
    {"DISCPR", &fsc::NUMERIC5_2, "Discount Percentage"},
    {"DISCOUNT", &fsc::NUMERIC10_2, "Discount"},
    {"RNDDIFF", &fsc::NUMERIC5_2, "Round Off"},
    {"RCNO", &fsc::NUMERIC6, "Receipt No."},
    {"REFNO", &fsc::CHARACTER10, "Reference No."},
    {"REFDATE", &dbfsc::DATEFS, "Reference Date"},
    {"RATEFLAG", &fsc::CHARACTER1, "Value On"},
    {"ADDPER", &fsc::NUMERIC5_2, "Add Percentage"},
    {"URCD", &fsc::CHARACTER5, "User Code"},
    {"SPCD", &fsc::CHARACTER5, "Sales Person Code"},
    {"SRTIME", &fsc::CHARACTER5, "return Time"},
    {"SRMODIFYDT", &dbfsc::DATEFS, "Modified Date"},
    {"SRMODIFYTM", &fsc::CHARACTER8, "Modified Time"},
};
constexpr core::TagDecl kTags[] = {
    {"SR_NO", "SRSERIES+SRSSR+PadL(SRNO,6,'0')", "", core::kKeyBlock},
    {"SR_PD", "PATIENT+DTOS(SRDATE)", "", core::kKeyBlock},
    {"SR_DT", "DTOS(SRDATE)+SRSSR+PadL(SRNO,6,'0')", "", core::kKeyBlock},
    {"SR_DD", "DTCD+DTOS(SRDATE)", "", core::kKeyBlock},
    {"SR_SP", "SPCD+DTOS(SRDATE)", "", core::kKeyBlock},
};
constexpr core::IndexDecl kIndexes[] = {{"C_SRHDR.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};

const tables::EntryNumbers kNumbers{
    "SEQSRH.DBF",
    {::names::C_SRHDR::Fld::SRNO(), ::names::C_SRHDR::Fld::SHINVNO(), ::names::C_SRHDR::Fld::RCNO()},
    "Appending C_SRHDR Invoice No Please Wait ",
    "Updating C_SRHDR Invoice No Please Wait.... "};

}  // namespace C_SRHDR_decl

namespace qx_returns {

// The discount basis "%" of every header of the table and of its stock
// lines that have none, walking each document's lines in the ledger.
void stock_discount_basis(DBFSERVER& headers, rt::Symbol series, rt::Symbol entry_series, rt::Symbol number) {
    rt::Ref<DBFSERVER> stock = tables::checked_table(names::tables_second_edition_stock::cls::C_STOCK(), false);
    if (stock && stock->used() && stock->SETORDER(names::C_STOCK::Tag::St_no(), Value())) {
        stock->SUSPENDNOTIFICATION({});
        tables::each_record_natural(headers, [&] {
            headers.put(names::RETURNHDRSERVER::Fld::CDISCBASIS(), Value("%"));
            const std::string sr = rt::string_or_empty(headers.get(series)),
                              ssr = rt::string_or_empty(headers.get(entry_series));
            const double no = tables::num(headers.get(number));
            stock->seek(Value(sr + ssr + tables::six_digits(headers.get(number))), true);
            while (!stock->eof() && rt::string_or_empty(stock->get(names::C_STOCK::Fld::STSR())) == sr &&
                   rt::string_or_empty(stock->get(names::C_STOCK::Fld::STSEQSR())) == ssr &&
                   tables::num(stock->get(names::C_STOCK::Fld::STSEQNO())) == no) {
                if (stock->get(names::C_STOCK::Fld::CDISCBASIS()).is_empty() && stock->RECLOCK(Value())) {
                    stock->put(names::C_STOCK::Fld::CDISCBASIS(), Value("%"));
                    stock->put(names::C_STOCK::Fld::NDISCBASIS(), Value(0));
                    stock->COMMITANDUNLOCK();
                }
                stock->skip(1);
            }
        });
    }
    tables::close_table(stock);
}

// The entry time, modify date and modify time of a return header, where new.
void time_stamps(DBFSERVER& t, const Value& old, rt::Symbol date_field) {
    const Value now(tables::time_hhmm());
    tables::fill_new_field(t, old, ::names::C_CNHDR::Fld::RTTIME(), "Updating invoice time Please Wait....",
                           [&] { t.put(names::RETURNHDRSERVER::Fld::RTTIME(), now); });
    tables::fill_new_field(t, old, ::names::C_CNHDR::Fld::RTMODIFYDT(), "Updating invoice modify date Please Wait....",
                           [&] { t.put(names::RETURNHDRSERVER::Fld::RTMODIFYDT(), t.get(date_field)); });
    tables::fill_new_field(
        t, old, ::names::C_CNHDR::Fld::RTMODIFYTM(), "Updating Cmhdr modify time Please Wait....", [&] {
            t.put(names::RETURNHDRSERVER::Fld::RTMODIFYTM(),
                  Value(rt::alltrim(rt::string_or_empty(t.get(names::RETURNHDRSERVER::Fld::RTTIME()))) + ":00"));
        });
}

}  // namespace qx_returns

Value C_CNHDR::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_sales::cls::C_CNHDR(), C_CNHDR_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_CNHDR::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    if (tables::open_self_ordered(*this, false)) {
        if (!tables::had_field(old, ::names::C_CNHDR::Fld::CNSSR()))
            tables::fill_empty(*this, ::names::C_CNHDR::Fld::CNSSR(), Value("A"));
        if (!tables::had_field(old, ::names::C_CNHDR::Fld::PHSSR()))
            tables::fill_empty(*this, ::names::C_CNHDR::Fld::PHSSR(), Value("A"),
                               [this] { return !get(::names::C_CNHDR::Fld::PHSEQNO()).is_empty(); });
        if (!tables::had_field(old, ::names::C_CNHDR::Fld::URCD()))
            tables::fill_empty(*this, ::names::C_CNHDR::Fld::URCD(), Value("ADMIN"));
        if (!tables::had_field(old, ::names::C_CNHDR::Fld::CDISCBASIS()))
            qx_returns::stock_discount_basis(*this, ::names::C_CNHDR::Fld::CNSERIES(), ::names::C_CNHDR::Fld::CNSSR(),
                                             ::names::C_CNHDR::Fld::CNSEQNO());
        CLOSE();
    }
    if (!tables::had_field(old, ::names::C_CNHDR::Fld::PURRTINCTX())) {
        tables::status_message("Updating Local Tax from Last Batch", 1);
        rt::try_send(GOMAINWINDOW, names::tables_second_edition_sales::msg::UPDPDLTFROMLASTBH());
    }
    tables::restore_entry_numbers(*this, C_CNHDR_decl::kNumbers, old);
    qx_returns::time_stamps(*this, old, ::names::C_CNHDR::Fld::CNDATE());
    return Value(true);
}

Value C_RETHDR::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_sales::cls::C_RETHDR(), C_RETHDR_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_RETHDR::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    if (tables::open_self_ordered(*this, false)) {
        tables::fill_empty(*this, ::names::C_RETHDR::Fld::URCD(), Value("ADMIN"));
        if (!tables::had_field(old, ::names::C_CNHDR::Fld::CDISCBASIS()))
            qx_returns::stock_discount_basis(*this, ::names::C_RETHDR::Fld::SRETSERIES(),
                                             ::names::C_RETHDR::Fld::SRETSSR(), ::names::C_RETHDR::Fld::SRETSEQNO());
        CLOSE();
    }
    tables::restore_entry_numbers(*this, C_RETHDR_decl::kNumbers, old);
    qx_returns::time_stamps(*this, old, ::names::C_RETHDR::Fld::SRETDATE());
    return Value(true);
}

Value RETHDR_CUMST::PREINIT(rt::Args a) {
    CNAME = Value("C_RETHDR.DBF");
    return C_RETHDR::PREINIT(a);
}

Value C_CNDTL::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_sales::cls::C_CNDTL(), C_CNDTL_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_CNDTL::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    if (!tables::had_field(old, ::names::C_CNDTL::Fld::CDPARTYCD())) {
        rt::Ref<DBFSERVER> stock = tables::checked_table(names::tables_second_edition_stock::cls::C_STOCK(), false);
        rt::Ref<DBFSERVER> headers = tables::checked_table(names::tables_second_edition_sales::cls::C_CNHDR(), false);
        bool ledger = stock && stock->used() && stock->SETORDER(names::C_STOCK::Tag::St_no(), Value());
        if (headers && headers->used() && tables::open_self_ordered(*this, false) &&
            SETORDER(::names::C_CNDTL::Tag::CD_NO(), Value())) {
            headers->lib_setorder(Value(0));
            // Each header in record order; a lock that is refused leaves that record as it was.
            auto locked = [](DBFSERVER& t, const std::function<void()>& change) {
                if (!t.RECLOCK(Value())) return;
                change();
                t.COMMITANDUNLOCK();
            };
            for (headers->go_top(); !headers->eof(); headers->skip(1)) {
                const Value stockist = headers->get(::names::C_CNHDR::Fld::STOCKIST()),
                            inv_ssr = headers->get(::names::C_CNHDR::Fld::PHSSR()),
                            inv_no = headers->get(::names::C_CNHDR::Fld::PHSEQNO());
                const std::string sr = rt::string_or_empty(headers->get(::names::C_CNHDR::Fld::CNSERIES())),
                                  ssr = rt::string_or_empty(headers->get(::names::C_CNHDR::Fld::CNSSR()));
                const Value no = headers->get(::names::C_CNHDR::Fld::CNSEQNO());
                const bool replacement = sr == "M" || sr == "m", renumber = sr == "m";
                if (replacement)
                    locked(*headers, [&] {
                        headers->put(::names::C_CNHDR::Fld::REPLBALAMT(),
                                     headers->get(::names::C_CNHDR::Fld::NETAMT()));
                        headers->put(::names::C_CNHDR::Fld::NETAMT(), Value(0));
                    });
                const Value key(sr + ssr + tables::six_digits(no));
                seek(key, false);
                while (!eof() && rt::string_or_empty(get(::names::C_CNDTL::Fld::CNSERIES())) == sr &&
                       rt::string_or_empty(get(::names::C_CNDTL::Fld::CDSSR())) == ssr &&
                       tables::six_digits(get(::names::C_CNDTL::Fld::CDSEQNO())) == tables::six_digits(no)) {
                    bool line_found =
                        ledger &&
                        stock->seek(Value(sr + ssr + tables::six_digits(get(::names::C_CNDTL::Fld::CDSEQNO())) +
                                          rt::string_or_empty(get(::names::C_CNDTL::Fld::CDISEQNO()))),
                                    false);
                    locked(*this, [&] {
                        put(::names::C_CNDTL::Fld::CDPARTYCD(), stockist);
                        if (tables::num(inv_no) > 0) put(::names::C_CNDTL::Fld::CDINVSTSR(), Value("P"));
                        put(::names::C_CNDTL::Fld::CDINVSSR(), inv_ssr);
                        put(::names::C_CNDTL::Fld::CDINVNO(), inv_no);
                        put(::names::C_CNDTL::Fld::CDRTTYPE(), Value(replacement ? "M" : "C"));
                        put(::names::C_CNDTL::Fld::TYPE(),
                            line_found ? stock->get(names::C_STOCK::Fld::STISEQSR()) : Value(" "));
                    });
                    const std::string type = rt::string_or_empty(get(::names::C_CNDTL::Fld::TYPE()));
                    if (type != "M" && type != "T" && headers->get(::names::C_CNHDR::Fld::REPLDATE()).is_empty())
                        locked(*headers, [&] {
                            headers->put(::names::C_CNHDR::Fld::REPLDATE(),
                                         headers->get(::names::C_CNHDR::Fld::CNDATE()));
                        });
                    if (!renumber) {
                        skip(1);
                        continue;
                    }
                    // The note moves under series "t" with its purchase invoice's series and number.
                    if (line_found)
                        locked(*stock, [&] {
                            stock->put(names::C_STOCK::Fld::STSR(), Value("t"));
                            stock->put(names::C_STOCK::Fld::STSEQSR(), inv_ssr);
                            stock->put(names::C_STOCK::Fld::STSEQNO(), inv_no);
                        });
                    bool moved = false;
                    locked(*this, [&] {
                        put(::names::C_CNDTL::Fld::CNSERIES(), Value("t"));
                        put(::names::C_CNDTL::Fld::CDSSR(), inv_ssr);
                        put(::names::C_CNDTL::Fld::CDSEQNO(), inv_no);
                        moved = true;
                    });
                    if (!moved) break;  // a line that stays would be found again without end
                    seek(key, false);
                }
                if (renumber)
                    locked(*headers, [&] {
                        headers->put(::names::C_CNHDR::Fld::CNSERIES(), Value("t"));
                        headers->put(::names::C_CNHDR::Fld::CNSSR(), inv_ssr);
                        headers->put(::names::C_CNHDR::Fld::CNSEQNO(), inv_no);
                    });
                if (sr == "M" &&
                    (headers->get(::names::C_CNHDR::Fld::REPLDATE()).is_empty() || tables::num(inv_no) > 0))
                    locked(*headers, [&] { headers->put(::names::C_CNHDR::Fld::ADJ(), Value(true)); });
            }
            CLOSE();
        }
        tables::close_table(headers);
        tables::close_table(stock);
    }
    tables::restore_entry_numbers(*this, C_CNDTL_decl::kNumbers, old);
    return Value(true);
}

std::string C_SRHDR::SRINVNO() {
    return rt::string_or_empty(get(::names::C_SRHDR::Fld::SRSSR())) +
           tables::six_digits(get(::names::C_SRHDR::Fld::SRNO()));
}

Value C_SRHDR::PRECHANGE(rt::Args a) {
    tables::save_entry_numbers(names::tables_second_edition_sales::cls::C_SRHDR(), C_SRHDR_decl::kNumbers, a[0]);
    return Value(true);
}

Value C_SRHDR::POSTCHANGE(rt::Args a) {
    const Value& old = a[0];
    tables::restore_entry_numbers(*this, C_SRHDR_decl::kNumbers, old);
    tables::fill_new_field(*this, old, ::names::C_SRHDR::Fld::SRMODIFYDT(),
                           "Updating invoice modify date Please Wait....",
                           [this] { put(::names::C_SRHDR::Fld::SRMODIFYDT(), get(::names::C_SRHDR::Fld::SRDATE())); });
    const Value now(tables::time_hhmmss());
    tables::fill_new_field(*this, old, ::names::C_SRHDR::Fld::SRMODIFYTM(),
                           "Updating Cmhdr modify time Please Wait....",
                           [&] { put(::names::C_SRHDR::Fld::SRMODIFYTM(), now); });
    return Value(true);
}

Value SRHDR_PAT::PREINIT(rt::Args a) {
    CNAME = Value("C_SRHDR.DBF");
    return C_SRHDR::PREINIT(a);
}

namespace qx_returns {

template <class T>
void return_family(rt::ClassDef<T>& def, const rt::Symbol& series, const rt::Symbol& ssr, const rt::Symbol& no,
                   const rt::Symbol& date, const rt::Symbol& party, const rt::Symbol& inv_ssr,
                   const rt::Symbol& inv_no) {
    tables::family_name(def, T::Msg::RETSERIES(), series);
    tables::family_name(def, T::Msg::RETSSR(), ssr);
    tables::family_name(def, T::Msg::RETSEQNO(), no, tables::Family::kStoredNumber);
    tables::family_name(def, T::Msg::RETDATE(), date);
    tables::family_name(def, T::Msg::PARTYCD(), party);
    tables::family_name(def, T::Msg::INVSSR(), inv_ssr);
    tables::family_name(def, T::Msg::INVSEQNO(), inv_no, tables::Family::kStoredNumber);
}

}  // namespace qx_returns

const rt::Class& RETURNHDRSERVER::static_class() {
    static const rt::Class& c = rt::ClassDef<RETURNHDRSERVER>("RETURNHDRSERVER", DBFSERVER::static_class())
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& C_CNHDR::static_class() {
    using T = C_CNHDR;
    static const rt::Class& c = []() -> const rt::Class& {
        auto def = core::table_class<T>("C_CNHDR", RETURNHDRSERVER::static_class(), C_CNHDR_decl::kTable);
        qx_returns::return_family(def, ::names::C_CNDTL::Fld::CNSERIES(), ::names::C_CNHDR::Fld::CNSSR(),
                                  ::names::C_CNHDR::Fld::CNSEQNO(), ::names::C_CNHDR::Fld::CNDATE(),
                                  ::names::C_CNHDR::Fld::STOCKIST(), ::names::C_CNHDR::Fld::PHSSR(),
                                  ::names::C_CNHDR::Fld::PHSEQNO());
        return def.declared().build();
    }();
    return c;
}

const rt::Class& C_RETHDR::static_class() {
    using T = C_RETHDR;
    static const rt::Class& c = []() -> const rt::Class& {
        auto def = core::table_class<T>("C_RETHDR", RETURNHDRSERVER::static_class(), C_RETHDR_decl::kTable);
        qx_returns::return_family(def, ::names::C_RETHDR::Fld::SRETSERIES(), ::names::C_RETHDR::Fld::SRETSSR(),
                                  ::names::C_RETHDR::Fld::SRETSEQNO(), ::names::C_RETHDR::Fld::SRETDATE(),
                                  ::names::C_RETHDR::Fld::CUCD(), ::names::C_RETHDR::Fld::SISSR(),
                                  ::names::C_RETHDR::Fld::SISEQNO());
        return def.declared().build();
    }();
    return c;
}

const rt::Class& RETHDR_CUMST::static_class() {
    using T = RETHDR_CUMST;
    static const rt::Class& c = rt::ClassDef<T>("RETHDR_CUMST", C_RETHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& C_CNDTL::static_class() {
    using T = C_CNDTL;
    static const rt::Class& c = []() -> const rt::Class& {
        auto def = core::table_class<T>("C_CNDTL", DBFSERVER::static_class(), C_CNDTL_decl::kTable);
        tables::family_name(def, ::names::C_CNDTL::Msg::RETSERIES(), ::names::C_CNDTL::Fld::CNSERIES());
        tables::family_name(def, ::names::C_CNDTL::Msg::RETSSR(), ::names::C_CNDTL::Fld::CDSSR());
        tables::family_name(def, ::names::C_CNDTL::Msg::RETSEQNO(), ::names::C_CNDTL::Fld::CDSEQNO(),
                            tables::Family::kStoredNumber);
        tables::family_name(def, ::names::C_CNDTL::Msg::RETISEQNO(), ::names::C_CNDTL::Fld::CDISEQNO());
        tables::family_name(def, ::names::C_CNDTL::Msg::RETDATE(), ::names::C_CNDTL::Fld::CDDATE());
        return def.method("CDINVNODIRECT", &T::cdinvnodirect_call)
            .declared()
            .method("ISPENDING", &T::ispending_call)
            .build();
    }();
    return c;
}

const rt::Class& C_SRHDR::static_class() {
    using T = C_SRHDR;
    static const rt::Class& c = core::table_class<T>("C_SRHDR", DBFSERVER::static_class(), C_SRHDR_decl::kTable)
                                    .declared()
                                    .method("PATIENTNAME", &T::patient_name_call)
                                    .build();
    return c;
}

const rt::Class& SRHDR_PAT::static_class() {
    using T = SRHDR_PAT;
    static const rt::Class& c = rt::ClassDef<T>("SRHDR_PAT", C_SRHDR::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
