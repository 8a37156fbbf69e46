// Credit/debit notes printed end to end: a note of the kit's company
// through the default format of its kind to DOS text, the pages as they
// come out (the app's Qt tests print the same note to a PDF).
#include <gtest/gtest.h>

#include "formats/defaults/printeddocs_samples.h"

using rt::Value;

namespace printednotes_test_cpp {

using namespace docprint_kit;
using namespace printeddocs_kit;
using namespace printeddocs_samples;

class PrintedNote : public PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        note_tables();
    }
};

// A credit note on plain stationery: the framed header with the party, the
// number with the principal's alias, the reference; goods returned, expired
// and of a price difference with a money line; totals with the other
// adjustment and the tax; the legend and the signature.
TEST_F(PrintedNote, APlainCreditNotePrintsItsFramedHeaderLinesAndTotals) {
    set_sys("USEEXPIRY"_sym, Value(true));
    const int32_t id = create_format("SR", kPlain, {"Cr/Dr Note"});
    const Pages pages = print_dos(id, "SR", {Document{}}, 96, 48, note_run(note_lines(), note_values()));
    expect_dos(pages, {page(kPlainCreditNote)});
}

// A return to the supplier on pre-printed stationery that comes out as a
// debit: no frame and no captions, the number with its series letter, the
// supplier's sales-tax number, goods issued, the blanked note name.
TEST_F(PrintedNote, APrePrintedReturnToSupplierPrintsOnlyItsValues) {
    set_sys("USEEXPIRY"_sym, Value(true));
    const int32_t id = create_format("PR", kPrePrinted, {});
    const Pages pages =
        print_dos(id, "PR", {Document{}}, 96, 48, note_run(return_to_supplier_lines(), return_to_supplier_values()));
    expect_dos(pages, {page(kPrePrintedReturnToSupplier)});
}

}  // namespace printednotes_test_cpp
