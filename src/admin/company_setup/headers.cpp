// The repair of second-edition sales lines whose invoice header is missing.
#include <set>

#include "accounts/names.cls.h"
#include "accounts/salesposting.names.h"
#include "admin/company_setup/converters.h"
#include "admin/company_setup/setupkit.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "core/tabletools.h"
#include "core/walk.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/settings.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/sihdr.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "util/context.h"
#include "util/ui.h"

using rt::Value;

namespace company_setup {

std::string MYTIME(const std::string& time) {
    const std::string t = rt::alltrim(time);
    auto ends = [&t](const char* s) { return t.size() >= 2 && t.compare(t.size() - 2, 2, s) == 0; };
    const std::string first = t.substr(0, 2);
    if ((ends("PM") && first != "12") || (ends("AM") && first == "12")) {
        const int hour = (std::atoi(first.c_str()) + 12) % 24;
        return rt::padl(std::to_string(hour), 2) + ":" + (time.size() > 3 ? time.substr(3) : std::string());
    }
    return time;
}

bool CREATEHEADERFILES() {
    constexpr const char* kMissing = "MISSING HEAD";
    const Value user = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CUSERCODE());
    // The placeholder patient, found by name or made with its account.
    Value patient_code;
    {
        rt::Ref<DBFSERVER> patients =
            open_table(names::tables_qx_masters::cls::C_PATMST(), names::C_PATMST::Tag::PT_NM());
        rt::Ref<DBFSERVER> accounts = open_table(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_NM());
        if (patients && patients->seek(Value(rt::padr(kMissing, 40)), false)) {
            patient_code = patients->get(names::C_PATMST::Fld::PTCD());
        } else if (patients) {
            if (accounts && !accounts->seek(Value(rt::padr(kMissing, 40)), false) && accounts->APPEND(Value())) {
                accounts->put(names::ACCOUNT::Fld::ACISNO(), Value("MISHEAD"));
                accounts->put(names::ACCOUNT::Fld::ACNAME(), Value(kMissing));
                accounts->put(names::ACCOUNT::Fld::ACSCISNO(),
                              Value(tables::sys_int(names::SYSCONSTCLASS::Msg::PAT_SCH(), 0)));
                accounts->COMMITANDUNLOCK();
            }
            patient_code = rt::send(*patients, names::C_PATMST::Msg::NEWPTCD());
            if (patients->APPEND(Value())) {
                patients->put(names::C_PATMST::Fld::PTCD(), patient_code);
                patients->put(names::C_PATMST::Fld::PTNAME(), Value(kMissing));
                patients->put(names::C_PATMST::Fld::ACISNO(), Value("MISHEAD"));
                patients->put(names::C_PATMST::Fld::RATEFLAG(), Value("S"));
                patients->put(names::C_PATMST::Fld::PTSTATUS(), Value("A"));
                patients->put(names::C_PATMST::Fld::CASHCR(), Value("C"));
                patients->COMMITANDUNLOCK();
            }
        }
        if (patients) patients->CLOSE();
        if (accounts) accounts->CLOSE();
    }
    struct Invoice {
        Value date, series, number;
    };
    std::vector<Invoice> rebuilt;
    std::string short_of;  // the stock ledger read in part: what the user is told in place of "Completed"
    rt::Ref<DBFSERVER> stock =
        open_table(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no());
    if (stock) {
        status("Generating Sales Invoice Please Wait ");
        rt::Ref<DBFSERVER> headers =
            open_table(names::tables_second_edition_sales::cls::C_SIHDR(), names::C_SIHDR::Tag::SH_NO());
        if (headers) {
            std::set<std::string> done;
            stock->seek(Value("S"), true);
            // A move that fails ends the walk: the invoices read get their
            // headers, and the end says where it stopped.
            core::Walk w(*stock, false);
            for (; w.on() && rt::string_or_empty(stock->get(names::C_STOCK::Fld::STSR())) == "S"; w.next()) {
                const std::string key = rt::string_or_empty(stock->get(names::C_STOCK::Fld::STSEQSR())) +
                                        tables::six_digits(stock->get(names::C_STOCK::Fld::STSEQNO()));
                // A header is made for an invoice's first line; an invoice
                // whose header could not be written is posted once.
                if (done.count(key) || headers->seek(Value(key), false)) continue;
                done.insert(key);
                if (headers->APPEND(Value())) {
                    headers->put(names::C_SIHDR::Fld::SHSSR(), stock->get(names::C_STOCK::Fld::STSEQSR()));
                    headers->put(names::C_SIHDR::Fld::SHINVNO(), stock->get(names::C_STOCK::Fld::STSEQNO()));
                    headers->put(names::C_SIHDR::Fld::SHDATE(), stock->get(names::C_STOCK::Fld::STDATE()));
                    headers->put(names::C_SIHDR::Fld::RATEFLAG(), Value("S"));
                    headers->put(names::C_SIHDR::Fld::DTCD(), Value("ZZZZZZZ"));
                    headers->put(names::C_SIHDR::Fld::URCD(), user);
                    headers->put(names::C_SIHDR::Fld::PATIENT(), patient_code);
                    headers->put(names::C_SIHDR::Fld::SHTIME(), Value(MYTIME(rt::time_of_day()).substr(0, 5)));
                    headers->COMMITANDUNLOCK();
                }
                rebuilt.push_back({stock->get(names::C_STOCK::Fld::STDATE()),
                                   stock->get(names::C_STOCK::Fld::STSEQSR()),
                                   stock->get(names::C_STOCK::Fld::STSEQNO())});
            }
            if (w.failed())
                short_of = core::unfit_index_text(*stock) + ". It could not be read past record " +
                           std::to_string(w.stopped_at()) + ": the invoices after it have no header made.";
            headers->CLOSE();
        }
        for (const Invoice& inv : rebuilt) {
            status("Posting of Sales Invoice No" + rt::alltrim(rt::string_or_empty(inv.series)) +
                   tables::number_text(inv.number) + " Please Wait ");
            if (rt::Ref<rt::Object> posting = rt::try_create(names::accounts::cls::SHPOSTING()))
                rt::send(*posting, names::SHPOSTING::Msg::START(),
                         {GOMAINWINDOW, inv.date, inv.date, Value(false), Value("S"), inv.series, inv.number});
        }
        stock->CLOSE();
        status("");
    }
    if (!short_of.empty()) {
        util::ui().error_box(GOMAINWINDOW, short_of);
        return true;
    }
    util::ui().info_box(GOMAINWINDOW, "Information", "Completed");
    return true;
}

}  // namespace company_setup
