/*
 * Enters the trade documents' format writers under their message names and holds the pieces those
 * writers can share. Text goes through a Block, which keeps just the name of its block and passes
 * each piece straight to fwrite, so blocks may be filled in turn while the order of calls within
 * one block decides its lines. The two queries read the format table's current row and ask the
 * user for the invoice kind. The return example is written through three Blocks, one for each
 * section.
 */
#include "formats/defaults/tradeformats.h"

#include "formats/defaults/names.msg.h"
#include "formats/defaults/writers.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "settings/format.names.h"
#include "util/context.h"
#include "util/windowhooks.h"

using rt::Value;

namespace formats {

namespace tradeformats_cpp {

// Each row pairs the address of a message name with the function that answers it. The functions
// share one signature, so the compiler does not notice a name paired with the wrong writer.
const DefaultWriter kTradeWriters[] = {
    {&::names::formats_defaults::msg::CREATECMFMT, &tradeformats::CREATECMFMT},
    {&::names::formats_defaults::msg::CREATESIFMT, &tradeformats::CREATESIFMT},
    {&::names::formats_defaults::msg::CREATEFMTORD, &tradeformats::CREATEFMTORD},
    {&::names::formats_defaults::msg::CREATEFMTSORD, &tradeformats::CREATEFMTSORD},
    {&::names::formats_defaults::msg::CREATEFMTSCH, &tradeformats::CREATEFMTSCH},
    {&::names::formats_defaults::msg::CREATESTKLOCFMT, &tradeformats::CREATESTKLOCFMT},
};

}  // namespace tradeformats_cpp

void register_trade_formats() { add_default_writers(tradeformats_cpp::kTradeWriters); }

namespace tradeformats {

// The line end follows a trailing ";" too: "a;" is stored as "a;" plus CR LF, the sequence by
// which a continued line is recognised.
void Block::operator()(std::string_view piece) const {
    std::string text(piece);
    text += "\r\n";
    fwrite(name_, text);
}

// Whatever is written next to the same block follows directly on this text, so the caller supplies
// any line end or ";" it needs.
void Block::raw(std::string_view text) const { fwrite(name_, text); }

// An empty or non-numeric field counts as plain stationery; 1 or any other non-zero number is
// pre-printed. The table must already stand on the format's master row.
bool pre_printed(FORMAT& table) {
    const Value layout = table.get(names::FORMAT::Fld::FMTLINEINO());
    return layout.is_number() && layout.number_value() != 0;
}

// Without a combo box nothing is asked and the answer is "I". Otherwise the user sees the first
// text of each pair and the second is the answer: choosing "VAT INVOICE" gives "V".
std::string ask_invoice_kind(int label_height) {
    const std::string preset = "I";
    if (!util::has_combo_box()) return preset;
    rt::Array kinds;
    for (auto [text, code] : {std::pair{"INVOICE", "I"}, {"VAT INVOICE", "V"}, {"MRP INVOICE", "M"}})
        kinds.add(Value(rt::Array{Value(text), Value(code)}));
    // No Exit button: the box is left only by OK or by closing it, which
    // answers the preset.
    const Value answer = util::ask_combo(GOMAINWINDOW, {.caption = "Invoice Format",
                                                        .preset = Value(preset),
                                                        .choices = kinds,
                                                        .label = "Invoice Type",
                                                        .label_height = label_height});
    // An answer that is not a string becomes empty here, so it ends as "V" like a blank one, not
    // as the preset "I".
    const std::string kind = answer.is_string() ? rt::alltrim(answer.string_value()) : std::string();
    return kind.empty() ? "V" : kind;
}

// The "*" opening a stored line comments out all the pieces joined to it by ";", so only the first
// piece carries one; the note is written as given and needs its own. In the detail, "$" tests for
// a substring: types "C" and "D" take the first line, others the second. There an amount of type
// "M" gets ten leading blanks in a width of 20, which moves 150.00 from the received column to the
// replaced one.
void write_return_example(std::string_view note) {
    const Block head("SiRetHLine"), detail("SiRetDtl"), foot("SiRetFLine");
    head(note);
    head(
        R"f(* iif(CrDrLine,ROut("B:Breakage"+iif(USEEXPIRY,"/E:Expiry","")+"/P:Price Diff./R:Returns/M:Replacement",PageWidth(),_LEFT,_UL),;)f");
    head(R"f(  ROut("GOODS REPLACEMENT DETAILS",PageWidth(),_LEFT,_UL)))f");
    head(R"f(* ROut("Particulars",28,,_ELITE),;)f");
    head(R"f(  RROut("Quantity ",9,,_ELITE),;)f");
    head(R"f(  RROut(AllTrim(BTNAME),10,,_ELITE),;)f");
    head(R"f(  RROut(" MRP",9,,_ELITE),;)f");
    head(R"f(  RROut("Rate",9,,_ELITE),;)f");
    head(R"f(  RROut("",15,,_ELITE),;)f");
    head(R"f(  RROut("  Recd.Amt",,,_ELITE),;)f");
    head(R"f(  RROut("  Repl.Amt",,,_ELITE))f");

    detail(
        R"f(* iif(FV(DTBL,"CDTYPE") $ "CD",ROut(fCDTYPE+" "+AllTrim(AccountName(FV(DTBL,"CDPOSTAC")))+" "+AllTrim(FV(DTBL,"CDREMARKS")),72,,_ELITE),NIL),;)f");
    detail(
        R"f(  iif(FV(DTBL,"CDTYPE") $ "CD",RROut(Tran(Abs(FV(DTBL,"CDAMOUNT")),"9999999.99"),10,_RIGHT,_ELITE),NIL))f");
    detail(R"f(* iif(!(FV(DTBL,"CDTYPE") $ "CD"),ROut(fCDTYPE+" "+FV(PRODTBL,"PDname"),20,,_ELITE),NIL),;)f");
    detail(R"f(  iif(!(FV(DTBL,"CDTYPE") $ "CD"),RROut(mpack,7,,_ELITE),NIL),;)f");
    detail(R"f(  iif(!(FV(DTBL,"CDTYPE") $ "CD"),RROut(Tran(FV(DTBL,"CDQTY"),"99999.99"),9,_RIGHT,_ELITE),NIL),;)f");
    detail(R"f(  iif(!(FV(DTBL,"CDTYPE") $ "CD"),RROut(" "+FV(DTBL,"CDBHNO"),10,,_ELITE),NIL),;)f");
    detail(R"f(  iif(!(FV(DTBL,"CDTYPE") $ "CD"),RROut(mCDMRP,9,_RIGHT,_ELITE),NIL),;)f");
    detail(R"f(  iif(!(FV(DTBL,"CDTYPE") $ "CD"),RROut(mCDPRICE,9,_RIGHT,_ELITE),NIL),;)f");
    detail(R"f(  iif(!(FV(DTBL,"CDTYPE") $ "CD"),RROut(mSCHEME,15,,_ELITE),NIL),;)f");
    detail(
        R"f(  iif(!(FV(DTBL,"CDTYPE") $ "CDM"),RROut(Tran(Abs(FV(DTBL,"CDAMOUNT")),"9999999.99"),10,_RIGHT,_ELITE),NIL),;)f");
    detail(
        R"f(  iif(FV(DTBL,"CDTYPE")=="M",RROut(Space(10)+Tran(Abs(FV(DTBL,"CDAMOUNT")),"9999999.99"),20,_RIGHT,_ELITE),NIL))f");
    detail(R"f(* RROut(" "+FV(DTBL,"CDREMARKS"),40,,_ELITE))f");

    foot(R"f(* iif(F6CrDrLine,ROut(iif(totcdamt<0,"Add","Less")+" Cr/Dr Note No."+cCRDRNO,60,,_ELITE_UL),NIL),;)f");
    foot(R"f(  iif(F5CrDrLine,ROut(CdTxSuffer+" Total",60,,_ELITE_UL),NIL),;)f");
    foot(R"f(  iif(F6ReplLine,ROut("GOODS REPLACED AGAINST CREDIT NOTE NO."+cREPLNO,60,,_ELITE_UL),NIL),;)f");
    foot(R"f(  iif(F6ReplLine,RROut(Tran(mRecdAmt,"9999999.99"),10,_RIGHT,_ELITE_UL),NIL),;)f");
    foot(R"f(  iif(F6ReplLine,RROut(Tran(mReplAmt,"9999999.99"),10,_RIGHT,_ELITE_UL),NIL),;)f");
    foot(
        R"f(  iif(F5ReplLine,ROut("DIFF. "+Tran(mRecdAmt-mReplAmt,"9999999.99")+"  NET DIFF. "+Tran(-FV(HDRTBL,"SIothadj"),"9999999.99"),60,,_ELITE_UL),NIL),;)f");
    foot(R"f(  iif(F5ReplLine,RROut("TOTAL==>",20,_RIGHT,_ELITE_UL),NIL))f");
}

}  // namespace tradeformats

}  // namespace formats
