/*
 * Evaluates the tree of nodes that an expression is compiled to. A run enters through run_block(),
 * which guards depth and counts a step, then evaluates the body's root node, and each node
 * evaluates its children with the same frame of parameters. Depth, steps and limits are kept per
 * thread, so evaluations on different threads do not count against each other. Errors travel as
 * exceptions: the node nearest to the fault sets the position, and the innermost unit around it
 * adds the text that the position refers to.
 */
#include "platform/runtime/expr_node.h"

#include <atomic>
#include <new>

#include "platform/runtime/byref.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/object.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/weight.h"

namespace rt {

// ---- Work areas ----------------------------------------------------------------

namespace {
std::atomic<WorkAreas*> g_areas{nullptr};
thread_local WorkAreas* t_areas = nullptr;
}  // namespace

// The release store pairs with the acquire load in workareas(), so a thread that sees the pointer
// also sees what was written to the areas before. A bare pointer is kept, and the areas must
// outlive their use.
void set_workareas(WorkAreas* areas) noexcept { g_areas.store(areas, std::memory_order_release); }
void set_thread_workareas(WorkAreas* areas) noexcept { t_areas = areas; }
WorkAreas* workareas() noexcept {
    // The thread's own areas win over the shared ones; setting them to null brings the shared ones
    // back.
    if (WorkAreas* w = t_areas) return w;
    return g_areas.load(std::memory_order_acquire);
}

// The base resolver finds nothing and ignores messages; a derived one overrides what it can
// supply.
Ref<Variable> Resolver::variable(Symbol) { return {}; }
Ref<Block> Resolver::function(Symbol) { return {}; }
void Resolver::message(Symbol) {}

// ---- Guards of evaluation -------------------------------------------------------

namespace {

// Stack a chain of nested evaluations may use before it is stopped: far
// below the 8 MB threads get, far above what any real text needs.
constexpr uintptr_t kStackBudget = 2u << 20;

// One per thread. depth is the number of live DepthGuards, base the stack address noted by the
// outermost of them, and steps grows only while a step limit is set.
struct EvalState {
    int depth = 0;
    uintptr_t base = 0;
    uint64_t steps = 0;
    EvalLimits limits;
};

thread_local EvalState t_state;

[[noreturn]] void too_complex(const char* what) {
    Error e = Error::make(EG_COMPLEXITY, "", std::string("Operation too complex: ") + what);
    throw e;
}

[[noreturn]] void limit_error(const std::string& what) {
    Error e = Error::make(EG_LIMIT, "", "Limit exceeded: " + what);
    throw e;
}

inline void count_step() {
    EvalState& s = t_state;
    // A limit of 0 means none, and then nothing is counted. With a limit of 3, the third step
    // passes and the fourth raises the error.
    if (s.limits.max_steps && ++s.steps > s.limits.max_steps) limit_error("too many evaluation steps");
}

// Passes v through, so it can stand around a result. A text of exactly the limit is allowed, and 0
// means no limit.
inline const Value& check_size(const Value& v) {
    size_t max = t_state.limits.max_string;
    if (max && v.is_string() && v.string_value().size() > max) limit_error("text too long");
    return v;
}

// Marks an error raised while evaluating a node with the node's position,
// unless a node nearer to the fault did already.
inline void mark(Error& e, uint32_t pos) {
    if (e.position == 0) e.position = static_cast<int>(pos);
}

// Nesting is bounded twice, by count and by the stack really used, since levels differ in how much
// stack they take.
class DepthGuard {
public:
    DepthGuard() : s_(t_state) {
        uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
        if (s_.depth == 0) {
            s_.base = here;
        } else {
            // The difference is taken in whichever direction is positive, so it does not matter
            // which way the stack grows.
            uintptr_t used = s_.base > here ? s_.base - here : here - s_.base;
            if (used > kStackBudget) too_complex("code blocks nested too deeply");
        }
        if (s_.depth >= kMaxEvalDepth) too_complex("code blocks nested too deeply");
        // Raised last: when a check above throws, the destructor does not run, and the count has
        // not been touched.
        ++s_.depth;
    }
    ~DepthGuard() { --s_.depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    EvalState& s_;
};

// Evaluates argument nodes into a buffer; left-out arguments are NIL. Small
// argument lists stay on the stack.
class ArgBuffer {
public:
    ArgBuffer(const expr::NodeList& nodes, expr::Frame* f) : n_(nodes.size()) {
        if (n_ > kInline) {
            // The array's values start as NIL, so left-out arguments need no step of their own.
            // From 7 arguments on this path is used, and heap_ frees the values even when an eval
            // throws.
            heap_ = std::make_unique<Value[]>(n_);
            p_ = heap_.get();
            for (size_t i = 0; i < n_; ++i)
                if (nodes[i]) p_[i] = nodes[i]->eval(f);
            return;
        }
        p_ = reinterpret_cast<Value*>(inline_);
        try {
            // built_ counts the values that exist so far. If the third argument throws, it is 2,
            // and destroy() ends just those two.
            for (; built_ < n_; ++built_) {
                const expr::NodePtr& n = nodes[built_];
                if (n) new (p_ + built_) Value(n->eval(f));
                else new (p_ + built_) Value();
            }
        } catch (...) {
            // The destructor does not run for an object whose constructor throws, so the values
            // made in raw storage must be ended here.
            destroy();
            throw;
        }
    }
    ~ArgBuffer() {
        if (!heap_) destroy();
    }
    ArgBuffer(const ArgBuffer&) = delete;
    ArgBuffer& operator=(const ArgBuffer&) = delete;
    Args args() const { return Args(p_, n_); }

private:
    void destroy() {
        for (size_t i = built_; i > 0; --i) p_[i - 1].~Value();
        built_ = 0;
    }

