// The Hestrel scheme file "OrdSche.TXT": every sale-invoice line of the
// period to which a scheme of the scheme table applies.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/dbfserver.h"
#include "core/order.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "settings/sysconst.names.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/docnumbers.h"
#include "tables/kit/linevalues.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/invoice.names.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-masters/names.cls.h"
#include "tables/kn-masters/scheme.h"
#include "tables/kn-masters/scheme.names.h"
#include "tables/kn-stock/names.cls.h"
#include "tables/kn-stock/stock.h"
#include "tables/kn-stock/stock.names.h"
#include "trade/names.cls.h"
#include "trade/sales.h"
#include "transfer/fieldrows.h"
#include "transfer/hestrelfiles.h"
#include "transfer/textout.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqoutput.h"
#include "transfer/vrqwork.h"
#include "transfer/walkend.h"
#include "util/context.h"
#include "util/ui.h"

namespace transfer {

namespace hestrelscheme_detail {

using rt::Value;

// A number printed as "%*.*f" prints it into 64 bytes: its decimals, blanks
// in front up to the width, at most 63 characters.
struct Printed {
    char b[64];
    size_t n = 0;
    std::string_view text() const { return {b, n}; }
};
Printed hsc_printed(double v, int width, int decimals) {
    Printed p;
    if (v == 0 && !std::signbit(v) && decimals == 2 && width >= 4 && width < 64) {
        // Most discounts are none: blanks and "0.00".
        const size_t blanks = static_cast<size_t>(width) - 4;
        std::memset(p.b, ' ', blanks);
        std::memcpy(p.b + blanks, "0.00", 4);
        p.n = static_cast<size_t>(width);
        return p;
    }
    char digits[512];
    const auto r = std::to_chars(digits, digits + sizeof digits, v, std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) {
        const int n = std::snprintf(p.b, sizeof p.b, "%*.*f", width, decimals, v);
        p.n = n < 0 ? 0 : std::min(static_cast<size_t>(n), sizeof p.b - 1);
        return p;
    }
    const size_t len = static_cast<size_t>(r.ptr - digits);
    const size_t pad = width > 0 && len < static_cast<size_t>(width) ? static_cast<size_t>(width) - len : 0;
    const size_t room = sizeof p.b - 1;
    const size_t blanks = std::min(pad, room);
    std::memset(p.b, ' ', blanks);
    const size_t copied = std::min(len, room - blanks);
    std::memcpy(p.b + blanks, digits, copied);
    p.n = blanks + copied;
    return p;
}

// The same texts kept by the number's bits, width and decimals, each made
// once for the few amounts a month's lines come to again and again (a
// place holds the last number that fell on it).
class PrintedMemo {
public:
    const Printed& operator()(double v, int width, int decimals) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        const uint64_t key = bits ^ (uint64_t(static_cast<uint32_t>(width)) << 32 ^ static_cast<uint32_t>(decimals));
        Place& p = places_[((key * 0x9E3779B97F4A7C15ULL) >> 54) & (kPlaces - 1)];
        if (!p.used || p.bits != bits || p.width != width || p.decimals != decimals) {
            p.printed = hsc_printed(v, width, decimals);
            p.bits = bits;
            p.width = width;
            p.decimals = decimals;
            p.used = true;
        }
        return p.printed;
    }

private:
    static constexpr size_t kPlaces = 1024;
    struct Place {
        uint64_t bits = 0;
        int width = 0, decimals = 0;
        bool used = false;
        Printed printed;
    };
    std::vector<Place> places_ = std::vector<Place>(kPlaces);
};

// The value with its decimals, as wide as its column, blanks in front.
const Printed& hsc_stored(PrintedMemo& printed, const Value& v) {
    return printed(tables::num(v), v.is_number() ? v.width() : 0, v.is_number() ? v.decimals() : 0);
}

// A date as "YYYY-MM-DD" ("0000-00-00" when blank).
struct DashDate {
    char b[32];
    size_t n = 0;
    std::string_view text() const { return {b, n}; }
};
DashDate hsc_dash_date(const Value& v) {
    DashDate r;
    if (!v.is_date() || v.date_value() == 0) {
        std::memcpy(r.b, "0000-00-00", 10);
        r.n = 10;
        return r;
    }
    const rt::Ymd d = rt::day_to_ymd(v.date_value());
    if (d.year >= 0 && d.year <= 9999 && d.month >= 0 && d.month <= 99 && d.day >= 0 && d.day <= 99) {
        const int digits[8] = {d.year / 1000, d.year / 100 % 10, d.year / 10 % 10, d.year % 10,
                               d.month / 10,  d.month % 10,      d.day / 10,       d.day % 10};
        char* p = r.b;
        for (int i = 0; i < 8; ++i) {
            if (i == 4 || i == 6) *p++ = '-';
            *p++ = static_cast<char>('0' + digits[i]);
        }
        r.n = 10;
        return r;
    }
    const int n = std::snprintf(r.b, sizeof r.b, "%04d-%02d-%02d", d.year, d.month, d.day);
    r.n = n < 0 ? 0 : std::min(static_cast<size_t>(n), sizeof r.b - 1);
    return r;
}

// Blanks laid over a field of the export's own before its text (the widest
// is 12), and the room a line's own fields take: the month and product with
// their tabs, sixteen fields of at most 12 after their tabs, the line's end.
constexpr char kBlanks[32] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                              ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
constexpr size_t kLineOwnWidths = 7 + 19 + 16 * 13 + 2;
// The lines written in one step, at least.
constexpr size_t kChunk = 256 * 1024;

}  // namespace hestrelscheme_detail

