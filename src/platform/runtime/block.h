// Code blocks: callables with parameters, made in C++ from lambdas or by the
// expression compiler from text, which they keep.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/value.h"

namespace rt {

class StoredWeight;

class Block : public RefCounted {
public:
    explicit Block(std::string text = {}, int params = 0) : text_(std::move(text)), params_(params) {}

    // Evaluates with arguments by position; missing ones are NIL, extra ones
    // are ignored. Gives the value of the block's last expression.
    virtual Value eval(Args args) const = 0;

    // Adds what runs of stored texts made that the block keeps (its own
    // store, its compiled text, the variables it keeps) to `w` (stored.h).
    virtual void weigh(StoredWeight& w) const;

    const std::string& text() const noexcept { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }
    int param_count() const noexcept { return params_; }

private:
    std::string text_;
    int params_;
};

// A block over a C++ callable.
Ref<Block> make_block(std::function<Value(Args)> fn, std::string text = {}, int params = 0);

// Evaluates a value that must be a code block (an argument error otherwise).
Value eval(const Value& block, Args args = {});

}  // namespace rt
