// The parser: precedence climbing over the lexer, building the node tree.
//
// Precedence, loosest first (all binary operators left to right):
//   :=                         (right to left, target must be assignable)
//   .OR.
//   .AND.
//   .NOT. !                    (prefix; its operand is a relational term)
//   = == != <> # < <= > >= $
//   + -
//   * / %
//   ^ **
//   - + &                      (prefix)
//   a[i]  a:NAME  a:NAME(...)  NAME(...)  ALIAS->NAME
//
// An argument of a call or a message written @target (a name, field,
// element, member or macro) is passed by reference (see byref.h).
#include <charconv>
#include <cstring>
#include <unordered_map>

#include "platform/runtime/error.h"
#include "platform/runtime/expr_lexer.h"
#include "platform/runtime/expr_node.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/ops.h"
#include "platform/runtime/stored.h"

namespace rt::expr {

namespace {

enum Prec : int { kOr = 1, kAnd = 2, kRel = 4, kAdd = 5, kMul = 6, kPow = 7 };

int prec_of(Tok t) {
    switch (t) {
        case Tok::Or: return kOr;
        case Tok::And: return kAnd;
        case Tok::Eq:
        case Tok::EqEq:
        case Tok::Ne:
        case Tok::Lt:
        case Tok::Le:
        case Tok::Gt:
        case Tok::Ge:
        case Tok::Dollar: return kRel;
        case Tok::Plus:
        case Tok::Minus: return kAdd;
        case Tok::Star:
        case Tok::Slash:
        case Tok::Percent: return kMul;
        case Tok::Power: return kPow;
        default: return 0;
    }
}

Op op_of(Tok t) {
    switch (t) {
        case Tok::Plus: return Op::Add;
        case Tok::Minus: return Op::Sub;
        case Tok::Star: return Op::Mul;
        case Tok::Slash: return Op::Div;
        case Tok::Percent: return Op::Mod;
        case Tok::Power: return Op::Pow;
        case Tok::Eq: return Op::Eq;
        case Tok::EqEq: return Op::EqEq;
        case Tok::Ne: return Op::Ne;
        case Tok::Lt: return Op::Lt;
        case Tok::Le: return Op::Le;
        case Tok::Gt: return Op::Gt;
        case Tok::Ge: return Op::Ge;
        default: return Op::In;
    }
}

struct Scope {
    std::vector<Symbol> params;
    BlockProto* proto;
};

class Parser {
public:
    Parser(const CompileOptions& options, Unit* unit)
        : lx_(unit->text), options_(options), unit_(unit) {}