    static constexpr size_t kInline = 6;
    size_t n_;
    size_t built_ = 0;
    Value* p_;
    alignas(Value) unsigned char inline_[kInline * sizeof(Value)];
    std::unique_ptr<Value[]> heap_;
};

}  // namespace

// Starts a fresh count under new limits and keeps the outer ones in the scope object. The depth is
// left alone, so nesting goes on counting across scopes. Scopes must end on their own thread, in
// reverse order.
EvalLimitsScope::EvalLimitsScope(const EvalLimits& limits) : saved_(t_state.limits), saved_steps_(t_state.steps) {
    t_state.limits = limits;
    t_state.steps = 0;
}

EvalLimitsScope::~EvalLimitsScope() {
    t_state.limits = saved_;
    // The outer count goes on from where it stood before the scope.
    t_state.steps = saved_steps_;
}

namespace expr {

// ---- Frames and blocks ---------------------------------------------------------

Frame::Frame(Ref<Frame> parent, int count) : parent_(std::move(parent)), vars_(inline_), count_(count) {
    if (count > kInline) {
        heap_ = std::make_unique<Value[]>(static_cast<size_t>(count));
        vars_ = heap_.get();
    }
}

namespace {

// The body of a block with parameters, evaluated in a frame of its own
// (out of line: blocks without parameters need none of it).
// Parameters passed by reference hand their last values back when the
// body ends.
[[gnu::noinline]] Value eval_with_frame(const BlockProto& proto, Frame* captured, Args args) {
    // Extra arguments are dropped and missing ones leave their parameter NIL: for two parameters,
    // three arguments give n = 2 and one gives n = 1.
    size_t n = std::min(args.size(), static_cast<size_t>(proto.params));
    auto fill = [&](Frame& fr) {
        for (size_t i = 0; i < n; ++i) fr.var(static_cast<int>(i)) = args[i];
    };
    // Runs after the body has returned; a body that throws hands nothing back.
    auto give_back = [&](Frame& fr) {
        if (!refs_pending()) return;
        for (size_t i = 0; i < n; ++i) store(args, i, fr.var(static_cast<int>(i)));
    };
    // A heap frame is counted by reference, so a block made in the body can keep it after the
    // call. The frame on the stack below dies on return, so nothing may hold a Ref to it; a body
    // that makes blocks capturing its frame needs heap_frame set.
    if (proto.heap_frame) {
        Ref<Frame> fr = make<Frame>(Ref<Frame>(captured), proto.params);
        fill(*fr);
        Value r = proto.body->eval(fr.get());
        give_back(*fr);
        return r;
    }
    Frame fr(Ref<Frame>(captured), proto.params);
    fill(fr);
    Value r = proto.body->eval(&fr);
    give_back(fr);
    return r;
}

inline Value run_body(const Unit& unit, const BlockProto& proto, Frame* captured, Args args) {
    try {
        if (!proto.body) return Value();
        // Without parameters the body runs directly in the captured frame, and no level is added
        // to the chain of parents. An empty body, tested above, gives NIL.
        if (proto.params == 0) return proto.body->eval(captured);
        return eval_with_frame(proto, captured, args);
    } catch (Error& e) {
        // The position counts within this unit's text, so the two are paired here. As the error
        // travels on, outer units find the source filled and leave it.
        if (e.position > 0 && e.source.empty()) e.source = unit.text;
        throw;
    }
}

// A block of a stored text runs with the thread marked, so that what it
// compiles on its way is held to the same set (out of line: the program's
// own keys and blocks need none of it).
[[gnu::noinline]] Value run_stored(const Unit& unit, const BlockProto& proto, Frame* captured, Args args) {
    stored_watch_tick(unit.stored.get());
    StoredRun marked(unit.stored.get());
    try {
        return run_body(unit, proto, captured, args);
    } catch (const std::bad_alloc&) {
        // The source is set here because run_body() adds it to an Error, and a bad_alloc passes
        // through there unchanged.
        Error e = Error::make(EG_MEM, unit.stored->what(), "Not enough memory for " + unit.stored->what());
        e.source = unit.text;
        throw e;
    }
}

// Inline in CompiledBlock::eval, where every compiled key starts.
[[gnu::always_inline]] inline Value run_block_here(const Unit& unit, const BlockProto& proto, Frame* captured, Args args) {
    // The guard comes first and lives until the body is done. Errors from the guard or the step
    // count arise outside run_body(), so they leave without this unit's text and take the position
    // of the node that made the call.
    DepthGuard guard;
    count_step();
    if (unit.stored) return run_stored(unit, proto, captured, args);
    return run_body(unit, proto, captured, args);
}

}  // namespace

Value run_block(const Unit& unit, const BlockProto& proto, Frame* captured, Args args) {
    return run_block_here(unit, proto, captured, args);
}

// proto is a bare pointer into what the unit owns, so unit_ must be held as long as the block
// lives. The text has been moved into the base by the time the body runs, which is why its size is
// read through this->text().
CompiledBlock::CompiledBlock(Ref<Unit> unit, const BlockProto* proto, Ref<Frame> captured, std::string text)
    : Block(std::move(text), proto->params), unit_(std::move(unit)), proto_(proto), captured_(std::move(captured)) {
    // With the frame of variables it keeps (room for more parameters than
    // a frame holds in itself).
    if (budget::charging()) [[unlikely]]
        charge_.add(sizeof(CompiledBlock) + 16 + budget::text_heap(this->text().size()) +
                    (captured_ ? sizeof(Frame) + 16 + 4 * sizeof(Value) : 0));
}

Value CompiledBlock::eval(Args args) const { return run_block_here(*unit_, *proto_, captured_.get(), args); }

// The unit and the frames can be shared by several blocks, so each is added only when first()
// accepts it. The walk up the parents stops at a frame already met, which also ends it when a
// variable holds a block that captured the same frame.
void CompiledBlock::weigh(StoredWeight& w) const {
    w.add(charge_.bytes, charge_.tag);
    if (w.first(unit_.get())) w.add(unit_->charge.bytes + unit_->literal_bytes, unit_->charge.tag);
    for (const Frame* f = captured_.get(); f && w.first(f); f = f->parent())
        for (int i = 0; i < f->count(); ++i) w.value(f->var(i));
}

// The answer of node types that do not override assign(): they are no targets.
Value Node::assign(Frame*, const Value&) const {
    Error e = Error::make(EG_SYNTAX, ":=", "Syntax error: invalid assignment target");
    e.position = static_cast<int>(pos_);
    throw e;
}

// ---- Lists, variables, fields ----------------------------------------------------

ListNode::ListNode(uint32_t pos, NodeList items) : Node(pos), items_(std::move(items)) {
    for (auto& n : items_) child(n.get());
}

Value ListNode::eval(Frame* f) const {
    // The list must hold at least one node, as size() - 1 would wrap on an empty one. Values
    // before the last are dropped, and those items count for their effects: (a := 1, b := 2, a +
    // b) gives 3.
    size_t last = items_.size() - 1;
    for (size_t i = 0; i < last; ++i) items_[i]->eval(f);
    return items_[last]->eval(f);
}

Value VarNode::eval(Frame*) const {
    try {
        return var_->get();
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    }
}

Value VarNode::assign(Frame*, const Value& v) const {
    try {
        var_->set(v);
        // An assignment yields the value given, without reading the variable back.
        return v;
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    }
}

// The table and the field number are fixed in the node, so selecting another work area does not
// change what it reads, unlike NameNode.
Value BoundFieldNode::eval(Frame*) const {
    try {
        return table_->get_field(index_);
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    }
}

Value BoundFieldNode::assign(Frame*, const Value& v) const {
    try {
        table_->put_field(index_, v);
        return v;
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    }
}

namespace {

[[noreturn]] void no_variable(const std::string& name, uint32_t pos) {
    Error e = Error::make(EG_NOVAR, name, "Variable does not exist: " + name);
    e.position = static_cast<int>(pos);
    throw e;
}

[[noreturn]] void no_alias(Symbol alias, uint32_t pos) {
    Error e = Error::make(EG_NOALIAS, alias.name(), "Alias does not exist: " + alias.name());
    e.position = static_cast<int>(pos);
    throw e;
}

// The current area's table and the field's number in it; 0 when the name
// is not a field there.
int current_field(Symbol name, FieldSource*& table) {
    WorkAreas* w = workareas();
    table = w ? w->current() : nullptr;
    return table ? table->field_index(name) : 0;
}

}  // namespace

Value NameNode::eval(Frame*) const {
    try {
        // A field wins over a variable of the same name, unless the kind is Memvar, which skips
        // the fields. The kind Field stops at the fields and raises the error instead of trying a
        // variable.
        if (kind_ != NameKind::Memvar) {
            FieldSource* t;
            if (int i = current_field(name_, t)) return t->get_field(i);
            if (kind_ == NameKind::Field) no_variable(name_.name(), pos_);
        }
        if (Value* v = dyn::find(name_)) return *v;
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    }
    no_variable(name_.name(), pos_);
}

Value NameNode::assign(Frame*, const Value& v) const {
    try {
        if (kind_ != NameKind::Memvar) {
            FieldSource* t;
            // Follows the order of eval(), so a name is written where it would be read: to the
            // field if the current table has one, else to the variable.
            if (int i = current_field(name_, t)) {
                // Stands before put_field(), so the refusal comes while the table is still
                // unchanged.
                if (stored_) refuse_assignment(name_.name(), *stored_);
                t->put_field(i, v);
                return v;
            }
            if (kind_ == NameKind::Field) no_variable(name_.name(), pos_);
        }
        dyn::set(name_, v);
        return v;
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    }
}

int AliasFieldNode::locate(FieldSource*& table) const {
    WorkAreas* w = workareas();
    table = w ? w->find(alias_) : nullptr;
    if (!table) no_alias(alias_, pos_);
    int i = table->field_index(name_);
    // With an alias given there is no falling back to a variable. The error names both parts, as
    // in CUST->NAME.
    if (i <= 0) no_variable(alias_.name() + "->" + name_.name(), pos_);
    return i;
}

Value AliasFieldNode::eval(Frame*) const {
    try {
        FieldSource* t;
        int i = locate(t);
        return t->get_field(i);
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    }
}

Value AliasFieldNode::assign(Frame*, const Value& v) const {
    try {
        FieldSource* t;
        int i = locate(t);
        t->put_field(i, v);
        return v;
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    }
}

AliasExprNode::AliasExprNode(uint32_t pos, Symbol alias, NodePtr e) : Node(pos), alias_(alias), e_(std::move(e)) {
    child(e_.get());
}

Value AliasExprNode::eval(Frame* f) const {
    WorkAreas* w = workareas();
    int previous = -1;
    try {
        // select() returns the area that was current, which is what must be restored later. With
        // no work areas at all, previous stays -1 and ends in the same error as an unknown alias.
        if (w) previous = w->select(alias_);
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    }
    if (previous < 0) no_alias(alias_, pos_);
    // Made after the check, so w is not null and there is an area to go back to. The result is
    // evaluated before the destructor runs, and the area is restored on an exception as well.
    struct Restore {
        WorkAreas* w;
        int previous;
        ~Restore() { w->restore(previous); }
    } restore{w, previous};
    return e_->eval(f);
}

// ---- Calls -------------------------------------------------------------------------

RefArgNode::RefArgNode(uint32_t pos, NodePtr target) : Node(pos), target_(std::move(target)) { child(target_.get()); }

// A left-out argument is a null node, for which dynamic_cast gives null. Callers ask once, in
// their constructors, and keep the answer in refs_.
bool has_ref_args(const NodeList& args) {
    for (const NodePtr& n : args)
        if (dynamic_cast<const RefArgNode*>(n.get())) return true;
    return false;
}

namespace {

// The same value in every respect a caller sees (kind, format, contents;
// arrays, objects and blocks by identity).
bool identical(const Value& a, const Value& b) {
    // Width and decimals count too, so a number with the same value but a new format is taken as
    // changed and is assigned back.
    if (a.kind() != b.kind() || a.width() != b.width() || a.decimals() != b.decimals()) return false;
    switch (a.kind()) {
        case Kind::Nil: return true;
        case Kind::Long: return a.long_value() == b.long_value();
        case Kind::Date: return a.date_value() == b.date_value();
        case Kind::Float: return a.float_value() == b.float_value();
        case Kind::Logical: return a.logical_value() == b.logical_value();
        case Kind::String: return a.string_value() == b.string_value();
        case Kind::Array: return a.array_value().same(b.array_value());
        case Kind::Object: return a.object_value() == b.object_value();
        case Kind::Block: return a.block_value() == b.block_value();
        case Kind::Symbol: return a.symbol_value() == b.symbol_value();
        case Kind::Pointer: return a.pointer_value() == b.pointer_value();
    }
    return false;
}

// A call with arguments by reference: the arguments in slots marked for
// the call, and afterwards each slot the routine changed assigned to the
// target written after @ (left as it was when the call fails).
template <class Call>
Value call_with_refs(const NodeList& nodes, Frame* f, Call&& call) {
    size_t n = nodes.size();
    std::vector<Value> slots(n);
    std::vector<uint8_t> flags(n);
    for (size_t i = 0; i < n; ++i) {
        if (!nodes[i]) continue;
        slots[i] = nodes[i]->eval(f);
        flags[i] = dynamic_cast<const RefArgNode*>(nodes[i].get()) != nullptr;
    }
    // The copy to compare with must be made before the call, since the routine writes to slots
    // directly.
    std::vector<Value> before(slots);
    Value r;
    {
        // The marking ends with this block, so the assignments below, which can evaluate nodes
        // again, run without it.
        ByRefCall marked(slots.data(), n, flags.data());
        r = call(Args(slots));
    }
    // Targets are assigned from left to right, and an unchanged slot is not written at all: a
    // field passed as @ with 3 in it and still 3 afterwards gets no put_field(). The static_cast
    // holds because flags[i] is set only where the dynamic_cast succeeded.
    for (size_t i = 0; i < n; ++i)
        if (flags[i] && !identical(slots[i], before[i]))
            static_cast<const RefArgNode*>(nodes[i].get())->target().assign(f, slots[i]);
    return r;
}

}  // namespace

// refs_ is worked out from the member args_, as the parameter is already empty by then; args_ must
// therefore be declared before refs_.
CallNode::CallNode(uint32_t pos, Symbol name, NodeList args)
    : Node(pos), name_(name), args_(std::move(args)), refs_(has_ref_args(args_)) {
    for (auto& n : args_) child(n.get());
}

Value CallNode::invoke(Args args) const {
    try {
        // Read from the symbol on every call, so a function registered after the text was compiled
        // is found.
        const Function* fn = name_.rep()->function.load(std::memory_order_acquire);
        if (!fn) {
            Error e = Error::make(EG_NOFUNC, name_.name(), "Undefined function: " + name_.name());
            throw e;
        }
        // Inside the try, so that the error of a passed limit carries this call's position.
        count_step();
        Value r = fn->fn(args);
        check_size(r);
        return r;
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    } catch (const std::bad_alloc&) {
        // A function that could not get its memory is a runtime error of
        // its call, not the end of the program.
        Error e = Error::make(EG_MEM, name_.name(), "Not enough memory: " + name_.name());
        // A throw from one handler does not reach the handler beside it, so the position has to be
        // set here as well.
        mark(e, pos_);
        throw e;
    }
}

Value CallNode::eval(Frame* f) const {
    // Tested first, since even a single argument needs a marked slot when it is passed by
    // reference.
    if (refs_) return call_with_refs(args_, f, [this](Args a) { return invoke(a); });
    // One argument, as in most keys (UPPER(NAME), DTOS(DATE)), needs no buffer.
    if (args_.size() == 1) {
        Value a = args_[0] ? args_[0]->eval(f) : Value();
        return invoke(Args(&a, 1));
    }
    ArgBuffer buf(args_, f);
    return invoke(buf.args());
}

// The error comes when the call is reached, not before: in a branch that IIF does not take, it
// does not appear.
Value NoFunctionNode::eval(Frame*) const {
    Error e = Error::make(EG_NOFUNC, name_.name(), "Undefined function: " + name_.name());
    e.position = static_cast<int>(pos_);
    throw e;
}

BlockCallNode::BlockCallNode(uint32_t pos, Ref<Block> fn, NodeList args)
    : Node(pos), fn_(std::move(fn)), args_(std::move(args)), refs_(has_ref_args(args_)) {
    for (auto& n : args_) child(n.get());
}

Value BlockCallNode::invoke(Args args) const {
    try {
        // A compiled block counts one more step of its own in run_block_here(), so such a call
        // costs two.
        count_step();
        Value r = fn_->eval(args);
        check_size(r);
        return r;
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    }
}

Value BlockCallNode::eval(Frame* f) const {
    if (refs_) return call_with_refs(args_, f, [this](Args a) { return invoke(a); });
    ArgBuffer buf(args_, f);
    return invoke(buf.args());
}

// Any of the three parts may be left out, so child() can be handed null here.
IfNode::IfNode(uint32_t pos, NodePtr c, NodePtr a, NodePtr b)
    : Node(pos), c_(std::move(c)), a_(std::move(a)), b_(std::move(b)) {
    child(c_.get());
    child(a_.get());
    child(b_.get());
}

Value IfNode::eval(Frame* f) const {
    // A left-out condition is NIL, which is not logical and so raises the error below. A left-out
    // branch just gives NIL, and the branch not chosen is not evaluated.
    Value c = c_ ? c_->eval(f) : Value();
    if (!c.is_logical()) {
        Error e = Error::arg("IIF", {c}, std::string("Argument error: condition of IIF is ") + kind_name(c.kind()));
        e.position = static_cast<int>(pos_);
        throw e;
    }
    const NodePtr& branch = c.logical_value() ? a_ : b_;
    return branch ? branch->eval(f) : Value();
}

// ---- Operators -----------------------------------------------------------------

UnaryNode::UnaryNode(uint32_t pos, Unary op, NodePtr e) : Node(pos), op_(op), e_(std::move(e)) { child(e_.get()); }

Value UnaryNode::eval(Frame* f) const {
    // Outside the try, so this node's position goes only to faults of the operator itself.
    Value v = e_->eval(f);
    try {
        switch (op_) {
            case Unary::Neg: return neg(v);
            case Unary::Plus:
                if (!v.is_number()) throw Error::arg("+", {v}, std::string("Argument error: + ") + kind_name(v.kind()));
                return v;
            case Unary::Not:
                if (!v.is_logical())
                    throw Error::arg(".NOT.", {v}, std::string("Argument error: .NOT. ") + kind_name(v.kind()));
                return Value(!v.logical_value());
        }
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    }
    return Value();
}

Value apply(Op op, const Value& a, const Value& b) {
    switch (op) {
        case Op::Add: return add(a, b);
        case Op::Sub: return sub(a, b);
        case Op::Mul: return mul(a, b);
        case Op::Div: return div(a, b);
        case Op::Mod: return mod(a, b);
        case Op::Pow: return power(a, b);
        case Op::Eq: return Value(equal(a, b));
        case Op::EqEq: return Value(exact_equal(a, b));
        // Made from equal(), so = and <> are exact opposites and fail on the same operands.
        case Op::Ne: return Value(!equal(a, b));
        case Op::Lt: return Value(compare(a, b, "<") < 0);
        case Op::Le: return Value(compare(a, b, "<=") <= 0);
        case Op::Gt: return Value(compare(a, b, ">") > 0);
        case Op::Ge: return Value(compare(a, b, ">=") >= 0);
        case Op::In: return Value(contains(a, b));
    }
    return Value();
}

namespace {
// acc + r for two texts, made in acc's own storage when acc holds a text
// no one else shares and its block has room (keys joined from parts).
inline bool join_in_place(Value& acc, const Value& r) {
    return acc.is_string() && r.is_string() && acc.try_append(r.string_value());
}
}  // namespace

// Holds operators applied strictly from left to right: 10 - 3 + 2 is first 10 with the steps - 3
// and + 2, giving 7 and then 9. The steps lie in a flat list, so a long chain does not nest
// evaluations.
ChainNode::ChainNode(uint32_t pos, NodePtr first) : Node(pos), first_(std::move(first)) { child(first_.get()); }

void ChainNode::add(Op op, uint32_t pos, NodePtr rhs) {
    child(rhs.get());
    steps_.push_back(Step{op, pos, std::move(rhs)});
}

Value ChainNode::eval(Frame* f) const {
    Value acc = first_->eval(f);
    if (steps_.size() == 1) {
        // a op b: the result is returned as it is made.
        const Step& s = steps_.front();
        Value r = s.rhs->eval(f);
        try {
            // When the join succeeds, acc already is the result and is moved out. When it fails,
            // acc must be as it was, because apply() reads it next.
            Value v = s.op == Op::Add && join_in_place(acc, r) ? std::move(acc) : apply(s.op, acc, r);
            if (s.op == Op::Add || s.op == Op::Sub) check_size(v);
            return v;
        } catch (Error& e) {
            mark(e, s.pos);
            throw;
        }
    }
    // Also taken with no steps left, as fold() can use them all up; acc is then returned as it is.
    for (const Step& s : steps_) {
        Value r = s.rhs->eval(f);
        try {
            if (s.op != Op::Add || !join_in_place(acc, r)) acc = apply(s.op, acc, r);
            if (s.op == Op::Add || s.op == Op::Sub) check_size(acc);
        } catch (Error& e) {
            mark(e, s.pos);
            throw;
        }
    }
    return acc;
}

// Folds the constant steps at the front of the chain: 10 - 4 - N becomes 6 - N, while N - 4 - 10
// stays as it is because its first value is not known. Folding stops at the first step that does
// not qualify, so the order of operations is kept.
void ChainNode::fold() {
    const Value* c = first_->constant();
    if (!c) return;
    Value acc = *c;
    size_t used = 0;
    for (const Step& s : steps_) {
        const Value* r = s.rhs->constant();
        // Division, power and comparisons are left to evaluation.
        bool pure = s.op == Op::Add || s.op == Op::Sub || s.op == Op::Mul || s.op == Op::Mod;
        if (!r || !pure || !(acc.is_number() || acc.is_string()) || !(r->is_number() || r->is_string())) break;
        try {
            acc = apply(s.op, acc, *r);
        } catch (const Error&) {
            break;  // the error belongs to evaluation, where it carries its position
        }
        ++used;
    }
    if (used == 0) return;
    // acc is a copy, so it outlives the node replaced here, which c was read from. The new node
    // keeps the old position, and just the steps counted in used are removed: in 10 - 4 - N that
    // is one.
    first_ = std::make_unique<ConstNode>(first_->pos(), std::move(acc));
    steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(used));
}

LogicNode::LogicNode(uint32_t pos, bool is_and, NodeList items, std::vector<uint32_t> op_pos)
    : Node(pos), and_(is_and), items_(std::move(items)), op_pos_(std::move(op_pos)) {
    for (auto& n : items_) child(n.get());
}

Value LogicNode::eval(Frame* f) const {
    const char* name = and_ ? ".AND." : ".OR.";
    for (size_t i = 0; i < items_.size(); ++i) {
        Value v = items_[i]->eval(f);
        if (!v.is_logical()) {
            Error e = Error::arg(name, {v}, std::string("Argument error: ") + name + " " + kind_name(v.kind()));
            // There is one operator fewer than items, so the first two items share operator 0 and
            // the third belongs to operator 1.
            e.position = static_cast<int>(op_pos_[i == 0 ? 0 : i - 1]);
            throw e;
        }
        // .AND. stops at the first FALSE, .OR. at the first TRUE.
        if (v.logical_value() != and_) return v;
    }
    // No item stopped the loop, so each was TRUE for .AND. or FALSE for .OR., which is the value
    // of and_. Items after a stop are neither evaluated nor checked: .F. .AND. 5 is .F. without an
    // error.
    return Value(and_);
}

AssignNode::AssignNode(uint32_t pos, NodePtr target, NodePtr value)
    : Node(pos), target_(std::move(target)), value_(std::move(value)) {
    child(target_.get());
    child(value_.get());
}

// The value is evaluated before the target looks at its own parts: with i at 1, a[i] := (i := 2)
// writes element 2.
Value AssignNode::eval(Frame* f) const { return target_->assign(f, value_->eval(f)); }

// ---- Literals ---------------------------------------------------------------------

ArrayNode::ArrayNode(uint32_t pos, NodeList items) : Node(pos), items_(std::move(items)) {
    for (auto& n : items_) child(n.get());
}

Value ArrayNode::eval(Frame* f) const {
    // Each evaluation makes a new array, so two runs of the same text do not share elements.
    // Left-out items stay NIL.
    Array a(items_.size());
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i]) a.items()[i] = items_[i]->eval(f);
    return Value(a);
}

