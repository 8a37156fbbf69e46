#include "platform/runtime/block.h"

#include "platform/runtime/error.h"
#include "platform/runtime/weight.h"

namespace rt {

namespace {
// One a routine makes while a run of stored texts is charged is charged to
// the run with its text, and given back when it is freed (budget.h).
class LambdaBlock final : public Block {
public:
    LambdaBlock(std::function<Value(Args)> fn, std::string text, int params)
        : Block(std::move(text), params), fn_(std::move(fn)) {
        if (budget::charging()) [[unlikely]]
            charge_.add(sizeof(LambdaBlock) + 16 + budget::text_heap(this->text().size()));
    }
    ~LambdaBlock() override { charge_.give_back(); }
    Value eval(Args args) const override { return fn_(args); }
    // What the routine's callable holds is the program's.
    void weigh(StoredWeight& w) const override { w.add(charge_.bytes, charge_.tag); }

private:
    std::function<Value(Args)> fn_;
    budget::Charge charge_;
};
}  // namespace

void Block::weigh(StoredWeight&) const {}

Ref<Block> make_block(std::function<Value(Args)> fn, std::string text, int params) {
    return Ref<Block>(new LambdaBlock(std::move(fn), std::move(text), params));
}

Value eval(const Value& block, Args args) {
    if (!block.is_block()) throw Error::arg("EVAL", {block}, "Argument error: code block expected");
    return block.block_value()->eval(args);
}

}  // namespace rt