bool HestrelExport::export_scheme() {
    using namespace hestrelscheme_detail;
    const int32_t from = DATEFROM.is_date() ? DATEFROM.date_value() : 0;
    const int32_t upto = DATEUPTO.is_date() ? DATEUPTO.date_value() : 0;
    std::string folder = rt::alltrim(PATH);
    while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    const std::string stockist = hestrel::stockist_field(stockist_code());
    const bool disc_less_ex = tables::sys_flag(names::SYSCONSTCLASS::Msg::DISCLESSEX());
    ProgressSteps progress(4);
    TextOut out(folder + "\\OrdSche.TXT");
    vrq::PeriodFiles period(folder, {{"OrdSche.TXT", rt::Symbol(), true}});
    const std::string nothing =
        "No scheme lines found from " + rt::dtoc(from, "DD/MM/YYYY") + " to " + rt::dtoc(upto, "DD/MM/YYYY");
    try {
        if (!out.open()) throw rt::Error::make(rt::EG_CREATE, "", out.error());
        progress.step(1, "Please Wait", "Genrating Scheme Data...");
        rt::Ref<DBFSERVER> stock = vrq::source(::names::tables_kn_stock::cls::STOCK(), names::STOCK::Tag::St_no());
        rt::Ref<DBFSERVER> scheme_t =
            vrq::source(::names::tables_kn_masters::cls::SCHMAS(), names::SCHMAS::Tag::SM_SI());
        rt::Ref<DBFSERVER> customer =
            vrq::source(::names::tables_common::cls::CUSTOMER(), names::CUSTOMER::Tag::CU_CD());
        rt::Ref<DBFSERVER> batch = vrq::source(::names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
        rt::Ref<DBFSERVER> taxtype = vrq::source(::names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
        auto* scheme = dynamic_cast<SCHMAS*>(scheme_t.get());
        auto* lines = dynamic_cast<STOCK*>(stock.get());
        auto taxes = rt::ref_cast<SITAXSYSTEM>(rt::create(names::trade::cls::SITAXSYSTEM(), {Value(taxtype)}));
        if (!scheme || !lines || !taxes) throw rt::Error::make(rt::EG_OPEN, "SCHMAS", "Can not Open SCHMAS");
        // The schemes read once for the run; each line's found among them.
        const SchemeList schemes(*scheme);
        // The line's fields, found once and read in place.
        using ST = names::STOCK::Fld;
        SourceRow line(*stock);
        const FieldRef f_sr = line.field(ST::STSR()), f_seqno = line.field(ST::STSEQNO()),
                       f_series = line.field(ST::STSERIES()), f_pd = line.field(ST::STPDCODE()),
                       f_qty = line.field(ST::STQTYIN()), f_party = line.field(ST::STSTOCKIST()),
                       f_date = line.field(ST::STDATE()), f_box = line.field(ST::STBOXSIZE()),
                       f_bh = line.field(ST::STBHNO()), f_tx = line.field(ST::STTXSEQNO()),
                       f_dtype = line.field(ST::STDISCTYPE()), f_stype = line.field(ST::STSDISCTYP()),
                       f_disc = line.field(ST::STDISCOUNT()), f_sdisc = line.field(ST::STSDISCOUN()),
                       f_dtpr = line.field(ST::STDISCTPR()), f_rate = line.field(ST::STRATE()),
                       f_free = line.field(ST::STFREEQTY());
        Access charged_qty(names::STOCK::Msg::STCHARGEDQTY(), *stock);
        const STOCK::SaleLineFields sale_fields(*lines);
        const bool plain_ledger = &lines->rt_class() == &STOCK::static_class();
        // The tax types, batches and customers the lines name, each sought
        // once for the run.
        using TX = names::TAXTYPE::Fld;
        using BH = names::BATCH::Fld;
        using CU = names::CUSTOMER::Fld;
        SeekMemo tax_types(*taxtype, {TX::TXRSTRATE()});
        SeekMemo batches(*batch, {BH::BHSPRICE(), BH::BHMRP()});
        SeekMemo customers(*customer, {CU::CUCATEGORY(), CU::CUSTNO()});
        // Each line's own tax, worked out once for the same code and numbers
        // (no document is totalled here: the engine's items add up nothing).
        SaleLineTaxes line_taxes(*taxes, Value(taxtype), Value(batch), Value(0));
        const double epsilon = SITAXSYSTEM::epsilon();  // read once for the run
        rt::Array calc;
        NumberTexts numbers;
        PrintedMemo printed;
        auto number_text = [&](const Value& v) -> const std::string& {
            return numbers.fixed(tables::num(v), v.is_number() ? v.decimals() : 0);
        };
        std::string memo_key;
        // The line's tax code as get() gives it, made again only when its
        // bytes differ from the line before's.
        std::string tax_code_bytes;
        Value tax_code;
        bool tax_code_known = false;
        std::string last_day_bytes;
        int32_t last_day = 0;
        bool day_known = false;
        // The line's month, made again only for another day.
        int32_t month_day = 0;
        std::string month;
        bool month_known = false;
        const std::string zero = "0";
        // The lines written a chunk at a time: one write for many lines.
        std::string line_text(kChunk + 4096, ' ');
        size_t pending = 0;
        auto write_pending = [&] {
            if (pending) out.write(std::string_view(line_text.data(), pending));
            pending = 0;
            if (!out.ok()) throw rt::Error::make(rt::EG_WRITE, "", out.error());
        };
        std::string header_part;
        const std::string from_key = rt::dtos(from);
        const std::span<const hestrel::InvoiceKind> kinds = hestrel::invoice_kinds();
        for (size_t k = 0; k < kinds.size(); ++k) {
            const hestrel::InvoiceKind& kind = kinds[k];
            rt::Ref<DBFSERVER> header = vrq::source(kind.header(), kind.order);
            const std::string caption = "Appending Data from " + tables::sys_text(kind.caption()) + "...";
            progress.step(2 + static_cast<int>(k), "Please Wait", caption.c_str());
            header->seek(Value(from_key), true);
            core::Walk header_walk(*header, false);
            for (; header_walk.on(); header_walk.next()) {
                const Value date = header->get(names::INVHDRSERVER::Fld::SIDATE());
                if (!date.is_date() || date.date_value() > upto) break;
                const std::string party = tables::field_text(*header, names::INVHDRSERVER::Fld::SISTOCKIST());
                const SeekMemo::Row& party_row = customers.find(party, [&] { return Value(party); });
                const bool known = party_row.found;
                const Value category = known ? party_row.values[0] : Value("");
                // The categories as the free goods' search reads them (NIL
                // as none), and as the search of a blank product does.
                const std::string_view free_categories = category.is_string() ? category.string_value()
                                                         : category.is_nil()  ? ""
                                                                              : "ABC";
                const std::string_view search_categories = category.is_string() ? category.string_value() : "ABC";
                const std::string tax_no = known ? rt::string_or_empty(party_row.values[1]) : std::string();
                const std::string ser = tables::field_text(*header, names::INVHDRSERVER::Fld::SISERIES());
                const Value number = header->get(names::INVHDRSERVER::Fld::SINO());
                const double number_n = tables::num(number);
                const std::string six = tables::six_digits(number);
                const bool no_party = rt::trim_view(party).empty();
                // The header's own fields of every line of it.
                const std::string order_no = tables::field_text(*header, names::INVHDRSERVER::Fld::SIORDERNO());
                const DashDate order_date = hsc_dash_date(header->get(names::INVHDRSERVER::Fld::SIORDATE()));
                const DashDate invoice_date = hsc_dash_date(date);
                const std::string invoice = kind.letter + ser + "-" + six;
                // The fields of every line of the header, from the party to
                // the invoice's date, each after its tab.
                header_part.clear();
                auto header_field = [&](std::string_view text, size_t width) {
                    header_part.push_back('\t');
                    const size_t at = header_part.size();
                    header_part.resize(at + width);
                    hestrel::put_field(header_part.data() + at, text, width);
                };
                header_field(party, 20);
                header_field("", 3);
                header_field("", 6);
                header_field(std::string_view(tax_no).substr(0, 6), 6);
                header_field("", 20);
                header_field("", 20);
                header_field(order_no, 20);
                header_field(invoice, 20);
                header_field(order_date.text(), 10);
                header_field(invoice_date.text(), 10);
                stock->seek(Value(kind.letter + ser + six), false);
                core::Walk stock_walk(*stock, false);
                for (; stock_walk.on(); stock_walk.next()) {
                    const SourceRow::Record r = line.record();
                    if (line.text(r, f_sr) != kind.letter || line.number(r, f_seqno) != number_n ||
                        line.text(r, f_series) != ser)
                        break;
                    if (no_party) continue;
                    // The line's scheme: found for its party, product and date,
                    // then its free quantity and discount for the line's own
                    // charged quantity (counted in loose units). The free
                    // quantity's own search is the same search, so it alone
                    // tells whether a scheme was found; a blank product, for
                    // which it searches nothing, is searched first on its own.
                    const std::string_view code = line.text(r, f_pd);
                    const std::string_view party_code = line.text(r, f_party);
                    // (Lines of a document share their date: its bytes read
                    // as a day again only when they differ.)
                    const std::string_view day_bytes = f_date.type == 'D' ? line.bytes(r, f_date) : std::string_view();
                    if (!day_known || day_bytes.empty() || day_bytes != last_day_bytes) {
                        last_day = line.day(r, f_date);
                        last_day_bytes.assign(day_bytes);
                        day_known = true;
                    }
                    const int32_t line_day = last_day;
                    const double in = line.number(r, f_qty);
                    const double box = line.number(r, f_box);
                    const SchemeList::Row* found = nullptr;
                    if (code.empty()) {
                        SchemeList::Query q;
                        q.customer = party_code;
                        q.product = code;
                        q.categories = search_categories;
                        q.from = q.to = line_day;
                        q.charged = f_qty.pos ? &in : nullptr;
                        found = schemes.find(q);
                        if (!found) continue;
                    }
                    const SchemeList::LineFree free_goods = schemes.sale_line_free(
                        party_code, code, line_day, f_qty.pos ? &in : nullptr, box, free_categories);
                    if (free_goods.row) found = free_goods.row;
                    if (!found || (!code.empty() && !free_goods.row)) continue;
                    const double base = found->base;
                    const double free = free_goods.free;
                    const double scheme_disc = free_goods.row ? tables::num(free_goods.row->sdiscoun) : 0;
                    if (!(free > 0 || scheme_disc > 0 || base > 0)) continue;
                    const std::string_view bh_text = line.text(r, f_bh);
                    memo_key.assign(code).push_back('\0');
                    memo_key += bh_text;
                    const SeekMemo::Row& batch_row = batches.find(
                        memo_key, [&] { return Value(tables::batch_key(std::string(code), line.value(f_bh))); });
                    const bool bh = batch_row.found;
                    if (f_tx.type != 'C') {
                        tax_code = line.value(f_tx);
                        tax_code_known = false;
                    } else if (const std::string_view bytes = line.text(r, f_tx);
                               !tax_code_known || bytes != tax_code_bytes) {
                        tax_code_bytes.assign(bytes);
                        tax_code = line.value(f_tx);
                        tax_code_known = true;
                    }
                    const Value& tx = tax_code;
                    std::string tx_other;
                    const SeekMemo::Row& tax_row =
                        tax_types.find(tx.is_string() ? std::string_view(tx.string_value())
                                                      : std::string_view(tx_other = '\1' + rt::pad_text(tx)),
                                       [&] { return tx; });
                    // The line as the tax engine reads its item calculation
                    // array (read in place, or from the array made when it
                    // cannot be); the export takes its free quantity and
                    // discounts from it too.
                    SaleItemLine sl = lines->sale_line(1, sale_fields, calc);
                    sl.epsilon = epsilon;
                    const Value free_v = sl.array ? calc.at(2) : line.value_of(f_free, sl.free);
                    const Value disc_v = sl.array ? calc.at(4) : line.value_of(f_disc, sl.disc);
                    const Value sdisc_v = sl.array ? calc.at(6) : line.value_of(f_sdisc, sl.sdisc);
                    const double tax = rt::round_half_away(line_taxes.tax(tx, sl), 2);
                    const Value price = bh ? batch_row.values[0] : Value::number(0, 2);
                    const Value mrp = bh ? batch_row.values[1] : Value::number(0, 2);
                    const double gross = in * tables::num(price);
                    const std::string_view dtype = line.text(r, f_dtype);
                    const std::string_view stype = line.text(r, f_stype);
                    // (Numbers read in place for the tax engine are the fields' own.)
                    const double disc = dtype == "R" ? (sl.array ? line.number(r, f_disc) : sl.disc) : 0;
                    const double sdisc = stype == "R" ? (sl.array ? line.number(r, f_sdisc) : sl.sdisc) : 0;
                    const bool dpct_on = dtype == "%" || rt::trim_view(dtype).empty();
                    const bool spct_on = stype == "%" || rt::trim_view(stype).empty();
                    // (Each text copied: a later one may take its place.)
                    Printed dpct, spct;
                    if (dpct_on) dpct = hsc_stored(printed, disc_less_ex ? line.value(f_dtpr) : disc_v);
                    if (spct_on) spct = hsc_stored(printed, sdisc_v);
                    const std::string_view dpct_text = dpct_on ? dpct.text() : std::string_view(zero);
                    const std::string_view spct_text = spct_on ? spct.text() : std::string_view(zero);
                    const Value rate = line.value_of(f_rate, sl.array ? line.number(r, f_rate) : sl.box_rate);
                    // The charged quantity: the ledger's own rule called
                    // directly when the table is the ledger itself.
                    const std::string& charged =
                        !(in > 0)      ? zero
                        : plain_ledger ? number_text(Value::number(kn_stock::charged_qty(in, tables::num(free_v)), 2))
                                       : number_text(charged_qty());
                    if (!month_known || line_day != month_day) {
                        month = hestrel::month_text(line_day);
                        month_day = line_day;
                        month_known = true;
                    }
                    // The line, its fields joined by tabs, written into room
                    // kept for the run: the header's part copied as made for
                    // it, each field of the line's own right-aligned in its
                    // width (blanks laid first over the widest field and
                    // past it).
                    const size_t most = stockist.size() + header_part.size() + dpct_text.size() + spct_text.size() +
                                        kLineOwnWidths + 2 * sizeof kBlanks;
                    if (pending + most > line_text.size()) write_pending();
                    if (line_text.size() < most) line_text.resize(most);
                    char* at = line_text.data() + pending;
                    auto raw = [&](std::string_view text) {
                        *at++ = '\t';
                        rt::copy_bytes(at, text.data(), text.size());
                        at += text.size();
                    };
                    // A text of the export's own (a number or a date: no tab
                    // or line break in it), cut to the width.
                    auto own = [&](std::string_view text, size_t width) {
                        *at++ = '\t';
                        std::memcpy(at, kBlanks, sizeof kBlanks);
                        const size_t n = std::min(text.size(), width);
                        rt::copy_bytes(at + width - n, text.data(), n);
                        at += width;
                    };
                    auto fixed = [&](double v, int width) {
                        own(printed(v, width, 2).text(), static_cast<size_t>(width));
                    };
                    rt::copy_bytes(at, stockist.data(), stockist.size());
                    at += stockist.size();
                    own(month, 6);
                    *at++ = '\t';
                    at = hestrel::put_field(at, code, 18);
                    rt::copy_bytes(at, header_part.data(), header_part.size());
                    at += header_part.size();
                    own(charged, 9);
                    own(number_text(free_v), 9);
                    own(number_text(rate), 9);
                    own(number_text(price), 9);
                    own(number_text(mrp), 9);
                    own(tax_row.at_end ? zero : number_text(tax_row.values[0]), 9);
                    own(numbers.fixed(gross, price.is_number() ? price.decimals() : 2), 12);
                    raw(dpct_text);
                    fixed(disc, 10);
                    own(numbers.fixed(tax, 2), 9);
                    raw(spct_text);
                    fixed(sdisc, 10);
                    own("", 9);
                    fixed(disc + sdisc, 9);
                    fixed(gross + tax - disc - sdisc, 9);
                    own("", 9);
                    *at++ = '\r';
                    *at++ = '\n';
                    pending = static_cast<size_t>(at - line_text.data());
                    if (pending >= kChunk) write_pending();
                }
                transfer::walk_ended(stock_walk, *stock);
            }
            transfer::walk_ended(header_walk, *header);
            header->CLOSE();
        }
        write_pending();
        for (DBFSERVER* t : {stock.get(), scheme_t.get(), customer.get(), batch.get(), taxtype.get()}) t->CLOSE();
        // A period without lines leaves an earlier export's file in place
        // unless the user says otherwise.
        if (!out.ok()) throw rt::Error::make(rt::EG_WRITE, "", out.error());
        if (!period.may_replace(out.lines(), nothing)) {
            out.drop();
            progress.close();
            return false;
        }
        if (!out.finish()) throw rt::Error::make(rt::EG_WRITE, "", out.error());
    } catch (rt::Error& e) {
        out.drop();
        progress.close();
        util::ui().error_box(GOMAINWINDOW, e.text() + "\nThe Hestrel files were not written.");
        return false;
    }
    progress.close();
    period.tell(out.lines(), nothing);
    return true;
}

}  // namespace transfer