// unit_ is a bare pointer because the unit holds this tree; a Ref from here back to it would be a
// cycle that is not freed.
BlockNode::BlockNode(uint32_t pos, std::unique_ptr<BlockProto> proto, const Unit* unit)
    : Node(pos), proto_(std::move(proto)), unit_(unit) {
    child(proto_->body.get());
}

Value BlockNode::eval(Frame* f) const {
    std::string text = unit_->text.substr(proto_->begin, proto_->end - proto_->begin);
    // The new block takes a Ref to the unit, which keeps the proto alive, and one to the current
    // frame, which must therefore be a heap frame or null.
    return Value(Ref<Block>(new CompiledBlock(Ref<Unit>(const_cast<Unit*>(unit_)), proto_.get(), Ref<Frame>(f),
                                              std::move(text))));
}

// ---- Elements and members ------------------------------------------------------------

IndexNode::IndexNode(uint32_t pos, NodePtr target, NodePtr index)
    : Node(pos), target_(std::move(target)), index_(std::move(index)) {
    child(target_.get());
    child(index_.get());
}

// Returns a reference into the array's storage. holder belongs to the caller and keeps the array
// alive while the reference is in use, even when the target is an array made on the spot.
Value& IndexNode::element(Frame* f, Value& holder, ArrayRep** rep) const {
    holder = target_->eval(f);
    Value i = index_->eval(f);
    try {
        if (!holder.is_array())
            throw Error::arg("array access", {holder, i},
                             std::string("Argument error: array access on ") + kind_name(holder.kind()));
        if (!i.is_number())
            throw Error::arg("array access", {holder, i},
                             std::string("Argument error: array index is ") + kind_name(i.kind()));
        int64_t n = i.as_int("array access");
        Array a = holder.array_value();
        // Indexes count from 1: with three elements, 1 to 3 are valid and 3 reads items[2]. The
        // test for n < 1 must come first, as a negative number would turn into a huge one in the
        // cast.
        if (n < 1 || static_cast<uint64_t>(n) > a.size()) {
            Error e = Error::make(EG_BOUND, "array access",
                                  "Bound error: array index " + std::to_string(n) + " outside 1.." +
                                      std::to_string(a.size()));
            e.args = Array{holder, i};
            throw e;
        }
        if (rep) *rep = a.rep();
        // Read or written here: the assignment keeps it (IndexNode::assign).
        return a.rep()->items[static_cast<size_t>(n - 1)];
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    }
}

