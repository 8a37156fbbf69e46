// The second edition's sales invoice: the layout asked in its combo box and
// the VAT question answered on the real dialogs, the stationery of the
// master row, and the blocks of each layout with their layout counts.
#include <functional>

#include "formats/defaults/tradedocs_testkit.h"
#include "platform/gui/control.h"
#include "platform/gui/robot.h"
#include "ui/boxes.h"
#include "ui/register.h"
#include "util/context.h"

namespace salesinvoiceqx_test {

using namespace tradedocs_test;
using gui::test::Dialog;
using gui::test::Match;

// Runs the format writer behind scripted dialogs and compares the blocks it writes with texts set
// out here. One full expectation is written by hand for the single copy and one for the 40-column
// copy, both plain and with VAT; single_copy() and narrow() edit them for the other answers. The
// double copy has no full text of its own: its test takes the 40-column blocks and derives what
// each row must have gained. The fixture's invoice() must script both dialogs before the writer
// runs, since the writer opens them itself.
const char* const kComments[] = {
    "*You can use MPDTXRATE,MPDSCRATE,MPDTXAMT,MPDSCAMT",
    "*You can use TaxString,Tax4,Taxable4,Tax12_5,Taxable12_5,mTx,TaxWithStr,mTaxableAmt,mMRPValue",
    R"~(* SortedItems:=.t. for sorted printing,SortedBy=>"GP" for Group +Product Name wise Sorting , SortedBy="T" for Tax +Product+batch wise ,SortedBy="PDSH" for Shelf+ProductName wise, SortedBy="PDCD" for Product code wise, SortedBy="PDNM" for Product Wise,, SortedBy="GENCD" for Genric+Product Name Wise Sorting)~"};

// The layout line is always the fourth entry, index 3, which is the one the variants below
// replace.
std::vector<std::string> first_line(const char* layout) {
    return {L({kComments[0]}), L({kComments[1]}), L({kComments[2]}), L({layout})};
}

// Spelled with a small o, as the writer spells it for a blank row. The comparison is by text, so
// ROut("") would not be equal to it.
const std::string kEmpty = L({R"~(Rout(""))~"});
const std::string kUnder = L({"ROutUnderLine()"});
const std::string kHeadComment = L({"*Header Part (Define PrintDuplicate=.t. to Print duplicate message)"});

// ---- one copy, plain stationery, VAT

std::string single_item(const char* stock) {
    // Used for items and returns with one table and for the NAC lines with the other; only batch
    // and expiry depend on it.
    const std::string s(stock);
    return L({R"~(ROut(PadR(mItems,3),5,_RIGHT,_NORMAL),;)~", R"~(RROut(Tran(mTabQty,"99999"),8,_CENTER,_NORMAL),;)~",
              "RROut(mPdName,22,_LEFT,_NORMAL),;", "RROut(mPacking,11,_LEFT,_NORMAL),;",
              "RROut(FV(" + s + R"~(,"BHNO"),12,_LEFT,_NORMAL),;)~",
              R"~(RROut(iif(USEEXPIRY,Right(DToC(FV()~" + s + R"~(,"EXPIRY")),7),"       "),8,_LEFT,_NORMAL),;)~",
              R"~(RROut(Tran(mAmt,"   9999999.99"),13,_RIGHT,_NORMAL))~"});
}

// Seven text lines but a single entry: the first call runs over the first six of them, broken in
// the middle of its expression. The VAT answer changes one line, the tax caption.
std::string single_total(bool vat) {
    return L(
        {R"~(ROut(iif(Finished,iif(mTotAmt<>mNetAmt ,"Total "+ Tran(mTotAmt,"99999.99")+" ","")+;)~",
         R"~(                  iif(mDiscAmt<>0      ,"Disc." +Tran(mDiscAmt,"9999.99"),"")+;)~",
         vat ? R"~(                  iif(mTaxAmt+mScAmt<>0,"VAT "  +Tran(mTaxAmt+mScAmt,"99999.99"),"")+;)~"
             : R"~(                  iif(mTaxAmt+mScAmt<>0," Tax " +Tran(mTaxAmt+mScAmt,"99999.99"),"")+;)~",
         R"~(                  iif(mOthAdj<>0       ,"OthAdj"+Tran(mOthAdj,"99999.99")+" ",""),;)~",
         R"~(         "Continued On..."+Tran(InvPg,"9")),PageWidth()-21,_LEFT,_NORMAL),;)~",
         R"~(RROut(iif(Finished," Net Amount "+Tran(mNetAmt,"999999.99"),"Total c/f   "+Tran(mTotAmt,"999999.99")),21,_RIGHT,_NORMAL))~"});
}

// The form with all parts present, from which single_copy() removes or replaces rows. Entry 0 of a
// block is its asterisk remark, so a row's index here is also its place among the printed rows,
// counted from 1.
Blocks single_vat_plain() {
    return {
        {"FirstLine",
         first_line("{|| HeadLines:= 8, ItemLines:=1, RetHLines:=2, RetDlines:=1, NacHLines:=2, NacDLines:=1, "
                    "FootLines:=6,SortedItems:=.f.,PrintDuplicate:=.t.}")},
        {"HeadLines",
         {kHeadComment,
          L({"ROut(AllTrim(mName),25,_LEFT,_EXP),;", R"~(RROut("",PageWidth()-50-24,_LEFT,_NORMAL),;)~",
             R"~(RROut("  "+"TIN  :  ",10,_LEFT,_DS),;)~", "RROut(mRstNo,11,_LEFT,_NORMAL)"}),
          L({R"~(ROut(AllTrim(mAddress)+", Ph.(O)"+AllTrim(mPhone1)+IIF(!Empty(mResPhone),"(R)"+mResPhone,""),51,_LEFT,_NORMAL),;)~",
             R"~(RROut("",PageWidth()-51-23),;)~", R"~(RROut("DL No. ",10,_LEFT,_DS),;)~",
             "RROut(mLicNo,15,_LEFT,_NORMAL)"}),
          L({R"~(ROut("VAT INVOICE No. ",16,_LEFT,_NORMAL),;)~",
             R"~(RROut(FV(SHTBL,"SHSSR")+PadL(mInvNo,6,"0")+" ",8,_LEFT,_NORMAL),;)~",
             R"~(RROut(" ",6,_LEFT,_NORMAL),;)~", "RROut(AllTrim(mInvType),6,_CENTER,_EXP),;",
             R"~(RROut(" "+AllTrim(PTPRMPT)+" : "+AllTrim(mPatient),36,_LEFT,_NORMAL))~"}),
          L({R"~(ROut(" Date: ",7,_LEFT,_NORMAL),;)~", "RROut(DToC(mInvDate),12,_LEFT,_NORMAL),;",
             R"~(RROut(" Time: ",6,_LEFT,_NORMAL),;)~", "RROut(mInvTime,5,_LEFT,_NORMAL),;",
             R"~(RROut(" ",14,_LEFT,_NORMAL),;)~",
             R"~(RROut(AllTrim(DTPRMPT)+" : "+AllTrim(mDtName),35,_LEFT,_NORMAL))~"}),
          kUnder,
          L({R"~(ROut("S.No.",5,_RIGHT,_NORMAL),;)~", R"~(RROut(" Qty.   ",8,_RIGHT,_NORMAL),;)~",
             R"~(RROut("Product Name",22,_LEFT,_NORMAL),;)~", R"~(RROut("Packing",11,_LEFT,_NORMAL),;)~",
             "RROut(BHPRMPT,12,_LEFT,_NORMAL),;", R"~(RROut(iif(USEEXPIRY,"  Expiry","      "),8,_LEFT,_NORMAL),;)~",
             R"~(RROut("AMOUNT",13,_RIGHT,_NORMAL))~"}),
          kUnder,
          L({R"~(iif(!lStart,ROut("Continued From... "+Tran(InvPg-1,"9"),19,_LEFT,_NORMAL),NIL),;)~",
             R"~(iif(!lStart,RROut("",38,_LEFT,_NORMAL),NIL),;)~",
             R"~(iif(!lStart,RROut("Total b/f",12,_LEFT,_NORMAL),NIL),;)~",
             R"~(iif(!lStart,RROut(Tran(mTotAmt,"9999999.99"),10,_RIGHT,_NORMAL),NIL))~"})}},
        {"ItemLines", {L({"* Detail Line"}), single_item("STOCKTBL")}},
        {"RetHLines", {L({"* Sale Return Head Line "}), kEmpty, L({R"~(ROut("Sale Return"))~"})}},
        {"RetDLines", {L({"*Sale Return Detail Line"}), single_item("STOCKTBL")}},
        {"NACHLines", {L({"* NAC Head Line "}), kEmpty, L({R"~(ROut("NAC"))~"})}},
        {"NACDLines", {L({"*NAC Detail Line"}), single_item("NACDTLTBL")}},
        {"FootLines",
         {L({"* Footer Part"}),
          L({R"~(ROut("Items:"+Tran(mItems,"999 "),10,_LEFT,_NORMAL),;)~",
             "RROut(TaxString,(PageWidth()-21)*iif(Len(taxstring)>PageWidth()-21,1.7,1),_LEFT,iif(Len(taxstring)>"
             "PageWidth()-21,_COMPRESS,_NORMAL)),;",
             R"~(RROut("-----------",11,_RIGHT,_NORMAL))~"}),
          single_total(true), kUnder,
          L({R"~(ROut("E. & O. E.",10,_LEFT,_NORMAL),;)~",
             R"~(RROut("Goods once sold will not be taken back.",39,_CENTER,_NORMAL),;)~",
             R"~(RROut("Subject to "+AllTrim(mStation)+" Jurisdiction.",PageWidth()-10-39,_RIGHT,_NORMAL))~"}),
          L({R"~(iif(Finished,ROut(FV(NOTETBL,"Note"),PageWidth(),_LEFT,_NORMAL),Rout("")))~"}), kEmpty}},
    };
}

// The single copy otherwise: the VAT answer changes the firm row, the
// invoice-number rows and the tax caption; pre-printed paper has blank rows
// for the printed parts and no duplicate mark.
Blocks single_copy(bool vat, bool plain) {
    Blocks b = single_vat_plain();
    // Only a VAT invoice on plain paper has eight head rows and the duplicate mark. The other
    // three combinations share this line with seven.
    if (!(vat && plain))
        lines_of(b, "FirstLine")[3] =
            L({"{|| HeadLines:= 7, ItemLines:=1, RetHLines:=2, RetDlines:=1, NacHLines:=2, NacDLines:=1, "
               "FootLines:=6,SortedItems:=.f.}"});
    // A reference into b, so the edits below change the result itself.
    std::vector<std::string>& head = lines_of(b, "HeadLines");
    if (plain && !vat) {
        head[1] = L({"ROut(AllTrim(mName),25,_LEFT,_EXP),;", R"~(RROut("",PageWidth()-50-24,_LEFT,_NORMAL),;)~",
                     R"~(RROut(" "+AllTrim(RSTPRMPT)+" ",10,_LEFT,_DS),;)~", "RROut(mRstNo,11,_LEFT,_NORMAL)"});
        // The number row and the date row, entries 3 and 4, give way to one combined row. That
        // takes the head from eight printed rows to seven, in step with the layout line above.
        head.erase(head.begin() + 3, head.begin() + 5);
        head.insert(
            head.begin() + 3,
            L({"ROut(AllTrim(mInvType),6,_LEFT,_NORMAL),;",
               R"~(RROut(" "+mBillPrompt+": "+FV(SHTBL,"SHSSR")+PadL(mInvNo,6,"0"),18,_LEFT,_NORMAL),;)~",
               R"~(RROut(" Date:",6,_LEFT,_NORMAL),;)~", "RROut(DToC(mInvDate),10,_LEFT,_NORMAL),;",
               R"~(RROut(" Time ",6,_LEFT,_NORMAL),;)~", "RROut(mInvTime,5,_LEFT,_NORMAL),;",
               R"~(RROut(AllTrim(DTPRMPT)+": ",10,_LEFT,_COMPRESS),;)~", "RROut(AllTrim(mDtName),13,_LEFT,_COMPRESS),;",
               R"~(RROut(" "+AllTrim(PTPRMPT)+": ",11,_LEFT,_COMPRESS),;)~",
               "RROut(AllTrim(mPatient),14,_LEFT,_COMPRESS)"}));
    }
    if (!plain) {
        // Copied out before head is assigned anew, as the assignment replaces the entry it comes
        // from. The brought-forward row is the only one that both papers share.
        const std::string brought = head.back();
        head = {kHeadComment,
                kEmpty,
                kEmpty,
                L({"ROut(AllTrim(mInvType),7,_LEFT,_NORMAL),;", R"~(RROut(" ",11,_LEFT,_NORMAL),;)~",
                   R"~(RROut(FV(SHTBL,"SHSSR")+PadL(mInvNo,6,"0"),7,_LEFT,_NORMAL),;)~",
                   R"~(RROut(" ",6,_LEFT,_NORMAL),;)~", "RROut(DToC(mInvDate),10,_LEFT,_NORMAL),;",
                   R"~(RROut(" ",6,_LEFT,_NORMAL),;)~", "RROut(mInvTime),;", R"~(RROut(" ",10,_LEFT,_COMPRESS),;)~",
                   "RROut(AllTrim(mDtName),13,_LEFT,_COMPRESS),;", R"~(RROut(" ",11,_LEFT,_COMPRESS),;)~",
                   "RROut(AllTrim(mPatient),14,_LEFT,_COMPRESS)"}),
                kEmpty,
                kEmpty,
                kEmpty,
                brought};
        std::vector<std::string>& foot = lines_of(b, "FootLines");
        // The line and the terms are on the paper already. Blank rows replace them one for one, so
        // the foot keeps its six rows.
        foot[3] = kEmpty;
        foot[4] = kEmpty;
    }
    // Done for both papers, as the tax caption follows the VAT answer even where the head no
    // longer shows it.
    lines_of(b, "FootLines")[2] = single_total(vat);
    return b;
}

// ---- 40 columns, plain stationery, VAT

std::string narrow_item(const char* stock) {
    // The expiry cell only reads Cargo1, so this entry means something only after the one that
    // cargo() gives for the same table.
    const std::string s(stock);
    return L({R"~(ROut(" "+Tran(mTabQty,"99999")+" ",7,_RIGHT,_COMPRESS),;)~", "RROut(mPdName,20,_LEFT,_COMPRESS),;",
              "RROut(mPacking,8,_LEFT,_COMPRESS),;", "RROut(FV(" + s + R"~(,"BHNO"),12,_LEFT,_COMPRESS),;)~",
              "RROut(Cargo1,6,_LEFT,_COMPRESS),;", R"~(RROut(Tran(mAmt," 9999999.99"),11,_RIGHT,_COMPRESS))~"});
}
std::string cargo(const char* stock) {
    // Starts with {||Cargo1 and no blank between, whereas the total row starts with {|| Cargo1.
    // The double copy test tells the two apart by that blank.
    return L({R"~({||Cargo1:=iif(USEEXPIRY,Right(Dtoc2(FV()~" + std::string(stock) + R"~(,"EXPIRY")),5),"     ")})~"});
}
// The first copy's rule: a row start and a bar of 64. The double copy test drops the first piece
// and expects 65 in the second bar.
const std::string kRule = L({R"~(ROut(""),;)~", "BarOut(_HZBAR,64,,_COMPRESS)"});

// The last line ends in a brace that closes the whole code block. In the double copy that brace
// moves to the end of the second copy.
std::string narrow_total(bool vat) {
    return L(
        {R"~({|| Cargo1:=iif(Finished,iif(mTotAmt<>mNetAmt ,"Total "+ Tran(mTotAmt,"99999.99")+" ","")+;)~",
         R"~(                         iif(mDiscAmt<>0      ,"Disc." +Tran(mDiscAmt,"999.99")+" ","")+;)~",
         vat ? R"~(                         iif(mTaxAmt+mScAmt<>0,"VAT "  +Tran(mTaxAmt+mScAmt,"999.99")+" ","")+;)~"
             : R"~(                         iif(mTaxAmt+mScAmt<>0,"Tax "  +Tran(mTaxAmt+mScAmt,"999.99")+" ","")+;)~",
         R"~(                         iif(mOthAdj<>0       ,"OAdj." +Tran(mOthAdj,"9999.99")+" ",""),;)~",
         R"~(                "Continued On..."+Tran(InvPg,"9")),;)~",
         R"~(    Cargo2:=iif(Finished," NetAmt. "+Tran(mNetAmt,"999999.99"),"Total c/f"+Tran(mTotAmt,"99999.99")),;)~",
         "            ROut(Cargo1 ,46,_LEFT,_COMPRESS),;", "            RROut(Cargo2,18,_RIGHT,_COMPRESS)}"});
}

// The base for narrow(), and through it for the double copy. The head has nine printed rows after
// its remark: firm, address, number, patient, doctor, rule, captions, rule and brought forward, so
// the first rule is entry 6.
Blocks narrow_vat_plain() {
    return {
        {"FirstLine",
         first_line("{|| HeadLines:= 9, ItemLines:=2, RetHLines:=2, RetDlines:=2, NacHLines:=2, NacDLines:=2,"
                    "FootLines:=5,SortedItems:=.f.,PrintDuplicate:=.t.}")},
        {"HeadLines",
         {kHeadComment,
          L({"ROut(AllTrim(mName) ,23,_LEFT,_EXP_COMP),;", R"~(RROut("TIN :"       ,6 ,_LEFT,_COMPRESS) ,;)~",
             "RROut(mRstNo        ,11,_LEFT,_COMPRESS) "}),
          L({R"~(ROut(AllTrim(mAddress)+",Ph."+AllTrim(mPhone1),49,_LEFT,_COMPRESS),;)~",
             R"~(RROut(" Reg:",5,_LEFT,_COMPRESS),;)~", "RROut(mLicNo,10,_LEFT,_COMPRESS)"}),
          L({"ROut(AllTrim(mInvType),7,_LEFT,_COMPRESS),;", R"~(RROut("VAT INVOICE No : ",17,_LEFT,_COMPRESS),;)~",
             R"~(RROut(FV(SHTBL,"SHSSR")+Padl(mInvNo,6,"0"),9,_LEFT,_COMPRESS),;)~",
             R"~(RROut(" Date : ",8,_LEFT,_COMPRESS),;)~", "RROut(DToC(mInvDate),10,_LEFT,_COMPRESS),;",
             R"~(RROut(" Time : ",8,_LEFT,_COMPRESS),;)~", "RROut(mInvTime,5,_LEFT,_COMPRESS)"}),
          L({R"~(ROut(PadR(PTPRMPT,10)+":",11,_LEFT,_COMPRESS),;)~", "RROut(AllTrim(mPatient),53,_LEFT,_COMPRESS)"}),
          L({R"~(ROut(PadR(DTPRMPT,10)+":",11,_LEFT,_COMPRESS),;)~", "RROut(AllTrim(mDtName),53,_LEFT,_COMPRESS)"}),
          kRule,
          L({R"~(ROut(" Qty.  ",7,_RIGHT,_COMPRESS),;)~", R"~(RROut("Product Name",20,_LEFT,_COMPRESS),;)~",
             R"~(RROut("Packing",8,_LEFT,_COMPRESS),;)~", "RROut(BHPRMPT,12,_LEFT,_COMPRESS),;",
             R"~(RROut(iif(USEEXPIRY,"Expiry","      "),6,_LEFT,_COMPRESS),;)~",
             R"~(RROut("     Amount",11,_RIGHT,_COMPRESS))~"}),
          kRule,
          L({R"~(iif(!lStart,ROut("Continued From... "+Tran(InvPg-1,"9"),19,_LEFT,_COMPRESS),NIL),;)~",
             R"~(iif(!lStart,RROut("",23,_LEFT,_COMPRESS),NIL),;)~",
             R"~(iif(!lStart,RROut("Total b/f",12,_LEFT,_COMPRESS),NIL),;)~",
             R"~(iif(!lStart,RROut(Tran(mTotAmt,"9999999.99"),10,_RIGHT,_COMPRESS),NIL))~"})}},
        {"ItemLines", {L({"* Detail Line"}), cargo("STOCKTBL"), narrow_item("STOCKTBL")}},
        {"RetHLines", {L({"* Sale Return Head Line "}), kEmpty, L({R"~(ROut("Sale Return" ,64,_LEFT,_COMPRESS))~"})}},
        {"RetDLines", {L({"*Sale Return Detail Line"}), cargo("STOCKTBL"), narrow_item("STOCKTBL")}},
        {"NACHLines", {L({"* NAC Head Line "}), kEmpty, L({R"~(ROut("NAC" ,64,_LEFT,_COMPRESS))~"})}},
        {"NACDLines", {L({"*NAC Detail Line"}), cargo("NACDTLTBL"), narrow_item("NACDTLTBL")}},
        {"FootLines",
         {L({"* Footer Part"}),
          L({R"~(ROut("Items:"+Tran(mItems,"999 "),10,_LEFT,_COMPRESS),;)~", R"~(RROut(" ",43,_LEFT,_COMPRESS),;)~",
             R"~(RROut("-----------",11,_RIGHT,_COMPRESS))~"}),
          narrow_total(true), kRule,
          L({R"~(ROut(" E.& O. E.",14,_LEFT,_COMPRESS),;)~",
             R"~(RROut("Subject to "+AllTrim(mStation)+" Jurisdiction.",52,_RIGHT,_COMPRESS))~"}),
          L({R"~(ROut(FV(NOTETBL,"Note"),64,_LEFT,_COMPRESS))~"})}},
    };
}

Blocks narrow(bool vat, bool plain) {
    Blocks b = narrow_vat_plain();
    // The count of head rows does not depend on the answer here; only the duplicate mark goes. It
    // does not depend on the paper either, so this line is settled before plain is looked at.
    if (!vat)
        lines_of(b, "FirstLine")[3] =
            L({"{|| HeadLines:= 9, ItemLines:=2, RetHLines:=2, RetDlines:=2, NacHLines:=2, NacDLines:=2,"
               "FootLines:=5,SortedItems:=.f.}"});
    std::vector<std::string>& head = lines_of(b, "HeadLines");
    if (plain && !vat) {
        // Firm row and number row are replaced in place. Unlike the single copy, no row is added
        // or removed, and the indexes of the later rows stay as they were.
        head[1] = L({"ROut(AllTrim(mName),21,_LEFT,_EXP_COMP),;",
                     R"~(RROut(AllTrim(RSTPRMPT)+" :",8,_LEFT,_COMPRESS),;)~", "RROut(mRstNo,11,_LEFT,_COMPRESS)"});
        head[3] = L({"ROut(AllTrim(mInvType),7,_LEFT,_COMPRESS),;", R"~(RROut(mBillPrompt+": ",10,_LEFT,_COMPRESS),;)~",
                     R"~(RROut(FV(SHTBL,"SHSSR")+Padl(mInvNo,6,"0"),10,_LEFT,_COMPRESS),;)~",
                     R"~(RROut(" Date : ",8,_LEFT,_COMPRESS),;)~", "RROut(DToC(mInvDate),12,_LEFT,_COMPRESS),;",
                     R"~(RROut(" Time : ",10,_LEFT,_COMPRESS),;)~", "RROut(mInvTime,7,_LEFT,_COMPRESS)"});
    }
    if (!plain) {
        // A copy again, since the assignment below discards the old rows.
        const std::string brought = head.back();
        // Patient and doctor keep rows of their own here, with 9 blank columns in place of the
        // caption: 9 + 55 = 64.
        head = {kHeadComment,
                kEmpty,
                kEmpty,
                L({"ROut(AllTrim(mInvType),7,_LEFT,_COMPRESS),;", R"~(RROut(" ",10,_LEFT,_COMPRESS),;)~",
                   R"~(RROut(FV(SHTBL,"SHSSR")+Padl(mInvNo,6,"0"),10,_LEFT,_COMPRESS),;)~",
                   R"~(RROut(" ",9,_LEFT,_COMPRESS),;)~", "RROut(DToC(mInvDate),10,_LEFT,_COMPRESS),;",
                   R"~(RROut(" ",13,_LEFT,_COMPRESS),;)~", "RROut(mInvTime,5,_LEFT,_COMPRESS)"}),
                L({R"~(ROut(" ",9,_LEFT,_COMPRESS),;)~", "RROut(AllTrim(mPatient),55,_LEFT,_COMPRESS)"}),
                L({R"~(ROut(" ",9,_LEFT,_COMPRESS),;)~", "RROut(AllTrim(mDtName),55,_LEFT,_COMPRESS)"}),
                kEmpty,
                kEmpty,
                kEmpty,
                brought};
        std::vector<std::string>& foot = lines_of(b, "FootLines");
        foot[3] = kEmpty;
        foot[4] = kEmpty;
    }
    // Comes after the edits for the paper because it applies to both.
    lines_of(b, "FootLines")[2] = narrow_total(vat);
    return b;
}

// ---- the fixture: the dialogs on the real window classes

class SalesInvoiceQx : public DefaultFormats {
protected:
    // Answers the modal dialogs while the writer is waiting in them.
    gui::test::Robot robot;
    ::ui::WindowBoxes boxes;

