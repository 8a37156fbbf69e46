#include "reports/tbwinreport.h"

#include "reports/reportdef.h"

#include <set>

#include "core/ui.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/settings.h"
#include "trade/vatwork.h"
#include "util/context.h"
#include "util/params.h"

using rt::Value;

namespace tbwinreport_cpp {

constexpr const char* kSavedChoice = "VatFrmSR.REP";

// One document kind of the VAT work data: its question, picker and
// defaults.
struct Kind {
    const char* filter;
    const char* caption;
    char letter;
    const char* default_text;
    std::vector<const char*> default_list;
};

const Kind kKinds[] = {
    {"rS", "Select Sales Series", 'S', "rSA/1CA/", {"rSA"}},
    {"rP", "Select Purchase Series", 'P', "rPA/", {"rPA"}},
    {"rR", "Select S.Return Series", 'R', "1oA/rRA/", {"1oA", "rRA"}},
    {"rT", "Select P.Return Series", 'T', "rTA/", {"rTA"}},
};

// The x of the series pickers: the right edge of the parameter window.
int right_edge(const Value& window) {
    if (!window.is_object() || !rt::is_access(*window.object_value(), gui::msg::SIZE())) return 0;
    return gui::to_size(rt::access(window, gui::msg::SIZE())).width;
}

}  // namespace tbwinreport_cpp

using namespace tbwinreport_cpp;

bool TBWINREPORT::TRNDATATOVATHDR(rt::Args a) {
    const Value build = a[8].is_nil() ? Value(true) : a[8];
    if (tables::sys_text("PACKAGE"_sym) == "QX")
        return rt::is_true(QXTRNDATATOVATHDR({a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], Value(true), build}));
    // The first edition's own rebuild is reached by name; where this program
    // does not carry it, it says so and builds nothing.
    if (!rt::is_method(*this, "KNTRNDATATOVATHDR"_sym)) {
        util::error_box("The VAT data rebuild (KNTRNDATATOVATHDR) is not available in this version");
        return false;
    }
    return rt::is_true(
        rt::send(*this, "KNTRNDATATOVATHDR"_sym, {a[0], a[1], a[2], a[3], a[4], a[5], a[6], Value(true), build}));
}

bool TBWINREPORT::QXTRNDATATOVATHDR(rt::Args a) {
    const bool second_switch = a[6].is_nil() || rt::is_true(a[6]);
    const bool defaults = rt::is_true(a[7]);
    const bool build = a[9].is_nil() || rt::is_true(a[9]);
    const bool ask[] = {rt::is_true(a[2]), rt::is_true(a[3]), rt::is_true(a[4]) && second_switch, rt::is_true(a[5])};

    Value saved[5];
    RESTPARAMSREP(Value(kSavedChoice), {&saved[0], &saved[1], &saved[2], &saved[3], &saved[4]});
    std::string texts[4];
    rt::Array lists[4];
    for (int k = 0; k < 4; ++k) {
        const Kind& kind = kKinds[k];
        texts[k] = rt::string_or_empty(saved[k]);
        if (defaults) {
            texts[k] = kind.default_text;
            for (const char* code : kind.default_list) lists[k].add(Value(code));
            TRNVATSERIES += kind.default_text;
            continue;
        }
        if (!ask[k]) continue;
        trade::VoucherSeriesPicker picker;
        picker.position = gui::make_point({right_edge(rt::access(*this, "PARAMWINDOW"_sym)), 0});
        picker.owner = rt::access(*this, "PARAMWINDOW"_sym);
        picker.filter = Value("");
        picker.mode = "B";
        picker.kind = kind.filter;
        picker.caption = kind.caption;
        rt::Array rows;
        // A cancelled picker leaves the saved choice, which is used.
        GETVTSERIES(texts[k], rows, picker);
        for (size_t i = 0; i + 4 <= texts[k].size(); i += 4) {
            const std::string code = texts[k].substr(i, 3);
            if (code[1] != kind.letter) continue;
            lists[k].add(Value(code));
            TRNVATSERIES += code + "/";
        }
    }

    if (build) {
        // Every table the builders read must be there before the period is
        // cleared, so that a failed build leaves the earlier work file.
        for (int k = 0; k < 4; ++k) {
            if (lists[k].empty()) continue;
            const std::vector<std::string> missing = trade::vat_sources_missing(kKinds[k].letter);
            if (!missing.empty()) {
                core::ui().error_box(GOMAINWINDOW, trade::vat_source_message(missing.front()));
                return false;
            }
        }
        if (!CREATEVATHDRFILE(a[0], a[1])) {
            core::ui().error_box(GOMAINWINDOW, "Report file is being generated at other node, can't continue");
            return false;
        }
        bool (*const builders[])(rt::Args) = {UPDVATDATAFROMSI, UPDVATDATAFROMPI, UPDVATDATAFROMSR, UPDVATDATAFROMPRWR};
        const bool purchase[] = {false, true, false, true};
        for (int k = 0; k < 4; ++k) {
            if (lists[k].empty()) continue;
            builders[k]({a[0], a[1], Value(lists[k]), Value(10), Value(true), Value(purchase[k]), Value(true)});
        }
    }
    SAVEPARAMSREP(Value(kSavedChoice),
                  {Value(texts[0]), Value(texts[1]), Value(texts[2]), Value(texts[3]), Value(TRNVATSERIES)});
    return true;
}

