// The upgrade of an older first-edition stock ledger (STOCK:POSTCHANGE):
// each step runs when the old structure lacked its field, step 4 always.
#include <string>

#include "core/context.h"
#include "core/order.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/product.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/byname.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/oldstructure.h"
#include "tables/kit/selftable.h"
#include "tables/kit/settings.h"
#include "tables/kit/status.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/note.names.h"
#include "tables/kn-stock/challan.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/notes.names.h"
#include "tables/kn-stock/packing.names.h"
#include "tables/kn-stock/pkhdr.names.h"
#include "tables/kn-stock/stock.h"
#include "tables/kn-stock/stock.names.h"
#include "util/context.h"

using rt::Value;

namespace kn_stock_upgrade {

// The sub-series of a row by its series letter.
Value series_of(const std::string& sr, const Value& default_ssr, bool yom) {
    struct Group {
        const char* letters;
        const char* series;
        bool by_yom;  // the agent edition for YOM takes the default series
    };
    static const Group groups[] = {{"Ccw", "C", true}, {"Ssd", "S", true},  {"Aab", "A", true},
                                   {"Ouv", "O", true}, {"Pet", "P", false}, {"Iij", "I", false}};
    for (const Group& g : groups)
        if (tables::letter_in(sr, g.letters)) return g.by_yom && yom ? default_ssr : Value(g.series);
    return default_ssr;
}

// The batch key of a row: its product code and batch number.
Value batch_key(DBFSERVER& s) {
    return Value(
        tables::batch_key(tables::field_text(s, names::STOCK::Fld::STPDCODE()), s.get(names::STOCK::Fld::STBHNO())));
}

std::string row_number(DBFSERVER& s) {
    return rt::string_or_empty(s.get(names::STOCK::Fld::STSR())) + "-" +
           tables::six_digits(s.get(names::STOCK::Fld::STSEQNO()));
}

// A master or header table opened by name for the run, in an order; null
// when the class is not there or the table cannot be opened.
rt::Ref<DBFSERVER> lookup_table(rt::Symbol cls, const Value& order) {
    rt::Ref<DBFSERVER> t = tables::table_by_name(cls);
    if (!t) return t;
    if (!t->used()) {
        t->CLOSE();
        return {};
    }
    t->SETORDER(order, Value());
    return t;
}

// Where the stockist of a row comes from: its header.
struct StockistSource {
    const char* letters;
    rt::NameConstant table;
    core::Order order;
    const char* prefix;  // the note series before the sub-series
    rt::NameConstant field;
};

}  // namespace kn_stock_upgrade