Value IndexNode::eval(Frame* f) const {
    Value holder;
    // The element is copied into the result before holder is destroyed.
    return element(f, holder);
}

Value IndexNode::assign(Frame* f, const Value& v) const {
    Value holder;
    ArrayRep* rep = nullptr;
    // The distance from the start of the items plus 1 gives back the index as the text counts it:
    // items[2] is element 3. The element is kept before the write below, while its old value is
    // still there.
    Value& slot = element(f, holder, &rep);
    // A stored text's run writes the program's array until it ends.
    if (stored_keeps(rep)) [[unlikely]]
        stored_keep_element_of(rep, static_cast<size_t>(&slot - rep->items.data()) + 1);
    return slot = v;
}

namespace {

// A stored text reaches only objects of the classes judged reachable.
void check_reach(const Value& target, Symbol name, bool assign, const StoredOrigin& origin, uint32_t pos) {
    try {
        check_stored_target(target, name, assign, origin);
    } catch (Error& e) {
        // Set outright, not through mark(), so the position is the one of this access whatever the
        // check left in it.
        e.position = static_cast<int>(pos);
        throw;
    }
}

void check_send(const Value& target, Symbol name, const StoredOrigin& origin, uint32_t pos) {
    try {
        check_stored_send(target, name, origin);
    } catch (Error& e) {
        e.position = static_cast<int>(pos);
        throw;
    }
}

}  // namespace