    void SetUp() override {
        DefaultFormats::SetUp();
        ::ui::register_classes();
        // Cleared after the base set-up, so the boxes open without a main window behind them.
        GOMAINWINDOW = Value();
    }

    // The layout chosen by the text shown in the combo box (nullptr: the
    // box closed without OK), the VAT question answered.
    Blocks invoice(const char* doc_type, int stationery, const char* layout, bool vat,
                   std::function<void(Dialog&)> look = {}) {
        // Registered before write(), because the box is modal: once it is open, control comes back
        // here only through this function. It captures by value, so it holds its own copy of look
        // and of the layout pointer.
        robot.on_modal(Match::cls("INPUTBOXCOMBO").caption("Sales Invoice Format"), [=](Dialog& d) {
            if (look) look(d);
            // Comes after look, so a test may examine the box and still leave it without OK.
            if (!layout) return d.close();
            // Chosen by the text on show. The writer gets the code that goes with it, so this also
            // tests the pairing of text and code.
            d.select("CONTROL", layout);
            d.click("PBOK");
        });
        // The second question comes up for each layout and also after the first box was closed, so
        // it is expected without condition.
        robot.answer_box(Match::cls("TBYESNOBOX").caption("Vat Format").text("Invoice for Vat System"),
                         vat ? "&Yes" : "&No");
        Blocks got = write(doc_type, stationery, "CCREATESIFMT");
        // Catches a writer that skips one of the two questions. Without it a missing dialog would
        // go unnoticed whenever the blocks happened to be right.
        EXPECT_TRUE(robot.all_expectations_met());
        return got;
    }
};

TEST_F(SalesInvoiceQx, LayoutQuestionOffersTheThreeLayoutsWithOkOnly) {
    // The checks run inside the open box; the blocks that come back are not looked at. The text on
    // show before any choice proves the preset, and the width of 150 is the one the writer asks
    // for.
    invoice("SI", 0, "Single Copy", true, [](Dialog& d) {
        EXPECT_EQ(d.control("CTEXT").caption(), "Invoice Type");
        EXPECT_EQ(d.control("CTEXT").size(), (gui::Size{80, 18}));
        EXPECT_EQ(d.control("CONTROL").size(), (gui::Size{150, 22}));
        EXPECT_EQ(d.text("CONTROL"), "Single Copy");
        EXPECT_FALSE(d.control("PBEXIT").visible());
    });
}

TEST_F(SalesInvoiceQx, SingleCopyOnPlainStationeryAsAVatInvoice) {
    // The one case compared with the text written out in full, without passing through the edits
    // of single_copy().
    const Blocks got = invoice("SI", 0, "Single Copy", true);
    expect_blocks(got, single_vat_plain());
    expect_counts(got);
    expect_compiles(got);
}

TEST_F(SalesInvoiceQx, SingleCopyVariantsAndTheBoxLeftWithoutOk) {
    struct Case {
        int stationery;
        bool vat;
        const char* layout;
    };
    // Only 1 is pre-printed paper here; the box closed writes one copy.
    const Case cases[] = {{0, false, "Single Copy"},
                          {1, true, "Single Copy"},
                          {1, false, nullptr},
                          {2, true, nullptr},
                          {0, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stationery) + (c.vat ? " VAT" : " not VAT"));
        const Blocks got = invoice("SI", c.stationery, c.layout, c.vat);
        // With stationery 2 and VAT the expectation is the unedited base, so that row shows both
        // that 2 counts as plain paper and that a closed box gives a full single copy.
        expect_blocks(got, single_copy(c.vat, c.stationery != 1));
        expect_counts(got);
        expect_compiles(got);
    }
}