    NodePtr parse_top() {
        const Token& first = lx_.peek(true);
        if (first.kind == Tok::End) syntax_error(first.pos, "empty expression");
        NodePtr body = list();
        const Token& t = lx_.peek(false);
        if (t.kind != Tok::End) unexpected(t);
        return body;
    }

private:
    // A text literal: while the unit is charged, weighed with it as well.
    Value literal_text(std::string_view text) {
        Value v(text);
        if (budget::charging()) [[unlikely]]
            unit_->literal_bytes += v.text_charge();
        return v;
    }
    [[noreturn]] void syntax_error(uint32_t offset, const std::string& what) {
        expr::syntax_error(lx_.text(), offset, what);
    }
    [[noreturn]] void unexpected(const Token& t) {
        if (t.kind == Tok::End) syntax_error(t.pos, "unexpected end of text");
        syntax_error(t.pos, std::string("unexpected ") + token_name(t.kind));
    }
    [[noreturn]] void too_complex(uint32_t offset) {
        Error e = Error::make(EG_COMPLEXITY, "",
                              "Operation too complex: expression nested deeper than " + std::to_string(kMaxNesting) +
                                  " levels");
        e.source = std::string(lx_.text());
        e.position = static_cast<int>(offset) + 1;
        throw e;
    }
    void expect(Tok kind, const char* what) {
        const Token& t = lx_.peek(false);
        if (t.kind != kind) {
            if (t.kind == Tok::End) syntax_error(t.pos, std::string(what) + " expected before the end of text");
            syntax_error(t.pos, std::string(what) + " expected, " + token_name(t.kind) + " found");
        }
        lx_.take(false);
    }
    NodePtr checked(NodePtr n, uint32_t offset) {
        if (n->depth() > kMaxNesting) too_complex(offset);
        return n;
    }
    // A refusal of a stored text's call or message, at its place in the text.
    template <class Refuse>
    [[noreturn]] void refused(uint32_t offset, Refuse&& refuse) {
        try {
            refuse();
        } catch (Error& e) {
            e.source = std::string(lx_.text());
            e.position = static_cast<int>(offset) + 1;
            throw;
        }
        std::terminate();
    }
    // A call of NAME(...) in a stored text: a function outside the set is
    // refused; a name no one judged and nothing is registered under stays
    // an undefined function.
    NodePtr stored_call(Symbol name, uint32_t offset, NodeList args) {
        const uint32_t at = offset + 1;
        switch (function_reach(name)) {
            case Reach::Allowed:
                // A key computes: it calls none of the functions that write,
                // lock, move or open, allowed elsewhere as they may be.
                if (is_key() && !key_function(name)) break;
                return std::make_unique<CallNode>(at, name, std::move(args));
            case Reach::Unjudged:
                if (!is_function(name)) return std::make_unique<NoFunctionNode>(at, name);
                [[fallthrough]];
            case Reach::Refused: break;
        }
        refused(offset, [&] { refuse_function(name, *options_.stored); });
    }
    void stored_message(Symbol name, uint32_t offset) {
        if (is_key() || message_reach(name) != Reach::Allowed)
            refused(offset, [&] { refuse_message(name, *options_.stored); });
    }
    bool is_key() const { return options_.stored && options_.stored->use() == StoredUse::Key; }
    // An assignment in a stored text: none in a key, and none to a field of
    // a table (a bare name that turns out a field when evaluated is refused
    // then, NameNode).
    void stored_assignment(const Node& target, uint32_t offset) {
        if (is_key()) refused(offset, [&] { refuse_assignment({}, *options_.stored); });
        std::string field;
        if (auto* b = dynamic_cast<const BoundFieldNode*>(&target)) field = b->name();
        else if (auto* f = dynamic_cast<const AliasFieldNode*>(&target)) field = f->name();
        else if (auto* n = dynamic_cast<const NameNode*>(&target); n && n->field_only()) field = n->name();
        if (!field.empty()) refused(offset, [&] { refuse_assignment(field, *options_.stored); });
    }

    // e1, e2, ...
    NodePtr list() {
        uint32_t pos = lx_.offset() + 1;
        NodeList items;
        items.push_back(expr());
        while (lx_.peek(false).kind == Tok::Comma) {
            lx_.take(false);
            items.push_back(expr());
        }
        if (items.size() == 1) return std::move(items[0]);
        return checked(std::make_unique<ListNode>(pos, std::move(items)), pos - 1);
    }

    NodePtr expr() {
        NodePtr lhs = binary(kOr);
        if (lx_.peek(false).kind != Tok::Assign) return lhs;
        Token a = lx_.take(false);
        if (!lhs->assignable()) syntax_error(a.pos, "invalid target of ':='");
        // A stored text may not assign the members that steer output.
        if (options_.stored) {
            stored_assignment(*lhs, a.pos);
            if (auto* member = dynamic_cast<const AccessNode*>(lhs.get()))
                if (message_reach(member->name()) == Reach::Refused)
                    refused(a.pos, [&] { refuse_message(member->name(), *options_.stored); });
        }
        // a := b := c ... nests to the right
        if (++nesting_ > kMaxNesting) too_complex(a.pos);
        NodePtr rhs = expr();
        --nesting_;
        return checked(std::make_unique<AssignNode>(a.pos + 1, std::move(lhs), std::move(rhs)), a.pos);
    }