Value STOCK::POSTCHANGE(rt::Args a) {
    using namespace kn_stock_upgrade;
    const Value& old = a[0];
    const Value default_ssr = tables::sys_text(names::SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
    const bool yom = core::flag(GOKNCONST, names::KNCONSTCLASS::Msg::YOMFLAG());

    if (!tables::had_field(old, names::STOCK::Fld::STCHSERIES())) {
        // Series of every line, and the challan link out of the fields that kept it.
        if (tables::open_self_ordered(*this, false)) {
            tables::status_message("Updating Stock Series Please Wait.....", 4);
            tables::each_record_natural(*this, [&] {
                put(names::STOCK::Fld::STSERIES(),
                    series_of(rt::string_or_empty(get(names::STOCK::Fld::STSR())), default_ssr, yom));
            });
            tables::each_record_natural(*this, [&] {
                const std::string sr = rt::string_or_empty(get(names::STOCK::Fld::STSR()));
                if (tables::letter_in(sr, "CASO") && tables::num(get(names::STOCK::Fld::STEXTDON())) != 0) {
                    put(names::STOCK::Fld::STCHSERIES(), default_ssr);
                    put(names::STOCK::Fld::STCHSEQNO(), get(names::STOCK::Fld::STEXTDON()));
                    put(names::STOCK::Fld::STEXTDON(), Value(0));
                } else if (tables::letter_in(sr, "PI") && tables::num(get(names::STOCK::Fld::STOSEQNO())) != 0) {
                    put(names::STOCK::Fld::STCHSERIES(), default_ssr);
                    put(names::STOCK::Fld::STCHSEQNO(), get(names::STOCK::Fld::STOSEQNO()));
                    put(names::STOCK::Fld::STOSEQNO(), Value(0));
                    if (!get(names::STOCK::Fld::STOISEQNO()).is_empty()) {
                        put(names::STOCK::Fld::STOSEQNO(), get(names::STOCK::Fld::STOISEQNO()));
                        put(names::STOCK::Fld::STOISEQNO(), Value(0));
                    }
                    // The free quantity's fraction is dropped: only whole units travel out.
                    put(names::STOCK::Fld::STQTYOUT(), Value(tables::num(get(names::STOCK::Fld::STQTYIN())) +
                                                             static_cast<double>(static_cast<int64_t>(
                                                                 tables::num(get(names::STOCK::Fld::STFREEQTY()))))));
                }
            });
            CLOSE();
        }
        // The packing-slip lines and the notes, when they have their current structure.
        auto current = [](const rt::Ref<DBFSERVER>& t) {
            return t && t->used() && !t->ISSTRUCTURECHANGED(Value(t->GETDBSTRUCT()));
        };
        rt::Ref<DBFSERVER> packing = tables::table_by_name(names::tables_kn_stock::cls::PACKING());
        if (current(packing)) {
            tables::each_record_natural(*packing, [&] {
                Value sr = packing->get(names::PACKING::Fld::PKSTSR());
                if (packing->get(names::PACKING::Fld::PKSTSERIES()).is_empty() && !sr.is_empty())
                    packing->put(names::PACKING::Fld::PKSTSERIES(), sr);
            });
        }
        tables::close_table(packing);
        rt::Ref<DBFSERVER> note = tables::table_by_name(names::tables_kn_masters::cls::NOTE());
        if (current(note)) {
            note->lib_setorder(Value(0));
            tables::each_record_natural(*note, [&] {
                if (!note->get(names::NOTE::Fld::NTSERIES()).is_empty()) return;
                Value sr = note->get(names::NOTE::Fld::NTSR());
                note->put(names::NOTE::Fld::NTSERIES(),
                          tables::letter_in(rt::string_or_empty(sr), yom ? "PI" : "CSAOPI") ? sr : default_ssr);
            });
        }
        tables::close_table(note);
    } else if (tables::open_self_ordered(*this, false)) {
        tables::status_message("Updating Stock Series Please Wait.....", 4);
        if (!core::flag(GOSYSCONST, names::SYSCONSTCLASS::Msg::MULTISERIES())) {
            tables::each_record_natural(*this, [&] {
                if (get(names::STOCK::Fld::STSERIES()).is_empty())
                    put(names::STOCK::Fld::STSERIES(),
                        series_of(rt::string_or_empty(get(names::STOCK::Fld::STSR())), default_ssr, yom));
            });
        }
        CLOSE();
    }

    rt::Ref<DBFSERVER> batch;
    if (!tables::had_field(old, names::STOCK::Fld::STMRP()) || !tables::had_field(old, names::STOCK::Fld::STLOTNO()))
        batch = lookup_table(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());

    if (!tables::had_field(old, names::STOCK::Fld::STMRP()) && tables::open_self_ordered(*this, false)) {
        tables::status_message("Updating Stock Please Wait.....", 1);
        rt::Ref<DBFSERVER> product = lookup_table(names::tables_common::cls::PRODUCT(), names::PRODUCT::Tag::PD_CD());
        tables::each_record_natural(*this, [&] {
            tables::status_message("Updating Mrp of Stock No. " + row_number(*this));
            bool have_batch = batch && batch->seek(batch_key(*this), false);
            bool have_product = product && product->seek(get(names::STOCK::Fld::STPDCODE()), false);
            double mrp = have_batch ? tables::num(batch->get(names::BATCH::Fld::BHMRP())) : 0.0;
            double box = have_batch ? tables::num(batch->get(names::BATCH::Fld::BHBOXSIZE())) : 0.0;
            double product_box = have_product ? tables::num(product->get(names::PRODUCT::Fld::PDBOXSIZE())) : 0.0;
            put(names::STOCK::Fld::STMRP(), kn_stock::line_mrp(tables::num(get(names::STOCK::Fld::STBOXSIZE())), mrp,
                                                               box, product_box, have_product));
        });
        tables::close_table(product);
        CLOSE();
    }

    if (tables::open_self_ordered(*this, false)) {
        tables::status_message("Updating Stock Series Please Wait.....", 4);
        tables::fill_empty(*this, names::STOCK::Fld::STSERIES(), default_ssr);
        tables::fill_empty(*this, names::STOCK::Fld::STLOCCODE(),
                           tables::sys_text(names::SYSCONSTCLASS::Msg::DEFLOCATION(), "01"));
        CLOSE();
    }

    if (!tables::had_field(old, names::STOCK::Fld::STSTOCKIST()) && tables::open_self_ordered(*this, false)) {
        tables::status_message("Updating Stock Stockist Please Wait.....", 1);
        static const StockistSource kStockistSources[] = {
            {"Ccw", &names::tables_kn_documents::cls::CMHDR, names::CMHDR::Tag::CM_NO(), "",
             &names::INVHDRSERVER::Fld::SISTOCKIST},
            {"Ssd", &names::tables_kn_documents::cls::SIHDR, names::SIHDR::Tag::SI_NO(), "",
             &names::INVHDRSERVER::Fld::SISTOCKIST},
            {"Aab", &names::tables_kn_documents::cls::SI2HDR, names::SI2HDR::Tag::S2_NO(), "",
             &names::INVHDRSERVER::Fld::SISTOCKIST},
            {"Ouv", &names::tables_kn_documents::cls::TOHDR, names::TOHDR::Tag::TO_NO(), "",
             &names::INVHDRSERVER::Fld::SISTOCKIST},
            {"Kkl", &names::tables_kn_stock::cls::PKHDR, names::PKHDR::Tag::PH_NO(), "",
             &names::PKHDR::Fld::PHSTOCKIST},
            {"Pet", &names::tables_kn_documents::cls::PIHDR, names::PIHDR::Tag::PI_NO(), "",
             &names::PINVHDRSERVER::Fld::PISPCD},
            {"Iij", &names::tables_kn_documents::cls::TIHDR, names::TIHDR::Tag::TI_NO(), "",
             &names::PINVHDRSERVER::Fld::PISPCD},
            {"p", &names::tables_kn_stock::cls::CHLNHDR, names::CHLNHDR::Tag::LH_NO(), "",
             &names::CHLNHDR::Fld::LHSPCD},
            {"or", &names::tables_kn_stock::cls::CRDRHDR, names::CRDRHDR::Tag::CH_NO(), "o",
             &names::CRDRHDR::Fld::CHSTOCKIST},
            {"Mm", &names::tables_kn_stock::cls::CRDRHDR, names::CRDRHDR::Tag::CH_NO(), "m",
             &names::CRDRHDR::Fld::CHSTOCKIST},
            {"ET", &names::tables_kn_stock::cls::CR2HDR, names::CR2HDR::Tag::Ch2_no(), "t",
             &names::CR2HDR::Fld::CHSTOCKIST},
        };
        std::vector<rt::Ref<DBFSERVER>> headers;
        for (const StockistSource& s : kStockistSources) headers.push_back(lookup_table(s.table(), s.order));
        tables::each_record_natural(*this, [&] {
            tables::status_message("Updating Stockist of Stock No. " + row_number(*this), 1);
            const std::string sr = rt::string_or_empty(get(names::STOCK::Fld::STSR()));
            for (size_t i = 0; i < std::size(kStockistSources); ++i) {
                const StockistSource& s = kStockistSources[i];
                if (!tables::letter_in(sr, s.letters)) continue;
                const rt::Ref<DBFSERVER>& h = headers[i];
                Value key(std::string(s.prefix) + rt::string_or_empty(get(names::STOCK::Fld::STSERIES())) +
                          tables::six_digits(get(names::STOCK::Fld::STSEQNO())));
                if (h && h->seek(key, false)) put(names::STOCK::Fld::STSTOCKIST(), h->get(s.field()));
                break;
            }
        });
        for (const auto& h : headers) tables::close_table(h);
        CLOSE();
    }

    if (!tables::had_field(old, names::STOCK::Fld::STLOTNO()) && tables::open_self_ordered(*this, false)) {
        tables::each_record_natural(*this, [&] {
            tables::status_message("Updating Lot of Stock No. " + row_number(*this), 4);
            bool have_batch = batch && batch->seek(batch_key(*this), false);
            put(names::STOCK::Fld::STLOTNO(), have_batch ? batch->get(names::BATCH::Fld::LOTNO()) : Value(0));
        });
        CLOSE();
    }

    tables::status_message("", 4);
    tables::close_table(batch);
    tables::status_message("", 4);
    return Value(true);
}