TEST_F(SalesInvoiceQx, FortyColumnsOnEitherStationeryAndTheProformaInvoice) {
    struct Case {
        const char* type;
        int stationery;
        bool vat;
    };
    // The document type is not passed on to narrow(): a proforma invoice is expected to have the
    // same text as a sales invoice. The first four rows cover the four combinations of paper and
    // VAT answer.
    const Case cases[] = {{"SI", 0, true}, {"SI", 0, false}, {"SI", 1, true}, {"PF", 1, false}, {"PF", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + std::to_string(c.stationery) + (c.vat ? " VAT" : " not VAT"));
        const Blocks got = invoice(c.type, c.stationery, "Single 40 Col.", c.vat);
        expect_blocks(got, narrow(c.vat, c.stationery != 1));
        expect_counts(got);
        expect_compiles(got);
    }
}

// ---- two copies side by side

// Splits an entry into its pieces (CR LF kept off).
std::vector<std::string> pieces_of(const std::string& entry) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < entry.size()) {
        // Every piece, the last included, is expected to end in CR LF. An entry of "a,;" and "b",
        // each so ended, gives those two pieces, and at then stands at the end of the text.
        const size_t end = entry.find("\r\n", at);
        out.push_back(entry.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

// A piece without blanks outside its quoted texts.
std::string tight(const std::string& piece) {
    std::string out;
    bool quoted = false;
    for (char c : piece) {
        // Each quote mark switches the state, and the mark itself is kept. Blanks inside a text
        // are part of what is printed, so only those between arguments may go: "TIN :"   ,6 ,
        // becomes "TIN :",6,.
        if (c == '"') quoted = !quoted;
        if (quoted || c != ' ') out += c;
    }
    return out;
}

// A first copy's piece as the second copy has it.
std::string second_copy(const std::string& piece) {
    std::string s = tight(piece);
    const size_t at = s.find("ROut(");
    // The same rule as in the writer but written anew, so that a mistake there is not repeated in
    // the expectation. A piece that already starts with RROut( is left alone.
    if (at != std::string::npos && (at == 0 || s[at - 1] != 'R')) s.insert(at, "R");
    // Only the bar and the two captions are 65 wide in the second copy. The note's cell is also 64
    // wide but is not in this list, so it has to stay at 64.
    for (const char* wide : {"BarOut(_HZBAR,64,", "\"Sale Return\",64,", "\"NAC\",64,"}) {
        const std::string w = tight(wide);
        // Each pattern ends in the three characters 64 and a comma, so size() - 3 points at the 6,
        // and two characters are replaced. BarOut(_HZBAR,64,,_COMPRESS) becomes
        // BarOut(_HZBAR,65,,_COMPRESS).
        if (const size_t k = s.find(w); k != std::string::npos) s.replace(k + w.size() - 3, 2, "65");
    }
    return s;
}

// Four runs, both VAT answers on both papers. Each row is checked against the 40-column text by
// rule, and the rows with something special are then compared in full, since the rule leaves
// blanks out of account.
TEST_F(SalesInvoiceQx, DoubleCopyRepeatsEachPrintedRowAfterAGap) {
    for (bool vat : {true, false})
        for (int stationery : {0, 1}) {
            SCOPED_TRACE(std::to_string(stationery) + (vat ? " VAT" : " not VAT"));
            const Blocks got = invoice("SI", stationery, "Double Copy", vat);
            const Blocks single = narrow(vat, stationery != 1);
            // The same blocks, entries and counts as the 40-column copy.
            ASSERT_EQ(tradedocs_test::names(got), tradedocs_test::names(single));
            expect_counts(got);
            expect_compiles(got);
            for (size_t b = 0; b < got.size(); ++b) {
                // Asserted, because the loop below uses one index for both lists. It also holds
                // the writer to its promise that a second copy makes rows longer and never adds
                // any.
                ASSERT_EQ(got[b].lines.size(), single[b].lines.size()) << got[b].name;
                for (size_t i = 0; i < got[b].lines.size(); ++i) {
                    const std::string& one = single[b].lines[i];
                    const std::string& two = got[b].lines[i];
                    SCOPED_TRACE(got[b].name + " entry " + std::to_string(i + 1));
                    // Comments, empty rows, the Cargo1 lines and the layout
                    // line stay as they are.
                    if (got[b].name == "FirstLine" || one[0] == '*' || one == kEmpty ||
                        one.rfind("{||Cargo1", 0) == 0) {
                        // Nothing here is doubled: one blank row serves both copies, and so does
                        // one Cargo1. The layout line is equal too, which means both narrow
                        // layouts announce the same counts.
                        EXPECT_EQ(two, one);
                        continue;
                    }
                    // The first copy's pieces, the last now continued.
                    const std::vector<std::string> p1 = pieces_of(one), p2 = pieces_of(two);
                    // Needed before the comparisons below, which read p2 at p1.size(), one place
                    // past the first copy.
                    ASSERT_GT(p2.size(), p1.size());
                    // Stops before the last piece, whose ending changes when the row goes on. For
                    // the total row this is all that is compared here.
                    for (size_t k = 0; k + 1 < p1.size(); ++k) EXPECT_EQ(p2[k], p1[k]);
                    // The total row is the only entry still here that ends in a brace. It
                    // continues inside its code block and not by the general rule.
                    if (p1.back().back() == '}') continue;  // the total row, below
                    EXPECT_EQ(p2[p1.size() - 1], p1.back() + ",;");
                    // The gap, then the second copy: the same calls (blanks
                    // between arguments aside), the row's first an RROut,
                    // the rules and captions 65 wide, no row start.
                    const std::string& gap = p2[p1.size()];
                    EXPECT_TRUE(gap == R"~(RROut(" "              ,7 ,_LEFT,_COMPRESS),;)~" ||
                                gap == R"~(RROut(" "           ,7 ,_LEFT,_COMPRESS),;)~" ||
                                gap == R"~(RROut(" "              ,4 ,_LEFT,_COMPRESS),;)~" ||
                                gap == R"~(iif(!lStart,RROut("",7,_LEFT,_COMPRESS),NIL),;)~")
                        << gap;
                    // Built from the first copy: a rule of two pieces leaves one, since its row
                    // start is passed over, and any other row keeps its number of pieces.
                    std::vector<std::string> want;
                    for (const std::string& piece : p1)
                        if (piece != R"~(ROut(""),;)~") want.push_back(second_copy(piece));
                    // Begins one place after the gap. If the writer repeated a row start, this
                    // list would be longer than want and the comparison would fail.
                    std::vector<std::string> second(p2.begin() + p1.size() + 1, p2.end());
                    // Blanks are taken out on both sides, because the second firm row is stored
                    // with other blanks than the first.
                    for (std::string& piece : second) piece = tight(piece);
                    for (std::string& piece : want)
                        if (piece.size() >= 2 && piece.compare(piece.size() - 2, 2, ",;") != 0) piece += ",;";
                    // The loop has given each piece a continuation mark; this takes it off the
                    // last, which ends the entry. Both lists are then alike in their endings.
                    want.back().resize(want.back().size() - 2);
                    EXPECT_EQ(second, want);
                }
            }
            const std::vector<std::string>& head = find_block(got, "HeadLines")->lines;
            // Compared to the letter, as the check above would accept any blanks here. The copies
            // differ in the name's argument, in the 6 and after the last bracket.
            if (stationery == 0 && vat) {
                // The firm row exactly as stored.
                EXPECT_EQ(
                    head[1],
                    L({"ROut(AllTrim(mName) ,23,_LEFT,_EXP_COMP),;", R"~(RROut("TIN :"       ,6 ,_LEFT,_COMPRESS) ,;)~",
                       "RROut(mRstNo        ,11,_LEFT,_COMPRESS) ,;", R"~(RROut(" "           ,7 ,_LEFT,_COMPRESS),;)~",
                       "RROut(AllTrim(mName),23,_LEFT,_EXP_COMP),;", R"~(RROut("TIN :"       ,6,_LEFT,_COMPRESS) ,;)~",
                       "RROut(mRstNo        ,11,_LEFT,_COMPRESS)"}));
            }
            if (stationery == 0) {
                // Entry 6 is the first rule, after the remark and five text rows. The second bar
                // follows the gap directly, with no ROut("") between.
                EXPECT_EQ(head[6],
                          L({R"~(ROut(""),;)~", "BarOut(_HZBAR,64,,_COMPRESS),;",
                             R"~(RROut(" "              ,7 ,_LEFT,_COMPRESS),;)~", "BarOut(_HZBAR,65,,_COMPRESS)"}));
                // Only this row has the gap of 4, because its cells add up to 14 + 52 = 66.
                EXPECT_EQ(find_block(got, "FootLines")->lines[4],
                          L({R"~(ROut(" E.& O. E.",14,_LEFT,_COMPRESS),;)~",
                             R"~(RROut("Subject to "+AllTrim(mStation)+" Jurisdiction.",52,_RIGHT,_COMPRESS),;)~",
                             R"~(RROut(" "              ,4 ,_LEFT,_COMPRESS),;)~",
                             R"~(RROut(" E.& O. E.",14,_LEFT,_COMPRESS),;)~",
                             R"~(RROut("Subject to "+AllTrim(mStation)+" Jurisdiction.",52,_RIGHT,_COMPRESS))~"}));
            }
            // On both papers, since the row is the same there. All nine calls, the gap included,
            // test lStart, so nothing of the row is printed on the first page.
            EXPECT_EQ(head.back(),
                      L({R"~(iif(!lStart,ROut("Continued From... "+Tran(InvPg-1,"9"),19,_LEFT,_COMPRESS),NIL),;)~",
                         R"~(iif(!lStart,RROut("",23,_LEFT,_COMPRESS),NIL),;)~",
                         R"~(iif(!lStart,RROut("Total b/f",12,_LEFT,_COMPRESS),NIL),;)~",
                         R"~(iif(!lStart,RROut(Tran(mTotAmt,"9999999.99"),10,_RIGHT,_COMPRESS),NIL),;)~",
                         R"~(iif(!lStart,RROut("",7,_LEFT,_COMPRESS),NIL),;)~",
                         R"~(iif(!lStart,RROut("Continued From... "+Tran(InvPg-1,"9"),19,_LEFT,_COMPRESS),NIL),;)~",
                         R"~(iif(!lStart,RROut("",23,_LEFT,_COMPRESS),NIL),;)~",
                         R"~(iif(!lStart,RROut("Total b/f",12,_LEFT,_COMPRESS),NIL),;)~",
                         R"~(iif(!lStart,RROut(Tran(mTotAmt,"9999999.99"),10,_RIGHT,_COMPRESS),NIL))~"}));
            // Entry 2, after the remark and the blank row. The second caption keeps its blank
            // before the comma and differs only in its start and its 65.
            EXPECT_EQ(find_block(got, "RetHLines")->lines[2], L({R"~(ROut("Sale Return" ,64,_LEFT,_COMPRESS),;)~",
                                                                 R"~(RROut(" "              ,7 ,_LEFT,_COMPRESS),;)~",
                                                                 R"~(RROut("Sale Return" ,65,_LEFT,_COMPRESS))~"}));
            EXPECT_EQ(find_block(got, "NACHLines")->lines[2],
                      L({R"~(ROut("NAC" ,64,_LEFT,_COMPRESS),;)~", R"~(RROut(" "              ,7 ,_LEFT,_COMPRESS),;)~",
                         R"~(RROut("NAC" ,65,_LEFT,_COMPRESS))~"}));
            // The total row: one code block, the second copy after an empty
            // cell 7 wide, closed after the second copy's last cell.
            std::vector<std::string> total = pieces_of(narrow_total(vat));
            // The brace comes off and a continuation mark takes its place, as the code block now
            // runs on into the second copy.
            total.back() = "            RROut(Cargo2,18,_RIGHT,_COMPRESS),;";
            for (const char* p :
                 {R"~(            RROut("",7,,_COMPRESS),;)~", "            RROut(Cargo1 ,46,_LEFT,_COMPRESS),;",
                  "            RROut(Cargo2,18,_RIGHT,_COMPRESS)}"})
                total.push_back(p);
            // Compared piece by piece and with all blanks, the indents included. The values are
            // worked out once: both copies print the same Cargo1 and Cargo2.
            EXPECT_EQ(pieces_of(find_block(got, "FootLines")->lines[2]), total);
        }
}

}  // namespace salesinvoiceqx_test