    NodePtr binary(int min) {
        NodePtr left = unary();
        for (;;) {
            const Token& t = lx_.peek(false);
            int p = prec_of(t.kind);
            if (p == 0 || p < min) break;
            if (p == kOr || p == kAnd) {
                Tok k = t.kind;
                NodeList items;
                std::vector<uint32_t> op_pos;
                items.push_back(std::move(left));
                while (lx_.peek(false).kind == k) {
                    Token o = lx_.take(false);
                    op_pos.push_back(o.pos + 1);
                    items.push_back(binary(p + 1));
                }
                uint32_t at = op_pos[0];
                left = checked(std::make_unique<LogicNode>(at, k == Tok::And, std::move(items), std::move(op_pos)), at - 1);
                continue;
            }
            uint32_t at = t.pos;
            auto chain = std::make_unique<ChainNode>(at + 1, std::move(left));
            while (prec_of(lx_.peek(false).kind) == p) {
                Token o = lx_.take(false);
                chain->add(op_of(o.kind), o.pos + 1, binary(p + 1));
            }
            chain->fold();
            if (chain->folded_whole()) left = chain->take_first();
            else left = checked(std::move(chain), at);
        }
        return left;
    }

    NodePtr unary() {
        const Token& t = lx_.peek(true);
        uint32_t at = t.pos;
        if (++nesting_ > kMaxNesting) too_complex(at);
        NodePtr n;
        switch (t.kind) {
            case Tok::Minus: {
                lx_.take(true);
                NodePtr e = unary();
                const Value* c = e->constant();
                if (c && c->is_number()) n = std::make_unique<ConstNode>(at + 1, neg(*c));
                else n = std::make_unique<UnaryNode>(at + 1, Unary::Neg, std::move(e));
                break;
            }
            case Tok::Plus: {
                lx_.take(true);
                NodePtr e = unary();
                const Value* c = e->constant();
                if (c && c->is_number()) n = std::move(e);
                else n = std::make_unique<UnaryNode>(at + 1, Unary::Plus, std::move(e));
                break;
            }
            case Tok::Not: {
                lx_.take(true);
                NodePtr e = binary(kRel);
                const Value* c = e->constant();
                if (c && c->is_logical()) n = std::make_unique<ConstNode>(at + 1, Value(!c->logical_value()));
                else n = std::make_unique<UnaryNode>(at + 1, Unary::Not, std::move(e));
                break;
            }
            default: n = postfix(primary()); break;
        }
        --nesting_;
        return checked(std::move(n), at);
    }

    NodePtr postfix(NodePtr e) {
        for (;;) {
            const Token& t = lx_.peek(false);
            if (t.kind == Tok::LBracket) {
                lx_.take(false);
                for (;;) {
                    uint32_t at = lx_.offset();
                    NodePtr i = expr();
                    e = checked(std::make_unique<IndexNode>(at + 1, std::move(e), std::move(i)), at);
                    Token s = lx_.take(false);
                    if (s.kind == Tok::RBracket) break;
                    if (s.kind != Tok::Comma) {
                        if (s.kind == Tok::End) syntax_error(s.pos, "']' expected before the end of text");
                        syntax_error(s.pos, std::string("']' expected, ") + token_name(s.kind) + " found");
                    }
                }
                continue;
            }
            if (t.kind == Tok::Colon) {
                lx_.take(false);
                Token n = lx_.take(true);
                if (n.kind != Tok::Ident) syntax_error(n.pos, "name expected after ':'");
                Symbol member(n.text);
                const StoredOrigin* stored = options_.stored.get();
                if (lx_.peek(false).kind == Tok::LParen) {
                    if (options_.resolver) options_.resolver->message(member);
                    if (stored) stored_message(member, n.pos);
                    lx_.take(false);
                    NodeList args = arguments(Tok::RParen, "')'", true);
                    e = std::make_unique<SendNode>(n.pos + 1, std::move(e), member, std::move(args), stored);
                } else {
                    // A key reads fields, not members of objects.
                    if (is_key()) stored_message(member, n.pos);
                    e = std::make_unique<AccessNode>(n.pos + 1, std::move(e), member, stored);
                }
                e = checked(std::move(e), n.pos);
                continue;
            }
            return e;
        }
    }

