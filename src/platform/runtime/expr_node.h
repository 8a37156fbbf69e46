// The compiled form of expression text: a tree of nodes that evaluate
// themselves. Names are resolved while compiling as far as they can be
// (block parameters to frame slots, claimed names to the resolver's
// objects, fields of a given table to field numbers); the rest is looked up
// when evaluated. Trees are immutable once built, so one compiled block may
// be evaluated on several threads at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/block.h"
#include "platform/runtime/budget.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/value.h"

namespace rt::expr {

// The variables (parameters) of one evaluation of a code block with
// parameters. Blocks without parameters have no frame of their own. A frame
// lives on the heap only when a block literal inside may capture it.
class Frame : public RefCounted {
public:
    Frame(Ref<Frame> parent, int count);
    Value& var(int i) { return vars_[i]; }
    const Value& var(int i) const { return vars_[i]; }
    int count() const noexcept { return count_ > kInline ? count_ : kInline; }
    Frame* parent() const { return parent_.get(); }

private:
    static constexpr int kInline = 4;
    Ref<Frame> parent_;
    Value inline_[kInline];
    std::unique_ptr<Value[]> heap_;
    Value* vars_;
    int count_;
};

class Node {
public:
    explicit Node(uint32_t pos) : pos_(pos) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    // Nodes are made while a text is parsed, and charged as they are made
    // to the unit being built (Unit::charge).
    static void* operator new(std::size_t n);
    static void operator delete(void* p) noexcept;

    virtual Value eval(Frame* f) const = 0;
    // Targets of := (names, fields, members, elements, macros).
    virtual bool assignable() const { return false; }
    virtual Value assign(Frame* f, const Value& v) const;
    // The value when the node is a literal.
    virtual const Value* constant() const { return nullptr; }

    uint32_t pos() const { return pos_; }  // 1-based offset in the text
    int depth() const { return depth_; }

protected:
    void child(const Node* n) {
        if (n && n->depth_ + 1 > depth_) depth_ = n->depth_ + 1;
    }

