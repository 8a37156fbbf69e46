#include "platform/runtime/block.h"

#include "platform/runtime/error.h"

namespace rt {

namespace {
class LambdaBlock final : public Block {
public:
    LambdaBlock(std::function<Value(Args)> fn, std::string text, int params)
        : Block(std::move(text), params), fn_(std::move(fn)) {}
    Value eval(Args args) const override { return fn_(args); }

private:
    std::function<Value(Args)> fn_;
};
}  // namespace

// A block's own store (with the state of a compiled text's block or a
// routine's callable) and its text's.
void Block::weigh() { charge_.add(sizeof(Block) + 64 + budget::text_heap(text_.size())); }

Ref<Block> make_block(std::function<Value(Args)> fn, std::string text, int params) {
    return Ref<Block>(new LambdaBlock(std::move(fn), std::move(text), params));
}

Value eval(const Value& block, Args args) {
    if (!block.is_block()) throw Error::arg("EVAL", {block}, "Argument error: code block expected");
    return block.block_value()->eval(args);
}

}  // namespace rt