    // Arguments or elements up to the closing token; an element left out
    // (",," or a trailing ",") is a null entry. Arguments of calls and
    // messages (refs) may be passed by reference: @target.
    NodeList arguments(Tok close, const char* close_name, bool refs = false) {
        NodeList items;
        if (lx_.peek(true).kind == close) {
            lx_.take(true);
            return items;
        }
        for (;;) {
            Tok k = lx_.peek(true).kind;
            if (k == Tok::Comma || k == close) items.push_back(nullptr);
            else if (refs && k == Tok::At) items.push_back(by_reference());
            else items.push_back(expr());
            Token s = lx_.take(false);
            if (s.kind == close) return items;
            if (s.kind != Tok::Comma) {
                if (s.kind == Tok::End) syntax_error(s.pos, std::string(close_name) + " expected before the end of text");
                syntax_error(s.pos, std::string("',' or ") + close_name + " expected, " + token_name(s.kind) + " found");
            }
        }
    }

    // @target: a variable, field, element, member or macro to pass by reference.
    NodePtr by_reference() {
        Token at = lx_.take(true);
        NodePtr target = unary();
        if (!target->assignable()) syntax_error(at.pos, "a variable expected after '@'");
        // What the routine stores goes back into the target.
        if (options_.stored) stored_assignment(*target, at.pos);
        return checked(std::make_unique<RefArgNode>(at.pos + 1, std::move(target)), at.pos);
    }

    NodePtr primary() {
        Token t = lx_.take(true);
        uint32_t at = t.pos + 1;
        switch (t.kind) {
            case Tok::Number: return std::make_unique<ConstNode>(at, number(t));
            case Tok::String: return std::make_unique<ConstNode>(at, literal_text(t.text));
            case Tok::SymbolLit: return std::make_unique<ConstNode>(at, Value(Symbol(t.text)));
            case Tok::True: return std::make_unique<ConstNode>(at, Value(true));
            case Tok::False: return std::make_unique<ConstNode>(at, Value(false));
            case Tok::LParen: {
                NodePtr e = list();
                expect(Tok::RParen, "')'");
                return e;
            }
            case Tok::LBrace: return brace(t);
            case Tok::Amp: return macro(t);
            case Tok::Ident: return ident(t);
            default: unexpected(t);
        }
    }

    Value number(const Token& t) {
        std::string_view s = t.text;
        size_t dot = s.find('.');
        double d = 0;
        auto r = std::from_chars(s.data(), s.data() + s.size(), d);
        if (r.ec == std::errc::result_out_of_range || r.ptr != s.data() + s.size())
            syntax_error(t.pos, "invalid number");
        if (dot == std::string_view::npos) {
            if (d <= 2147483647.0) return Value(static_cast<int32_t>(d));
            return Value::number(d, 0);
        }
        return Value::number(d, static_cast<int>(s.size() - dot - 1));
    }

    NodePtr ident(const Token& t) {
        Symbol name(t.text);
        uint32_t at = t.pos + 1;
        const Names& k = names();
        if (name == k.nil) return std::make_unique<ConstNode>(at, Value());
        Tok next = lx_.peek(false).kind;
        if (next == Tok::LParen) {
            lx_.take(false);
            bool choice = name == k.iif || name == k.if_;
            NodeList args = arguments(Tok::RParen, "')'", !choice);
            if (choice) {
                if (args.size() > 3) syntax_error(t.pos, name.name() + " takes at most three arguments");
                args.resize(3);
                return std::make_unique<IfNode>(at, std::move(args[0]), std::move(args[1]), std::move(args[2]));
            }
            if (Ref<Block> fn = claimed_function(name))
                return std::make_unique<BlockCallNode>(at, std::move(fn), std::move(args));
            if (options_.stored) return stored_call(name, t.pos, std::move(args));
            return std::make_unique<CallNode>(at, name, std::move(args));
        }
        if (next == Tok::Arrow) return alias(t, name);
        return resolve(name, at, NameKind::Any);
    }