    uint32_t pos_;
    int depth_ = 1;
};
using NodePtr = std::unique_ptr<Node>;
using NodeList = std::vector<NodePtr>;

// One code block literal of the text (or the whole text as a block).
struct BlockProto {
    static void* operator new(std::size_t n);  // as a node's
    static void operator delete(void* p) noexcept;
    int params = 0;
    bool heap_frame = false;  // a block literal inside may capture the frame
    NodePtr body;             // null for an empty body
    uint32_t begin = 0, end = 0;  // the literal's range in the text (0-based)
};

// What one compiled text owns: its text, its tree and its resolver. Blocks
// made from it (the compiled block and closures of its literals) keep it.
// A text compiled while a run of stored texts is charged (the & operator,
// CTOB, NEVALUATE ...) is charged to the run for what it builds: the unit,
// its text, its nodes and block literals; given back when the unit is freed.
struct Unit : RefCounted {
    ~Unit() override { charge.give_back(); }
    std::string text;
    Ref<Resolver> resolver;
    Ref<StoredOrigin> stored;  // a text from stored or typed data (stored.h)
    std::unique_ptr<BlockProto> top;  // the text as a block of no parameters
    const BlockProto* entry = nullptr;  // what compile() returns: top, or the literal the text is
    budget::Charge charge;
    // The texts its literals hold, made while it was charged (charged as
    // texts of their own): part of what the unit weighs (stored_weight).
    size_t literal_bytes = 0;
};

// Marks the thread as evaluating a stored text while it lives (stored.h).
class StoredRun {
public:
    explicit StoredRun(StoredOrigin* origin) noexcept;
    ~StoredRun();
    StoredRun(const StoredRun&) = delete;
    StoredRun& operator=(const StoredRun&) = delete;

private:
    StoredOrigin* saved_;
    bool saved_keeping_;
};

// Evaluates a block of a unit with arguments: the depth, stack and step
// guards, the frame for its parameters, and the text on errors that carry a
// position.
Value run_block(const Unit& unit, const BlockProto& proto, Frame* captured, Args args);

// A code block made from text. One made while a run of stored texts is
// charged (a compiled text's, a literal's on each evaluation) is charged to
// the run with its text and the frame it keeps, and given back when it is
// freed (budget.h).
class CompiledBlock final : public Block {
public:
    CompiledBlock(Ref<Unit> unit, const BlockProto* proto, Ref<Frame> captured, std::string text);
    ~CompiledBlock() override { charge_.give_back(); }
    Value eval(Args args) const override;
    void weigh(StoredWeight& w) const override;

private:
    Ref<Unit> unit_;
    const BlockProto* proto_;
    Ref<Frame> captured_;
    budget::Charge charge_;
};

// ---- Nodes --------------------------------------------------------------------

class ConstNode final : public Node {
public:
    ConstNode(uint32_t pos, Value v) : Node(pos), v_(std::move(v)) {}
    Value eval(Frame*) const override { return v_; }
    const Value* constant() const override { return &v_; }

private:
    Value v_;
};

// e1, e2, ... : the value of the last.
class ListNode final : public Node {
public:
    ListNode(uint32_t pos, NodeList items);
    Value eval(Frame* f) const override;

private:
    NodeList items_;
};

// A parameter of this or an enclosing block: `hops` frames up, slot `index`.
class ParamNode final : public Node {
public:
    ParamNode(uint32_t pos, int hops, int index) : Node(pos), hops_(hops), index_(index) {}
    Value eval(Frame* f) const override { return slot(f); }
    bool assignable() const override { return true; }
    Value assign(Frame* f, const Value& v) const override { return slot(f) = v; }

private:
    Value& slot(Frame* f) const {
        for (int h = hops_; h > 0; --h) f = f->parent();
        return f->var(index_);
    }
    int hops_;
    int index_;
};

// A variable claimed by the resolver.
class VarNode final : public Node {
public:
    VarNode(uint32_t pos, Ref<Variable> var) : Node(pos), var_(std::move(var)) {}
    Value eval(Frame* f) const override;
    bool assignable() const override { return true; }
    Value assign(Frame* f, const Value& v) const override;

private:
    Ref<Variable> var_;
};

// A field bound to a table at compile time.
class BoundFieldNode final : public Node {
public:
    BoundFieldNode(uint32_t pos, FieldSource* table, int index, Symbol name = Symbol())
        : Node(pos), table_(table), index_(index), name_(name) {}
    Value eval(Frame* f) const override;
    bool assignable() const override { return true; }
    Value assign(Frame* f, const Value& v) const override;
    std::string name() const { return name_ ? name_.name() : "number " + std::to_string(index_); }

private:
    FieldSource* table_;
    int index_;
    Symbol name_;
};

// How a name written without a binding is looked up when evaluated.
enum class NameKind : uint8_t {
    Any,     // field of the current area, then dynamic variable
    Memvar,  // M->, MEMVAR->: dynamic variable only
    Field,   // FIELD->, _FIELD->: field of the current area only
};

// In a stored text (stored: its origin, kept by the unit) an assignment
// that finds a field is refused.
class NameNode final : public Node {
public:
    NameNode(uint32_t pos, Symbol name, NameKind kind, const StoredOrigin* stored = nullptr)
        : Node(pos), name_(name), kind_(kind), stored_(stored) {}
    Value eval(Frame* f) const override;
    bool assignable() const override { return true; }
    Value assign(Frame* f, const Value& v) const override;
    const std::string& name() const { return name_.name(); }
    bool field_only() const { return kind_ == NameKind::Field; }

private:
    Symbol name_;
    NameKind kind_;
    const StoredOrigin* stored_;
};

// ALIAS->NAME
class AliasFieldNode final : public Node {
public:
    AliasFieldNode(uint32_t pos, Symbol alias, Symbol name) : Node(pos), alias_(alias), name_(name) {}
    Value eval(Frame* f) const override;
    bool assignable() const override { return true; }
    Value assign(Frame* f, const Value& v) const override;
    std::string name() const { return alias_.name() + "->" + name_.name(); }

private:
    int locate(FieldSource*& table) const;
    Symbol alias_;
    Symbol name_;
};

// ALIAS->(expr)
class AliasExprNode final : public Node {
public:
    AliasExprNode(uint32_t pos, Symbol alias, NodePtr e);
    Value eval(Frame* f) const override;

private:
    Symbol alias_;
    NodePtr e_;
};

// @target, an argument of a call or a message passed by reference: the
// call reads the target into the argument's slot and, when the routine
// changed the slot (rt::store), assigns it to the target after the call.
class RefArgNode final : public Node {
public:
    RefArgNode(uint32_t pos, NodePtr target);
    Value eval(Frame* f) const override { return target_->eval(f); }
    const Node& target() const { return *target_; }

private:
    NodePtr target_;
};

// True when some of the arguments are passed by reference.
bool has_ref_args(const NodeList& args);

// NAME(args) through the function table.
class CallNode final : public Node {
public:
    CallNode(uint32_t pos, Symbol name, NodeList args);
    Value eval(Frame* f) const override;

private:
    Value invoke(Args args) const;
    Symbol name_;
    NodeList args_;  // null entries: arguments left out (NIL)
    bool refs_;      // some passed by reference
};

// NAME(args) in a stored text for a name neither judged nor in the
// function table: the "Undefined function" error, whatever is registered
// under the name later.
class NoFunctionNode final : public Node {
public:
    NoFunctionNode(uint32_t pos, Symbol name) : Node(pos), name_(name) {}
    Value eval(Frame* f) const override;

private:
    Symbol name_;
};

// NAME(args) through a function the resolver claimed.
class BlockCallNode final : public Node {
public:
    BlockCallNode(uint32_t pos, Ref<Block> fn, NodeList args);
    Value eval(Frame* f) const override;

private:
    Value invoke(Args args) const;
    Ref<Block> fn_;
    NodeList args_;
    bool refs_;
};

// IIF(c, a, b) / IF(c, a, b): only the branch chosen is evaluated.
class IfNode final : public Node {
public:
    IfNode(uint32_t pos, NodePtr c, NodePtr a, NodePtr b);
    Value eval(Frame* f) const override;

private:
    NodePtr c_, a_, b_;
};

enum class Unary : uint8_t { Neg, Plus, Not };

class UnaryNode final : public Node {
public:
    UnaryNode(uint32_t pos, Unary op, NodePtr e);
    Value eval(Frame* f) const override;

private:
    Unary op_;
    NodePtr e_;
};

enum class Op : uint8_t { Add, Sub, Mul, Div, Mod, Pow, Eq, EqEq, Ne, Lt, Le, Gt, Ge, In };

// Applies a binary operator of the runtime.
Value apply(Op op, const Value& a, const Value& b);

// first op1 x1 op2 x2 ...: operators of one precedence level, left to right.
class ChainNode final : public Node {
public:
    struct Step {
        Op op;
        uint32_t pos;
        NodePtr rhs;
    };
    ChainNode(uint32_t pos, NodePtr first);
    void add(Op op, uint32_t pos, NodePtr rhs);
    Value eval(Frame* f) const override;
    // Folds leading literal operands where the result depends on nothing
    // else (no switches): numbers and texts under + - * %.
    void fold();
    bool folded_whole() const { return steps_.empty() && first_->constant(); }
    NodePtr take_first() { return std::move(first_); }

private:
    NodePtr first_;
    std::vector<Step> steps_;
};

// a .AND. b .AND. c (or .OR.), stopping at the first operand that decides.
class LogicNode final : public Node {
public:
    LogicNode(uint32_t pos, bool is_and, NodeList items, std::vector<uint32_t> op_pos);
    Value eval(Frame* f) const override;

private:
    bool and_;
    NodeList items_;
    std::vector<uint32_t> op_pos_;
};

class AssignNode final : public Node {
public:
    AssignNode(uint32_t pos, NodePtr target, NodePtr value);
    Value eval(Frame* f) const override;

private:
    NodePtr target_, value_;
};

// {a, , b}
class ArrayNode final : public Node {
public:
    ArrayNode(uint32_t pos, NodeList items);
    Value eval(Frame* f) const override;

private:
    NodeList items_;
};

// {|a, b| ...}: a new code block on every evaluation, capturing the frame.
class BlockNode final : public Node {
public:
    BlockNode(uint32_t pos, std::unique_ptr<BlockProto> proto, const Unit* unit);
    Value eval(Frame* f) const override;
    const BlockProto& proto() const { return *proto_; }

private:
    std::unique_ptr<BlockProto> proto_;
    const Unit* unit_;
};

// a[i]
class IndexNode final : public Node {
public:
    IndexNode(uint32_t pos, NodePtr target, NodePtr index);
    Value eval(Frame* f) const override;
    bool assignable() const override { return true; }
    Value assign(Frame* f, const Value& v) const override;

private:
    // The element, its array held by `holder`; `rep` is set to the array's store.
    Value& element(Frame* f, Value& holder, ArrayRep** rep = nullptr) const;
    NodePtr target_, index_;
};

// obj:NAME(args). In a stored text (stored: its origin, kept by the unit)
// the object must be of a class stored texts may reach.
class SendNode final : public Node {
public:
    SendNode(uint32_t pos, NodePtr target, Symbol name, NodeList args, const StoredOrigin* stored);
    Value eval(Frame* f) const override;

private:
    Value invoke(const Value& target, Args args) const;
    NodePtr target_;
    Symbol name_;
    NodeList args_;
    bool refs_;
    const StoredOrigin* stored_;
};

// obj:NAME, obj:NAME := v (in a stored text as SendNode).
class AccessNode final : public Node {
public:
    AccessNode(uint32_t pos, NodePtr target, Symbol name, const StoredOrigin* stored);
    Value eval(Frame* f) const override;
    bool assignable() const override { return true; }
    Value assign(Frame* f, const Value& v) const override;
    Symbol name() const { return name_; }

private:
    NodePtr target_;
    Symbol name_;
    const StoredOrigin* stored_;
};

// &name, &(expr)
class MacroNode final : public Node {
public:
    MacroNode(uint32_t pos, NodePtr source, const Unit* unit);
    Value eval(Frame* f) const override;
    bool assignable() const override { return true; }
    Value assign(Frame* f, const Value& v) const override;

private:
    Ref<Unit> compile_text(Frame* f) const;
    NodePtr source_;
    const Unit* unit_;
};

// ---- Compiling ----------------------------------------------------------------

// Parses text into a unit. With as_expression the text is always an
// expression list (a literal block evaluates to the block); otherwise a text
// that is one block literal compiles to that block.
Ref<Unit> parse(std::string_view text, const CompileOptions& options, bool as_expression);

}  // namespace rt::expr
