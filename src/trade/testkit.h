// What the trade calculations' tests share: a company folder with the
// settings objects, the trade classes registered, and the tax-type and
// batch tables opened in the orders the calculations seek.
#pragma once

#include "tables/testkit.h"
#include "trade/register.h"

namespace tradetest {

using namespace tablestest;

class TradeFixture : public CheckedTablesFixture {
protected:
    rt::Ref<DBFSERVER> taxes, batches;

    void SetUp() override {
        CheckedTablesFixture::SetUp();
        trade::register_classes();
        taxes = make_server("TAXTYPE", Value(2), Value("TX_NO"));
        batches = make_server("BATCH", Value(2), Value("BH_PB"));
        ASSERT_TRUE(taxes->used());
        ASSERT_TRUE(batches->used());
    }
    void tax(const char* code, Row row) {
        row.push_back({"TXSEQNO", Value(code)});
        add(*taxes, row);
    }
    void batch(const char* product, const char* number, Row row) {
        row.push_back({"BHPDCODE", Value(product)});
        row.push_back({"BHNO", Value(number)});
        add(*batches, row);
    }
};

}  // namespace tradetest