SendNode::SendNode(uint32_t pos, NodePtr target, Symbol name, NodeList args, const StoredOrigin* stored)
    : Node(pos), target_(std::move(target)), name_(name), args_(std::move(args)), refs_(has_ref_args(args_)),
      stored_(stored) {
    child(target_.get());
    for (auto& n : args_) child(n.get());
}

Value SendNode::invoke(const Value& target, Args args) const {
    // Checked ahead of the step count and the send, so a refused message does not reach the
    // object.
    if (stored_) check_send(target, name_, *stored_, pos_);
    try {
        count_step();
        Value r = send(target, name_, args);
        check_size(r);
        return r;
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    }
}

Value SendNode::eval(Frame* f) const {
    // Evaluated once, before the arguments, and shared by both paths below.
    Value target = target_->eval(f);
    if (refs_) return call_with_refs(args_, f, [&](Args a) { return invoke(target, a); });
    ArgBuffer buf(args_, f);
    return invoke(target, buf.args());
}

AccessNode::AccessNode(uint32_t pos, NodePtr target, Symbol name, const StoredOrigin* stored)
    : Node(pos), target_(std::move(target)), name_(name), stored_(stored) {
    child(target_.get());
}

Value AccessNode::eval(Frame* f) const {
    Value target = target_->eval(f);
    if (stored_) check_reach(target, name_, false, *stored_, pos_);
    try {
        count_step();
        return access(target, name_);
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    }
}

