// The program's bitmap classes: each is the window layer's BITMAP on one
// named picture resource of the program (the quick-launch panels' button
// pictures and a few that no window uses).
#include "platform/gui/values.h"
#include "ui/core/corecontrols.h"

namespace ui {

namespace bitmaps {

struct BitmapClass {
    const char* cls;
    const char* resource;
};

// One bitmap class a row, in the order of registration.
namespace NAMEDBITMAP_decl {

constexpr BitmapClass kClasses[] = {
    {"BMPSALESINVOICE", "BmpSalesInvoice"},
    {"BMPVATCALCSCREEN", "BmpVatCalcScreen"},
    {"BMPLOGO", "BmpLogo"},
    {"BMPPAYMENTS", "BmpPayments"},
    {"BMPCASH", "BmpCash"},
    {"BMPMONEY", "BmpMoney"},
    {"BMPINVOICE", "BmpInvoice"},
    {"BMPPLUS", "BmpPlus"},
    {"BMPITEMS", "BmpItems"},
    {"BMPSUPPLIER", "BmpSupplier"},
    {"BMPTAX", "BmpTax"},
    {"BMPPATIENT", "BmpPatient"},
    {"BMPPROFIT", "BmpProfit"},
    {"BMPEXPENCES", "BmpExpences"},
    {"BMPORDERSUPPLIER", "BmpOrderSupplier"},
    {"BMPJOURNALVOUCHER", "BmpJournalVoucher"},
    {"BMPACCOUNTSTMT", "BmpAccountStmt"},
    {"BMPVAT", "BmpVAT"},
    {"BMPPURCHASEINVOICE", "BmpPurchaseInvoice"},
    {"BMPBKP", "BmpBkp"},
    {"BMPDAILYSALE", "BmpDailySale"},
    {"BMPDAILYSALES", "BmpDailySales"},
    {"BMPDAILYSALESNSTK", "BmpDailySalesNStk"},
    {"BMPEXIT1", "BmpExit1"},
    {"BMPLEFTARRHRD", "BmpLeftArrHrd"},
    {"BMPPRODQRY", "BmpProdQry"},
    {"BMPRES", "BmpRes"},
    {"BMPRIGHTARR", "BmpRightArr"},
    {"BMPRIGHTARRHRD", "BmpRightArrHrd"},
    {"BMPSUPPQRY", "BmpSuppQry"},
    {"BMPTEMPLATEPURPLE", "BmpTemplatePurple"},
    {"BMPTOURMAIN", "BmpTourMain"},
    {"BMPTRANQRY", "BmpTranQry"},
    {"BMPWASTE", "BmpWaste"},
    {"BMPEXIT", "BmpExit"},
    {"BMPHELP", "BmpHelp"},
    {"BMPTOUR", "BmpTour"},
    {"BMPPRODUCT", "BmpProduct"},
    {"BMPSTRUCTUREVERIFY", "BmpStructureVerify"},
};

}  // namespace NAMEDBITMAP_decl

// A BITMAP that answers as the class it was made as.
class NAMEDBITMAP : public gui::BITMAP {
public:
    const rt::Class* cls = nullptr;
    const rt::Class& rt_class() const override { return cls ? *cls : gui::BITMAP::static_class(); }
};

}  // namespace bitmaps

void register_bitmap_classes() {
    using bitmaps::NAMEDBITMAP;
    for (const bitmaps::BitmapClass& b : bitmaps::NAMEDBITMAP_decl::kClasses) {
        auto holder = std::make_shared<const rt::Class*>(nullptr);
        const std::string resource = b.resource;
        const rt::Class& c =
            rt::ClassDef<NAMEDBITMAP>(b.cls, gui::BITMAP::static_class())
                .factory([holder, resource](rt::Args) {
                    rt::Ref<NAMEDBITMAP> o(new NAMEDBITMAP);
                    o->cls = *holder;
                    o->resource.name = resource;
                    return rt::Ref<rt::Object>(o);
                })
                .method("INIT", std::function<rt::Value(NAMEDBITMAP&, rt::Args)>([resource](NAMEDBITMAP& o, rt::Args) {
                            o.resource = gui::ResourceId{0, resource};
                            return rt::Value();
                        }))
                .build();
        *holder = &c;
    }
}

}  // namespace ui