    NodePtr alias(const Token& t, Symbol alias) {
        lx_.take(false);
        uint32_t at = t.pos + 1;
        NameKind kind = NameKind::Any;
        const Names& k = names();
        if (alias == k.field || alias == k.field2) kind = NameKind::Field;
        else if (alias == k.m || alias == k.memvar) kind = NameKind::Memvar;
        Token n = lx_.take(true);
        if (n.kind == Tok::Ident) {
            Symbol name(n.text);
            if (kind != NameKind::Any) return resolve(name, at, kind);
            return std::make_unique<AliasFieldNode>(at, alias, name);
        }
        if (n.kind == Tok::LParen && kind == NameKind::Any) {
            NodePtr e = list();
            expect(Tok::RParen, "')'");
            return std::make_unique<AliasExprNode>(at, alias, std::move(e));
        }
        syntax_error(n.pos, kind == NameKind::Any ? "name or '(' expected after '->'" : "name expected after '->'");
    }

    // A name by the lookup order: block parameters, claimed variables, bound
    // fields, then what evaluation finds.
    NodePtr resolve(Symbol name, uint32_t at, NameKind kind) {
        if (kind == NameKind::Any) {
            int hops = 0;
            for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s) {
                if (s->params.empty()) continue;
                for (size_t i = 0; i < s->params.size(); ++i)
                    if (s->params[i] == name) return std::make_unique<ParamNode>(at, hops, static_cast<int>(i));
                ++hops;
            }
        }
        if (kind != NameKind::Field) {
            if (Ref<Variable> v = claimed_variable(name)) return std::make_unique<VarNode>(at, std::move(v));
        }
        if (kind != NameKind::Memvar && options_.fields) {
            int i = options_.fields->field_index(name);
            if (i > 0) return std::make_unique<BoundFieldNode>(at, options_.fields, i, name);
        }
        return std::make_unique<NameNode>(at, name, kind, options_.stored.get());
    }

    Ref<Variable> claimed_variable(Symbol name) {
        if (!options_.resolver) return {};
        auto it = vars_.find(name);
        if (it == vars_.end()) it = vars_.emplace(name, options_.resolver->variable(name)).first;
        return it->second;
    }

    Ref<Block> claimed_function(Symbol name) {
        if (!options_.resolver) return {};
        auto it = fns_.find(name);
        if (it == fns_.end()) it = fns_.emplace(name, options_.resolver->function(name)).first;
        return it->second;
    }

    // {|params| body} or {elements}
    NodePtr brace(const Token& open) {
        uint32_t at = open.pos + 1;
        if (lx_.peek(true).kind != Tok::Bar) {
            NodeList items = arguments(Tok::RBrace, "'}'");
            return std::make_unique<ArrayNode>(at, std::move(items));
        }
        lx_.take(true);
        auto proto = std::make_unique<BlockProto>();
        Scope scope{{}, proto.get()};
        if (lx_.peek(true).kind != Tok::Bar) {
            for (;;) {
                Token p = lx_.take(true);
                if (p.kind != Tok::Ident) syntax_error(p.pos, "parameter name expected");
                Symbol name(p.text);
                for (Symbol q : scope.params)
                    if (q == name) syntax_error(p.pos, "parameter " + name.name() + " named twice");
                scope.params.push_back(name);
                Token s = lx_.take(false);
                if (s.kind == Tok::Bar) break;
                if (s.kind != Tok::Comma) syntax_error(s.pos, "',' or '|' expected after a parameter");
            }
        } else {
            lx_.take(true);
        }
        proto->params = static_cast<int>(scope.params.size());
        proto->begin = open.pos;
        // A literal inside captures the nearest frame around it, which must
        // then outlive the evaluation that made it.
        for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s) {
            if (!s->params.empty()) {
                s->proto->heap_frame = true;
                break;
            }
        }
        scopes_.push_back(std::move(scope));
        if (lx_.peek(true).kind != Tok::RBrace) proto->body = list();
        scopes_.pop_back();
        const Token& close = lx_.peek(false);
        if (close.kind != Tok::RBrace) {
            if (close.kind == Tok::End) syntax_error(close.pos, "'}' expected before the end of text");
            syntax_error(close.pos, std::string("'}' expected, ") + token_name(close.kind) + " found");
        }
        proto->end = lx_.take(false).end;
        return std::make_unique<BlockNode>(at, std::move(proto), unit_);
    }