Value AccessNode::assign(Frame* f, const Value& v) const {
    Value target = target_->eval(f);
    // The flag tells the check that this is a write; eval() passes false for a read.
    if (stored_) check_reach(target, name_, true, *stored_, pos_);
    try {
        count_step();
        return rt::assign(target, name_, v);
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    }
}

// ---- Macros --------------------------------------------------------------------------

MacroNode::MacroNode(uint32_t pos, NodePtr source, const Unit* unit) : Node(pos), source_(std::move(source)), unit_(unit) {
    child(source_.get());
}

// The text is evaluated and compiled again on every use, because it may differ each time. A syntax
// error in it keeps its own source and position, as mark() fills only an empty one.
Ref<Unit> MacroNode::compile_text(Frame* f) const {
    Value text = source_->eval(f);
    try {
        if (!text.is_string())
            throw Error::arg("&", {text}, std::string("Argument error: & of ") + kind_name(text.kind()));
        CompileOptions options;
        // Handed on so that names resolve as in the surrounding text and a stored text's rules
        // also hold for what it compiles.
        options.resolver = unit_->resolver;
        options.stored = unit_->stored;
        return parse(text.string_value(), options, true);
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    }
}

Value MacroNode::eval(Frame* f) const {
    // Taken before compiling, so the source expression is counted as nested too. run_block() takes
    // a guard of its own, so a running macro uses two levels.
    DepthGuard guard;
    Ref<Unit> u = compile_text(f);
    try {
        // Runs with no captured frame, so the text does not see the parameters of the block that &
        // stands in. u keeps the unit alive during the run.
        return run_block(*u, *u->top, nullptr, {});
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    }
}

Value MacroNode::assign(Frame* f, const Value& v) const {
    DepthGuard guard;
    Ref<Unit> u = compile_text(f);
    // The root node of the compiled text serves as the target, so it is assigned to and not
    // evaluated.
    const Node* target = u->top->body.get();
    try {
        if (!target || !target->assignable()) {
            Error e = Error::make(EG_SYNTAX, "&", "Syntax error: the text of & cannot be assigned: " + u->text);
            throw e;
        }
        try {
            return target->assign(nullptr, v);
        } catch (Error& e) {
            // run_body() is not on this path, so its pairing of source and position is repeated
            // here. It must come before the mark() below: that one sets the position of &, which
            // belongs to the surrounding text and not to u.
            if (e.position > 0 && e.source.empty()) e.source = u->text;
            throw;
        }
    } catch (Error& e) {
        mark(e, pos_);
        throw;
    }
}

}  // namespace expr
}  // namespace rt
