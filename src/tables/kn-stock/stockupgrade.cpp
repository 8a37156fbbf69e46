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
    return Value(tables::batch_key(tables::field_text(s, STOCK::Fld::STPDCODE()), s.get(STOCK::Fld::STBHNO())));
}

std::string row_number(DBFSERVER& s) {
    return rt::string_or_empty(s.get(STOCK::Fld::STSR())) + "-" + tables::six_digits(s.get(STOCK::Fld::STSEQNO()));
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
    const Value default_ssr = tables::sys_text(SYSCONSTCLASS::Msg::DEFAULTSSR(), "A");
    const bool yom = core::flag(GOKNCONST, KNCONSTCLASS::Msg::YOMFLAG());

    if (!tables::had_field(old, STOCK::Fld::STCHSERIES())) {
        // Series of every line, and the challan link out of the fields that kept it.
        if (tables::open_self_ordered(*this, false)) {
            tables::status_message("Updating Stock Series Please Wait.....", 4);
            tables::each_record_natural(*this, [&] {
                put(STOCK::Fld::STSERIES(), series_of(rt::string_or_empty(get(STOCK::Fld::STSR())), default_ssr, yom));
            });
            tables::each_record_natural(*this, [&] {
                const std::string sr = rt::string_or_empty(get(STOCK::Fld::STSR()));
                if (tables::letter_in(sr, "CASO") && tables::num(get(STOCK::Fld::STEXTDON())) != 0) {
                    put(STOCK::Fld::STCHSERIES(), default_ssr);
                    put(STOCK::Fld::STCHSEQNO(), get(STOCK::Fld::STEXTDON()));
                    put(STOCK::Fld::STEXTDON(), Value(0));
                } else if (tables::letter_in(sr, "PI") && tables::num(get(STOCK::Fld::STOSEQNO())) != 0) {
                    put(STOCK::Fld::STCHSERIES(), default_ssr);
                    put(STOCK::Fld::STCHSEQNO(), get(STOCK::Fld::STOSEQNO()));
                    put(STOCK::Fld::STOSEQNO(), Value(0));
                    if (!get(STOCK::Fld::STOISEQNO()).is_empty()) {
                        put(STOCK::Fld::STOSEQNO(), get(STOCK::Fld::STOISEQNO()));
                        put(STOCK::Fld::STOISEQNO(), Value(0));
                    }
                    // The free quantity's fraction is dropped: only whole units travel out.
                    put(STOCK::Fld::STQTYOUT(),
                        Value(tables::num(get(STOCK::Fld::STQTYIN())) +
                              static_cast<double>(static_cast<int64_t>(tables::num(get(STOCK::Fld::STFREEQTY()))))));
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
                Value sr = packing->get(PACKING::Fld::PKSTSR());
                if (packing->get(PACKING::Fld::PKSTSERIES()).is_empty() && !sr.is_empty())
                    packing->put(PACKING::Fld::PKSTSERIES(), sr);
            });
        }
        tables::close_table(packing);
        rt::Ref<DBFSERVER> note = tables::table_by_name(names::tables_kn_masters::cls::NOTE());
        if (current(note)) {
            note->lib_setorder(Value(0));
            tables::each_record_natural(*note, [&] {
                if (!note->get(NOTE::Fld::NTSERIES()).is_empty()) return;
                Value sr = note->get(NOTE::Fld::NTSR());
                note->put(NOTE::Fld::NTSERIES(),
                          tables::letter_in(rt::string_or_empty(sr), yom ? "PI" : "CSAOPI") ? sr : default_ssr);
            });
        }
        tables::close_table(note);
    } else if (tables::open_self_ordered(*this, false)) {
        tables::status_message("Updating Stock Series Please Wait.....", 4);
        if (!core::flag(GOSYSCONST, SYSCONSTCLASS::Msg::MULTISERIES())) {
            tables::each_record_natural(*this, [&] {
                if (get(STOCK::Fld::STSERIES()).is_empty())
                    put(STOCK::Fld::STSERIES(),
                        series_of(rt::string_or_empty(get(STOCK::Fld::STSR())), default_ssr, yom));
            });
        }
        CLOSE();
    }

    rt::Ref<DBFSERVER> batch;
    if (!tables::had_field(old, STOCK::Fld::STMRP()) || !tables::had_field(old, STOCK::Fld::STLOTNO()))
        batch = lookup_table(names::tables_common::cls::BATCH(), BATCH::Tag::BH_PB());

    if (!tables::had_field(old, STOCK::Fld::STMRP()) && tables::open_self_ordered(*this, false)) {
        tables::status_message("Updating Stock Please Wait.....", 1);
        rt::Ref<DBFSERVER> product = lookup_table(names::tables_common::cls::PRODUCT(), PRODUCT::Tag::PD_CD());
        tables::each_record_natural(*this, [&] {
            tables::status_message("Updating Mrp of Stock No. " + row_number(*this));
            bool have_batch = batch && batch->seek(batch_key(*this), false);
            bool have_product = product && product->seek(get(STOCK::Fld::STPDCODE()), false);
            double mrp = have_batch ? tables::num(batch->get(BATCH::Fld::BHMRP())) : 0.0;
            double box = have_batch ? tables::num(batch->get(BATCH::Fld::BHBOXSIZE())) : 0.0;
            double product_box = have_product ? tables::num(product->get(PRODUCT::Fld::PDBOXSIZE())) : 0.0;
            put(STOCK::Fld::STMRP(),
                kn_stock::line_mrp(tables::num(get(STOCK::Fld::STBOXSIZE())), mrp, box, product_box, have_product));
        });
        tables::close_table(product);
        CLOSE();
    }

    if (tables::open_self_ordered(*this, false)) {
        tables::status_message("Updating Stock Series Please Wait.....", 4);
        tables::fill_empty(*this, STOCK::Fld::STSERIES(), default_ssr);
        tables::fill_empty(*this, STOCK::Fld::STLOCCODE(), tables::sys_text(SYSCONSTCLASS::Msg::DEFLOCATION(), "01"));
        CLOSE();
    }

    if (!tables::had_field(old, STOCK::Fld::STSTOCKIST()) && tables::open_self_ordered(*this, false)) {
        tables::status_message("Updating Stock Stockist Please Wait.....", 1);
        static const StockistSource kStockistSources[] = {
            {"Ccw", &names::tables_kn_documents::cls::CMHDR, CMHDR::Tag::CM_NO(), "", &INVHDRSERVER::Fld::SISTOCKIST},
            {"Ssd", &names::tables_kn_documents::cls::SIHDR, SIHDR::Tag::SI_NO(), "", &INVHDRSERVER::Fld::SISTOCKIST},
            {"Aab", &names::tables_kn_documents::cls::SI2HDR, SI2HDR::Tag::S2_NO(), "", &INVHDRSERVER::Fld::SISTOCKIST},
            {"Ouv", &names::tables_kn_documents::cls::TOHDR, TOHDR::Tag::TO_NO(), "", &INVHDRSERVER::Fld::SISTOCKIST},
            {"Kkl", &names::tables_kn_stock::cls::PKHDR, PKHDR::Tag::PH_NO(), "", &PKHDR::Fld::PHSTOCKIST},
            {"Pet", &names::tables_kn_documents::cls::PIHDR, PIHDR::Tag::PI_NO(), "", &PINVHDRSERVER::Fld::PISPCD},
            {"Iij", &names::tables_kn_documents::cls::TIHDR, TIHDR::Tag::TI_NO(), "", &PINVHDRSERVER::Fld::PISPCD},
            {"p", &names::tables_kn_stock::cls::CHLNHDR, CHLNHDR::Tag::LH_NO(), "", &CHLNHDR::Fld::LHSPCD},
            {"or", &names::tables_kn_stock::cls::CRDRHDR, CRDRHDR::Tag::CH_NO(), "o", &CRDRHDR::Fld::CHSTOCKIST},
            {"Mm", &names::tables_kn_stock::cls::CRDRHDR, CRDRHDR::Tag::CH_NO(), "m", &CRDRHDR::Fld::CHSTOCKIST},
            {"ET", &names::tables_kn_stock::cls::CR2HDR, CR2HDR::Tag::Ch2_no(), "t", &CR2HDR::Fld::CHSTOCKIST},
        };
        std::vector<rt::Ref<DBFSERVER>> headers;
        for (const StockistSource& s : kStockistSources) headers.push_back(lookup_table(s.table(), s.order));
        tables::each_record_natural(*this, [&] {
            tables::status_message("Updating Stockist of Stock No. " + row_number(*this), 1);
            const std::string sr = rt::string_or_empty(get(STOCK::Fld::STSR()));
            for (size_t i = 0; i < std::size(kStockistSources); ++i) {
                const StockistSource& s = kStockistSources[i];
                if (!tables::letter_in(sr, s.letters)) continue;
                const rt::Ref<DBFSERVER>& h = headers[i];
                Value key(std::string(s.prefix) + rt::string_or_empty(get(STOCK::Fld::STSERIES())) +
                          tables::six_digits(get(STOCK::Fld::STSEQNO())));
                if (h && h->seek(key, false)) put(STOCK::Fld::STSTOCKIST(), h->get(s.field()));
                break;
            }
        });
        for (const auto& h : headers) tables::close_table(h);
        CLOSE();
    }

    if (!tables::had_field(old, STOCK::Fld::STLOTNO()) && tables::open_self_ordered(*this, false)) {
        tables::each_record_natural(*this, [&] {
            tables::status_message("Updating Lot of Stock No. " + row_number(*this), 4);
            bool have_batch = batch && batch->seek(batch_key(*this), false);
            put(STOCK::Fld::STLOTNO(), have_batch ? batch->get(BATCH::Fld::LOTNO()) : Value(0));
        });
        CLOSE();
    }

    tables::status_message("", 4);
    tables::close_table(batch);
    tables::status_message("", 4);
    return Value(true);
}