    // &NAME or &(expr)
    NodePtr macro(const Token& amp) {
        uint32_t at = amp.pos + 1;
        const Token& t = lx_.peek(true);
        if (t.pos != amp.end || (t.kind != Tok::Ident && t.kind != Tok::LParen))
            syntax_error(amp.pos, "name or '(' expected right after '&'");
        Token n = lx_.take(true);
        NodePtr source;
        if (n.kind == Tok::Ident) {
            source = resolve(Symbol(n.text), n.pos + 1, NameKind::Any);
        } else {
            source = list();
            expect(Tok::RParen, "')'");
        }
        return std::make_unique<MacroNode>(at, std::move(source), unit_);
    }

    Lexer lx_;
    const CompileOptions& options_;
    Unit* unit_;
    std::vector<Scope> scopes_;
    int nesting_ = 0;
    std::unordered_map<Symbol, Ref<Variable>> vars_;
    std::unordered_map<Symbol, Ref<Block>> fns_;
    // Names the parser knows, interned once (compiling is frequent: macros,
    // filters typed by users).
    struct Names {
        Symbol nil{"NIL"}, iif{"IIF"}, if_{"IF"}, field{"FIELD"}, field2{"_FIELD"}, m{"M"}, memvar{"MEMVAR"};
    };
    static const Names& names() {
        static const Names n;
        return n;
    }
};

// The unit being parsed on this thread, which the nodes made for it are
// charged to.
thread_local Unit* t_building = nullptr;

// A node's block and its slot in the list or chain that holds it (a
// pointer and its step, with the room a growing list leaves).
constexpr size_t kNodeSlot = 32;

void weigh_built(size_t bytes) {
    Unit* u = t_building;
    if (u && budget::charging()) [[unlikely]]
        u->charge.add(bytes);
}

class Building {
public:
    explicit Building(Unit* u) noexcept : saved_(t_building) { t_building = u; }
    ~Building() { t_building = saved_; }
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;

private:
    Unit* saved_;
};

}  // namespace

// A node's new and delete are never inlined: the compiler pairs a class's
// own delete with its own new, and takes the global new or delete inside an
// inlined body for a mismatch.
[[gnu::noinline]] void* Node::operator new(std::size_t n) {
    weigh_built(n + kNodeSlot);
    return ::operator new(n);
}

[[gnu::noinline]] void* BlockProto::operator new(std::size_t n) {
    weigh_built(n + kNodeSlot);
    return ::operator new(n);
}

[[gnu::noinline]] void Node::operator delete(void* p) noexcept { ::operator delete(p); }

[[gnu::noinline]] void BlockProto::operator delete(void* p) noexcept { ::operator delete(p); }

Ref<Unit> parse(std::string_view text, const CompileOptions& options, bool as_expression) {
    if (text.size() > kMaxTextLength) {
        Error e = Error::make(EG_COMPLEXITY, "",
                              "Operation too complex: expression text longer than " + std::to_string(kMaxTextLength) +
                                  " bytes");
        e.position = static_cast<int>(kMaxTextLength) + 1;
        throw e;
    }
    Ref<Unit> u = make<Unit>();
    Building building(u.get());
    // Charged before the text is copied and the tree built (budget.h).
    if (budget::charging()) [[unlikely]]
        u->charge.add(sizeof(Unit) + 16 + budget::text_heap(text.size()));
    u->text = std::string(text);
    u->resolver = options.resolver;
    // A text compiled while a stored text is compiled or runs is held to
    // the same set under the same name.
    CompileOptions held = options;
    if (!held.stored) held.stored = Ref<StoredOrigin>(stored_text_running());
    u->stored = held.stored;
    u->top = std::make_unique<BlockProto>();
    Parser p(held, u.get());
    u->top->body = p.parse_top();
    u->top->end = static_cast<uint32_t>(u->text.size());
    u->entry = u->top.get();
    if (!as_expression)
        if (auto* b = dynamic_cast<BlockNode*>(u->top->body.get())) u->entry = &b->proto();
    return u;
}

}  // namespace rt::expr