const rt::Class& TBWINREPORT::static_class() {
    using T = TBWINREPORT;
    static const rt::Class& c = [] () -> const rt::Class& {
        reports_engine::ReportDef d("TBWINREPORT");
        d.creatable();
    d.ivar("OOWNER", &T::OOWNER);
    d.ivar("OORIGIN", &T::OORIGIN);
    d.ivar("PTRHANDLE", &T::PTRHANDLE);
    d.ivar("CTEXT", &T::CTEXT);
    d.ivar("COMPANY", &T::COMPANY);
    d.ivar("COADDRESS", &T::COADDRESS);
    d.ivar("CURRENTDATE", &T::CURRENTDATE);
    d.ivar("PRINTOPT", &T::PRINTOPT);
    d.ivar("LSHOWPRINTMENU", &T::LSHOWPRINTMENU);
    d.ivar("OUTPUTFILE", &T::OUTPUTFILE);
    d.ivar("LINECOUNT", &T::LINECOUNT);
    d.ivar("PAGECOUNT", &T::PAGECOUNT);
    d.ivar("HEADLINE", &T::HEADLINE);
    d.ivar("FOOTLINE", &T::FOOTLINE);
    d.ivar("REPORTFOOTER", &T::REPORTFOOTER);
    d.ivar("PAGEWIDTH", &T::PAGEWIDTH);
    d.ivar("PAGELENGTH", &T::PAGELENGTH);
    d.ivar("REPONAME", &T::REPONAME);
    d.ivar("CONTINUED", &T::CONTINUED);
    d.ivar("FIRSTTIME", &T::FIRSTTIME);
    d.ivar("LSETPRINTON", &T::LSETPRINTON);
    d.ivar("NCHECKPAGESKIP", &T::NCHECKPAGESKIP);
    d.ivar("STARTPGNO", &T::STARTPGNO);
    d.ivar("STARTPAGE", &T::STARTPAGE);
    d.ivar("ENDPAGE", &T::ENDPAGE);
    d.ivar("FIRSTPAGE", &T::FIRSTPAGE);
    d.ivar("LEFTMARGIN", &T::LEFTMARGIN);
    d.ivar("PAGEPGMARGIN", &T::PAGEPGMARGIN);
    d.ivar("LPRINTCOMP", &T::LPRINTCOMP);
    d.ivar("LPRINTLINE", &T::LPRINTLINE);
    d.ivar("DOSBASED", &T::DOSBASED);
    d.ivar("FONT", &T::FONT);
    d.ivar("PARAMFILENAME", &T::PARAMFILENAME);
    d.ivar("OPRINTINGDEVICE", &T::OPRINTINGDEVICE);
    d.ivar("TLCBAR", &T::TLCBAR);
    d.ivar("HZBAR", &T::HZBAR);
    d.ivar("TBAR", &T::TBAR);
    d.ivar("TRCBAR", &T::TRCBAR);
    d.ivar("BAR", &T::BAR);
    d.ivar("LMCONNECT", &T::LMCONNECT);
    d.ivar("PLUSBAR", &T::PLUSBAR);
    d.ivar("RMCONNECT", &T::RMCONNECT);
    d.ivar("BLCBAR", &T::BLCBAR);
    d.ivar("INVTBAR", &T::INVTBAR);
    d.ivar("BRCBAR", &T::BRCBAR);
    d.ivar("UNDERLINESTR", &T::UNDERLINESTR);
    d.ivar("LARGEUNDERSTR", &T::LARGEUNDERSTR);
    d.ivar("DATEFROM", &T::DATEFROM);
    d.ivar("DATEUPTO", &T::DATEUPTO);
    d.ivar("LGETDATERANGE", &T::LGETDATERANGE);
    d.ivar("TBGRAPH", &T::TBGRAPH);
    d.ivar("LADDGRAPH", &T::LADDGRAPH);
    d.ivar("LADDGRID", &T::LADDGRID);
    d.ivar("OWAITWINDOW", &T::OWAITWINDOW);
    d.ivar("OPREVIEWWINDOW", &T::OPREVIEWWINDOW);
    d.ivar("OPRINTER", &T::OPRINTER);
    d.ivar("OSCREEN", &T::OSCREEN);
    d.ivar("OPAGE", &T::OPAGE);
    d.ivar("OLINE", &T::OLINE);
    d.ivar("RCHRWIDTH", &T::RCHRWIDTH);
    d.ivar("RLINEHEIGHT", &T::RLINEHEIGHT);
    d.ivar("AFONTARR", &T::AFONTARR);
    d.ivar("NCURRENTFONT", &T::NCURRENTFONT);
    d.ivar("FONTSIZE", &T::FONTSIZE);
    d.ivar("FONTFAMILY", &T::FONTFAMILY);
    d.ivar("FONTFACE", &T::FONTFACE);
    d.ivar("NCOPIES", &T::NCOPIES);
    d.ivar("GRIDWINDOW", &T::GRIDWINDOW);
    d.ivar("COLUMNLIST", &T::COLUMNLIST);
    d.ivar("GRIDDATALIST", &T::GRIDDATALIST);
    d.ivar("GRIDPROPERTYLIST", &T::GRIDPROPERTYLIST);
    d.ivar("UNITFORGRAPH", &T::UNITFORGRAPH);
    d.ivar("SPECIALROW", &T::SPECIALROW);
    d.ivar("LCALLFROMPREVIEW", &T::LCALLFROMPREVIEW);
    d.ivar("LLASTLINEISHZLINE", &T::LLASTLINEISHZLINE);
    d.ivar("LREADPARAM", &T::LREADPARAM);
    d.ivar("BOXSIZECOL", &T::BOXSIZECOL);
    d.ivar("CARGOCOL", &T::CARGOCOL);
    d.ivar("VALROUNDEDBY", &T::VALROUNDEDBY);
    d.ivar("PRINTMODE", &T::PRINTMODE);
    d.ivar("PRINTCOMP", &T::PRINTCOMP);
    d.ivar("PRINTDATE", &T::PRINTDATE);
    d.ivar("PRINTPAGE", &T::PRINTPAGE);
    d.ivar("PGMARGIN", &T::PGMARGIN);
    d.ivar("HEADERFILE", &T::HEADERFILE);
    d.ivar("FOOTERFILE", &T::FOOTERFILE);
    d.ivar("PRINTERTYPE", &T::PRINTERTYPE);
    d.ivar("OPTREPONAME", &T::OPTREPONAME);
    d.ivar("PAGESKIP", &T::PAGESKIP);
    d.ivar("MACHINEID", &T::MACHINEID);
    d.ivar("PRNSETUPSTR", &T::PRNSETUPSTR);
    d.ivar("PRNRESETSTR", &T::PRNRESETSTR);
    d.ivar("PRINTERPORT", &T::PRINTERPORT);
    d.ivar("F2PRINTERPORT", &T::F2PRINTERPORT);
    d.ivar("USEZEROTEAR", &T::USEZEROTEAR);
    d.ivar("FWDLFNOS", &T::FWDLFNOS);
    d.ivar("SIXINCHLEN", &T::SIXINCHLEN);
    d.ivar("REVLF", &T::REVLF);
    d.ivar("REVLFNOS", &T::REVLFNOS);
    d.ivar("SINGLREVLF", &T::SINGLREVLF);
    d.ivar("PARTREVLF", &T::PARTREVLF);
    d.ivar("HWFEATURE", &T::HWFEATURE);
    d.ivar("MSP_IBM", &T::MSP_IBM);
    d.ivar("ISMASTER", &T::ISMASTER);
    d.ivar("UNDERCHAR", &T::UNDERCHAR);
    d.ivar("PDOSBASED", &T::PDOSBASED);
    d.ivar("CHANGEPAGEWIDTH", &T::CHANGEPAGEWIDTH);
    d.ivar("PRINTPRINTERCODES", &T::PRINTPRINTERCODES);
    d.ivar("TPAPERSIZE", &T::TPAPERSIZE);
    d.ivar("MAILFLAG", &T::MAILFLAG);
    d.ivar("LREPORTBLOCK", &T::LREPORTBLOCK);
    d.ivar("LINCLCHLNQTY", &T::LINCLCHLNQTY);
    d.ivar("LPINCLCHLNQTY", &T::LPINCLCHLNQTY);
    d.ivar("LINCLFREEQTY", &T::LINCLFREEQTY);
    d.ivar("LPINCLFREEQTY", &T::LPINCLFREEQTY);
    d.ivar("LINCLRPLQTY", &T::LINCLRPLQTY);
    d.ivar("LPINCLRPLQTY", &T::LPINCLRPLQTY);
    d.ivar("LADDTAX", &T::LADDTAX);
    d.ivar("LPADDTAX", &T::LPADDTAX);
    d.ivar("LADDABT", &T::LADDABT);
    d.ivar("LPADDABT", &T::LPADDABT);
    d.ivar("LLESSRETURN", &T::LLESSRETURN);
    d.ivar("LPLESSRETURN", &T::LPLESSRETURN);
    d.ivar("LLESSDISC", &T::LLESSDISC);
    d.ivar("LPLESSDISC", &T::LPLESSDISC);
    d.ivar("LPRINTZEROQTY", &T::LPRINTZEROQTY);
    d.ivar("LPPRINTZEROQTY", &T::LPPRINTZEROQTY);
    d.ivar("LPRINTFREEQTY", &T::LPRINTFREEQTY);
    d.ivar("LPPRINTFREEQTY", &T::LPPRINTFREEQTY);
    d.ivar("LPRINTREPLQTY", &T::LPRINTREPLQTY);
    d.ivar("LPPRINTREPLQTY", &T::LPPRINTREPLQTY);
    d.ivar("LNILTRANPROD", &T::LNILTRANPROD);
    d.ivar("LPNILTRANPROD", &T::LPNILTRANPROD);
    d.ivar("LLESSEXPBRK", &T::LLESSEXPBRK);
    d.ivar("LPLESSEXPBRK", &T::LPLESSEXPBRK);
    d.ivar("TRNVATSERIES", &T::TRNVATSERIES);
        d.method("TRNDATATOVATHDR", &T::TRNDATATOVATHDR);
        d.method("QXTRNDATATOVATHDR", &T::QXTRNDATATOVATHDR);
        reports_engine::add_run_methods(d);
        reports_engine::add_param_methods(d);
        reports_engine::add_target_methods(d);
        reports_engine::add_page_methods(d);
        reports_engine::add_line_methods(d);
        reports_engine::add_column_methods(d);
        reports_engine::add_font_methods(d);
        return d.build();
    }();
    return c;
}
