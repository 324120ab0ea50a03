// SPDX-License-Identifier: GPL-3.0-or-later
// The derivative of an equation; see derivative.h.
//
// Expressions are immutable nodes shared by pointer, so that a rule may use a subtree twice
// without copying it. Every node is made by a constructor that simplifies: sums are kept as a
// list of terms with rational coefficients, products as a rational coefficient with factors
// above and below the line, each a base with an exponent. Numbers are exact rationals while
// they fit in 64 bits, so 1/3 stays 1/3 and never becomes 0.333333333333333 halfway.
#include "plot/derivative.h"

#include <cstdint>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

#include "parse/function_names.h"
#include "parse/parser.h"
#include "plot/sampling.h"

namespace {

// The work of one derivative, in nodes made; far above what an equation of 100 nodes needs.
constexpr long long kMaxNodesMade = 200'000;
// A subtree larger than this cannot print into an equation of 100 nodes.
constexpr int kMaxSize = 5'000;

// Products of two 64-bit numbers, before they are reduced.
__extension__ typedef __int128 Int128;

// An exact fraction in one canonical form, so that the defaulted comparison is a true equality of
// values: zero is 0/1, and a minus sign sits in p. Code that builds one by hand, as the inversions
// further down do, must keep q positive itself.
struct Rational {
  std::int64_t p = 0, q = 1;  // q > 0, lowest terms

  bool IsZero() const { return p == 0; }
  bool IsOne() const { return p == 1 && q == 1; }
  bool IsInteger() const { return q == 1; }
  friend bool operator==(const Rational&, const Rational&) = default;
};

// Moves the sign to the numerator and divides by the greatest common divisor, found by Euclid's
// steps. For p = 0 the divisor comes out as q, so zero becomes 0/1. Results with a part of 2^62 or
// more are refused instead of wrapped, and callers then keep the operation unfolded.
std::optional<Rational> MakeRational(Int128 p, Int128 q) {
  if (q == 0) return std::nullopt;
  if (q < 0) p = -p, q = -q;
  Int128 a = p < 0 ? -p : p, b = q;
  while (b != 0) {
    const Int128 r = a % b;
    a = b;
    b = r;
  }
  if (a > 1) p /= a, q /= a;
  constexpr Int128 limit = static_cast<Int128>(1) << 62;
  if (p >= limit || p <= -limit || q >= limit) return std::nullopt;
  return Rational{static_cast<std::int64_t>(p), static_cast<std::int64_t>(q)};
}

// With every part below 2^62 each cross product stays below 2^124, so their sum fits in 128 bits
// before it is reduced: 1/6 + 1/3 is (3 + 6)/18, which becomes 1/2.
std::optional<Rational> Add(Rational a, Rational b) {
  return MakeRational(static_cast<Int128>(a.p) * b.q + static_cast<Int128>(b.p) * a.q,
                      static_cast<Int128>(a.q) * b.q);
}
std::optional<Rational> Multiply(Rational a, Rational b) {
  return MakeRational(static_cast<Int128>(a.p) * b.p, static_cast<Int128>(a.q) * b.q);
}
// Cannot overflow, since the limit in MakeRational keeps p well inside the 64-bit range on both
// sides of zero.
Rational Negate(Rational a) {
  return {-a.p, a.q};
}

enum class Kind { Number, Leaf, Variable, Neg, Add, Sub, Mul, Div, Pow, Func, Sum };

struct Sym;
using SymPtr = std::shared_ptr<const Sym>;

// One immutable node. Nodes are shared between expressions, so a change of shape means making a
// new node. varies is true for the variable and for whatever contains it, which lets Derive
// dismiss a constant subtree without walking it.
struct Sym {
  Kind kind = Kind::Number;
  Rational number;   // Number
  std::string text;  // Leaf text, function name
  SymPtr a, b, c;    // operands; Func: a; Sum: a = start, b = end, c = term
  bool varies = false;
  int size = 1;  // nodes when printed, about; saturates
};

// Structural equality, with a quick yes for a shared pointer and a quick no when size or varies
// differ. Operand order counts: x*y and y*x are not equal here, so they are not gathered as like
// terms.
bool Equal(const SymPtr& x, const SymPtr& y) {
  if (x == y) return true;
  if (!x || !y) return false;
  if (x->kind != y->kind || x->size != y->size || x->varies != y->varies) return false;
  if (x->number != y->number || x->text != y->text) return false;
  return Equal(x->a, y->a) && Equal(x->b, y->b) && Equal(x->c, y->c);
}

// A sum as terms with coefficients, and a product as a coefficient with factors.
struct Term {
  Rational coefficient;
  SymPtr rest;  // nullptr: the constant 1
};
struct Factor {
  SymPtr base;
  Rational exponent;  // non-zero
};

// Carries one expression through Read, Derive and Print, in that order. A failure does not unwind:
// the first message is kept, the methods go on returning harmless nodes, and the caller asks
// Failed() before it uses a result.
class Deriver {
 public:
  explicit Deriver(std::string variable) : variable_(std::move(variable)) {}

  bool Failed() const { return !message_.empty(); }
  const std::string& Message() const { return message_; }

  SymPtr Read(const ExprTree& tree, int slot, int node);
  SymPtr Derive(const SymPtr& e);
  std::string Print(const SymPtr& e);

 private:
  // The position a piece of text is printed in, which decides its parentheses. Left and right
  // differ because operators group from the left: a-b-c needs none, while a-(b-c) does.
  enum class Place { Top, AddLeft, AddRight, MulLeft, MulRight, PowBase, PowExponent };

  // Keeps only the first message, since later ones may merely follow from it. The zero node
  // returned lets callers continue without null checks. The message must not be empty, because a
  // non-empty message is what marks the failure.
  SymPtr Fail(std::string message) {
    if (message_.empty()) message_ = std::move(message);
    return Number({0, 1});
  }
  // Every node passes through here, so this is where the work and the size are limited. After a
  // limit is hit the node is still built and returned; the recursions of Read and Derive stop at
  // their next check of Failed(). Fail itself comes back here through Number, but by then the
  // message is set, so it does not recurse again.
  SymPtr Make(Sym s) {
    if (++made_ > kMaxNodesMade && !Failed()) Fail(TooLongText());
    s.size = 1;
    for (const SymPtr* child : {&s.a, &s.b, &s.c})
      if (*child) {
        // Sharing lets the printed size double with each level while few nodes are made, so the
        // sum is capped at twice the limit. That keeps the int from overflowing and still leaves
        // an oversized tree above kMaxSize.
        s.size = std::min(s.size + (*child)->size, kMaxSize * 2);
        s.varies = s.varies || (*child)->varies;
      }
    // A fraction may print as p/q, which is two numbers and an operator.
    if (s.kind == Kind::Number && !s.number.IsInteger()) s.size = 3;
    if (s.size > kMaxSize && !Failed()) Fail(TooLongText());
    return std::make_shared<const Sym>(std::move(s));
  }
  static std::string TooLongText() { return "The derivative is too long for one equation."; }

  SymPtr Number(Rational r) { return Make(Sym{Kind::Number, r, {}, {}, {}, {}, false, 1}); }
  SymPtr Int(std::int64_t v) { return Number({v, 1}); }
  SymPtr Leaf(std::string text) {
    return Make(Sym{Kind::Leaf, {}, std::move(text), {}, {}, {}, false, 1});
  }
  SymPtr Func(const std::string& name, SymPtr arg) {
    return Make(Sym{Kind::Func, {}, name, std::move(arg), {}, {}, false, 1});
  }
  static bool IsNumber(const SymPtr& e, std::int64_t v) {
    return e->kind == Kind::Number && e->number == Rational{v, 1};
  }

  // Builds a+b; the sum(start,end,term) of the language is Kind::Sum instead. This and the four
  // helpers after it go through Combine or Multiply, so their results come back already gathered
  // and folded.
  SymPtr Sum(const SymPtr& a, const SymPtr& b) { return Combine({{{1, 1}, a}, {{1, 1}, b}}); }
  SymPtr Difference(const SymPtr& a, const SymPtr& b) {
    return Combine({{{1, 1}, a}, {{-1, 1}, b}});
  }
  SymPtr Neg(const SymPtr& a) { return Combine({{{-1, 1}, a}}); }
  SymPtr Product(const SymPtr& a, const SymPtr& b) { return Multiply({a, b}, {}); }
  SymPtr Quotient(const SymPtr& a, const SymPtr& b) { return Multiply({a}, {b}); }
  SymPtr Power(const SymPtr& base, const SymPtr& exponent);

  SymPtr Combine(const std::vector<Term>& parts);
  void AddTerms(std::vector<Term>& terms, Rational scale, const SymPtr& e);
  SymPtr Multiply(const std::vector<SymPtr>& above, const std::vector<SymPtr>& below);
  void AddFactors(std::vector<Factor>& factors, Rational& coefficient, bool& exact,
                  std::vector<SymPtr>& loose, const SymPtr& e, bool inverse);
  SymPtr Chain(const std::vector<Factor>& factors, Rational leading);
  SymPtr FunctionDerivative(const std::string& name, const SymPtr& u);

  std::string PrintIn(const SymPtr& e, Place place);
  std::string PrintNumber(Rational r, Place place);
  std::string PrintNegated(const SymPtr& e, Place place);

  std::string variable_;
  std::string message_;
  long long made_ = 0;
};

// ---- reading the node table

bool IsNumberToken(const std::string& token) {
  if (token.empty()) return false;
  int points = 0, digits = 0;
  for (const char c : token) {
    if (c == '.')
      ++points;
    else if (c >= '0' && c <= '9')
      ++digits;
    else
      return false;
  }
  return points <= 1 && digits > 0;
}

// Turns a decimal into a fraction: "0.05" skips the zero before the point, then reads 0 and 5 as p
// = 5, q = 100, which reduces to 1/20. More than 18 counted digits give nothing; up to 18, both
// parts stay below the limit of MakeRational.
std::optional<Rational> DecimalValue(const std::string& token) {
  Int128 p = 0, q = 1;
  bool fraction = false;
  int digits = 0;
  for (const char c : token) {
    if (c == '.') {
      fraction = true;
      continue;
    }
    if (p == 0 && c == '0' && !fraction) continue;
    if (++digits > 18) return std::nullopt;
    p = p * 10 + (c - '0');
    if (fraction) q *= 10;
  }
  return MakeRational(p, q);
}

bool IsName(const std::string& token) {
  if (token.empty()) return false;
  for (const char c : token)
    if (!((c >= 'a' && c <= 'z') || c == '_' || (c >= '0' && c <= '9'))) return false;
  return token[0] >= 'a' && token[0] <= 'z';
}

// Tells the node's role by its children: no right child is a number or name, a right child alone
// is a function's argument, and both make an operator. The sum token is looked at first because
// its children are laid out differently.
SymPtr Deriver::Read(const ExprTree& tree, int slot, int node) {
  if (Failed()) return Int(0);
  if (node < 1 || node > NodesPerSlot)
    return Fail("This equation has a part that is no expression.");
  const ExprNode& n = tree.Node(slot, node);
  if (n.Token == "sum") {
    // The left child of sum is only a holder: its own two children are the start and the end, and
    // its token is not looked at. The right child is the term.
    const ExprNode& bounds = tree.Node(slot, n.Left);
    SymPtr start = Read(tree, slot, bounds.Left);
    SymPtr end = Read(tree, slot, bounds.Right);
    SymPtr term = Read(tree, slot, n.Right);
    return Make(Sym{Kind::Sum, {}, "sum", start, end, term, false, 1});
  }
  if (n.Right < 1) {
    if (IsNumberToken(n.Token)) {
      // A number with too many digits for an exact fraction stays as its text. It then acts as a
      // named constant: printed unchanged, and never folded with other numbers.
      if (const std::optional<Rational> r = DecimalValue(n.Token)) return Number(*r);
      return Leaf(n.Token);
    }
    // Tested before the general name check, which would accept the variable too and make it a
    // constant. Every other name becomes a leaf whose derivative is 0.
    if (n.Token == variable_) {
      return Make(Sym{Kind::Variable, {}, n.Token, {}, {}, {}, true, 1});
    }
    if (IsName(n.Token)) return Leaf(n.Token);
    return Fail("This equation has a part that is no expression: '" + n.Token + "'.");
  }
  SymPtr right = Read(tree, slot, n.Right);
  if (n.Left < 1) {
    if (!IsFunctionName(n.Token)) return Fail("'" + n.Token + "' is no function.");
    // Both spellings become sqrt, the one FunctionDerivative knows, so a derivative prints sqrt
    // even where the equation had sqr.
    return Func(n.Token == "sqr" ? std::string("sqrt") : n.Token, right);
  }
  SymPtr left = Read(tree, slot, n.Left);
  Kind kind;
  if (n.Token == "+")
    kind = Kind::Add;
  else if (n.Token == "-")
    kind = Kind::Sub;
  else if (n.Token == "*")
    kind = Kind::Mul;
  else if (n.Token == "/")
    kind = Kind::Div;
  else if (n.Token == "^")
    kind = Kind::Pow;
  else
    return Fail("'" + n.Token + "' is no operator.");
  // 0-u is how the parser holds -u.
  if (kind == Kind::Sub && left->kind == Kind::Number && left->number.IsZero()) {
    // A negated literal becomes one negative number, so that -2 can serve as a coefficient or a
    // numeric exponent in the steps that look for Kind::Number.
    if (right->kind == Kind::Number) return Number(Negate(right->number));
    return Make(Sym{Kind::Neg, {}, {}, right, {}, {}, false, 1});
  }
  // Kept as read: only the derivative is simplified, so that the original's parts print as
  // the user wrote them where the derivative repeats them.
  return Make(Sym{kind, {}, {}, left, right, {}, false, 1});
}

// ---- simplifying constructors

void Deriver::AddTerms(std::vector<Term>& terms, Rational scale, const SymPtr& e) {
  auto add = [&](Rational c, const SymPtr& rest) {
    // The :: is needed: inside the class, plain Multiply is the member that builds a product node,
    // which hides the function on two rationals.
    const std::optional<Rational> scaled = ::Multiply(scale, c);
    if (!scaled) {
      // Too large to fold: kept as a term of its own.
      terms.push_back({scale, rest ? Multiply({Number(c), rest}, {}) : Number(c)});
      return;
    }
    // Like terms have the same rest, and two null rests are both constants. If their coefficients
    // add up to something too large, the loop runs on and the new term is appended, so the list
    // may hold two like terms.
    for (Term& t : terms)
      if ((t.rest == nullptr) == (rest == nullptr) && (!rest || Equal(t.rest, rest))) {
        if (const std::optional<Rational> s = ::Add(t.coefficient, *scaled)) {
          t.coefficient = *s;
          return;
        }
      }
    terms.push_back({*scaled, rest});
  };
  switch (e->kind) {
    case Kind::Number:
      add(e->number, nullptr);
      return;
    case Kind::Add:
      AddTerms(terms, scale, e->a);
      AddTerms(terms, scale, e->b);
      return;
    case Kind::Sub:
      AddTerms(terms, scale, e->a);
      AddTerms(terms, Negate(scale), e->b);
      return;
    case Kind::Neg:
      AddTerms(terms, Negate(scale), e->a);
      return;
    case Kind::Mul:
    case Kind::Div: {
      // A product's coefficient joins the term's: 3*x*y and x*y are like terms.
      std::vector<Factor> factors;
      std::vector<SymPtr> loose;
      Rational c{1, 1};
      bool exact = true;
      AddFactors(factors, c, exact, loose, e, false);
      // A coefficient of 1 needs no splitting, one of 0 has no inverse to divide out, and loose
      // factors mean that c is not the whole numeric part. In these cases the product is kept
      // whole as its own rest.
      if (c.IsOne() || c.IsZero() || !loose.empty()) {
        add({1, 1}, e);
        return;
      }
      if (factors.empty()) {
        add(c, nullptr);
        return;
      }
      // Multiplying by 1/c strips the coefficient from the product. For 3*x*y, c is 3 and the rest
      // is 3*x*y times 1/3, or x*y; a later x*y matches it, and the two become 4*x*y. The sign is
      // moved so that the inverse of -3/2 is -2/3, with a positive q.
      const Rational inverse = c.p < 0 ? Rational{-c.q, -c.p} : Rational{c.q, c.p};
      add(c, Multiply({e, Number(inverse)}, {}));
      return;
    }
    default:
      add({1, 1}, e);
  }
}

// Gathers the parts, then rebuilds them as a left-leaning chain of Add and Sub in the order first
// met. Signs go into the choice of operator, so a later -2*x is written as minus 2*x instead of
// plus a negative.
SymPtr Deriver::Combine(const std::vector<Term>& parts) {
  std::vector<Term> terms;
  for (const Term& part : parts) AddTerms(terms, part.coefficient, part.rest);
  SymPtr result;
  for (const Term& t : terms) {
    // Like terms that cancelled, as in x-x, are still in the list with coefficient 0. If nothing
    // else remains, the result is the number 0.
    if (t.coefficient.IsZero()) continue;
    const bool negative = t.coefficient.p < 0;
    const Rational magnitude{negative ? -t.coefficient.p : t.coefficient.p, t.coefficient.q};
    SymPtr part = !t.rest             ? Number(magnitude)
                  : magnitude.IsOne() ? t.rest
                                      : Multiply({Number(magnitude), t.rest}, {});
    if (!result) {
      if (!negative) {
        result = part;
      } else if (!t.rest) {
        result = Number(t.coefficient);
      } else if (part->kind == Kind::Mul || part->kind == Kind::Div) {
        // The sign goes to the product's first factor: -2*x, -sin(x)*x.
        result = Multiply({Number({-1, 1}), part}, {});
      } else {
        result = Make(Sym{Kind::Neg, {}, {}, part, {}, {}, false, 1});
      }
    } else {
      result = Make(Sym{negative ? Kind::Sub : Kind::Add, {}, {}, result, part, {}, false, 1});
    }
  }
  return result ? result : Int(0);
}

// Flattens e into the product being gathered: numbers go into the coefficient, other parts into
// factors by base. With inverse set, e stands below the line, and a division flips the flag for
// its right side, so in a/(b/c) the c comes out above.
void Deriver::AddFactors(std::vector<Factor>& factors, Rational& coefficient, bool& exact,
                         std::vector<SymPtr>& loose, const SymPtr& e, bool inverse) {
  auto times = [&](Rational r) {
    if (inverse) {
      // Zero has no inverse, so the division is kept as a written 1/0. Being loose, it also stops
      // Multiply from reducing the whole product to 0.
      if (r.IsZero()) {
        loose.push_back(Make(Sym{Kind::Div, {}, {}, Int(1), Int(0), {}, false, 1}));
        return;
      }
      r = r.p < 0 ? Rational{-r.q, -r.p} : Rational{r.q, r.p};
    }
    // A number that would make the coefficient too large stays beside it as a separate factor, so
    // the value remains exact.
    if (const std::optional<Rational> m = ::Multiply(coefficient, r))
      coefficient = *m;
    else
      exact = false, loose.push_back(Number(r));
  };
  switch (e->kind) {
    case Kind::Number:
      times(e->number);
      return;
    case Kind::Neg:
      times({-1, 1});
      AddFactors(factors, coefficient, exact, loose, e->a, inverse);
      return;
    case Kind::Mul:
      AddFactors(factors, coefficient, exact, loose, e->a, inverse);
      AddFactors(factors, coefficient, exact, loose, e->b, inverse);
      return;
    case Kind::Div:
      AddFactors(factors, coefficient, exact, loose, e->a, inverse);
      AddFactors(factors, coefficient, exact, loose, e->b, !inverse);
      return;
    default:
      break;
  }
  SymPtr base = e;
  Rational exponent{1, 1};
  // Only a numeric exponent can be added to others, which turns x^2*x into base x with exponent 3.
  // A power such as x^a is a base of its own with exponent 1.
  if (e->kind == Kind::Pow && e->b->kind == Kind::Number) {
    base = e->a;
    exponent = e->b->number;
    // (-u)^n, as the parser reads -u^n, is (-1)^n u^n for a whole n.
    if (base->kind == Kind::Neg && exponent.IsInteger()) {
      if (exponent.p % 2 != 0) times({-1, 1});
      base = base->a;
    }
  }
  // A factor below the line counts with a negative exponent, so x^3/x meets as 3 and -1 and leaves
  // x^2. Equal powers add up to 0, and that entry stays in the list until Multiply skips it.
  if (inverse) exponent = Negate(exponent);
  for (Factor& f : factors)
    if (Equal(f.base, base)) {
      if (const std::optional<Rational> s = ::Add(f.exponent, exponent)) {
        f.exponent = *s;
        return;
      }
    }
  factors.push_back({base, exponent});
}

// The factors with positive exponents (negated first when `leading` asks for the others),
// joined from the left, `leading` in front unless it is 1.
SymPtr Deriver::Chain(const std::vector<Factor>& factors, Rational leading) {
  SymPtr result = leading.IsOne() ? nullptr : Number(leading);
  for (const Factor& f : factors) {
    SymPtr part = f.exponent.IsOne() ? f.base : Power(f.base, Number(f.exponent));
    result = result ? Make(Sym{Kind::Mul, {}, {}, result, part, {}, false, 1}) : part;
  }
  // With no factors and a leading 1 the chain is the number 1, which supplies the numerator of
  // 1/x.
  return result ? result : Int(1);
}

// Gathers both sides of the line into one coefficient and one factor list, then deals the factors
// out again by the sign of their exponents. The numerator and denominator of the coefficient are
// placed apart, so 2/3 times x becomes 2*x/3.
SymPtr Deriver::Multiply(const std::vector<SymPtr>& above, const std::vector<SymPtr>& below) {
  std::vector<Factor> factors;
  std::vector<SymPtr> loose;
  Rational coefficient{1, 1};
  bool exact = true;
  for (const SymPtr& e : above) AddFactors(factors, coefficient, exact, loose, e, false);
  for (const SymPtr& e : below) AddFactors(factors, coefficient, exact, loose, e, true);
  if (coefficient.IsZero() && loose.empty()) return Int(0);
  std::vector<Factor> top, bottom;
  for (const Factor& f : factors) {
    if (f.exponent.IsZero()) continue;
    if (f.exponent.p > 0)
      top.push_back(f);
    else
      bottom.push_back({f.base, Negate(f.exponent)});
  }
  if (top.empty() && bottom.empty() && loose.empty()) return Number(coefficient);
  // The sign is taken off and set around the finished product as a Neg node. AddTerms looks
  // through such a node, so a sum can turn it into a subtraction.
  const bool negative = coefficient.p < 0;
  const Rational numerator{negative ? -coefficient.p : coefficient.p, 1};
  SymPtr upper = Chain(top, numerator);
  for (const SymPtr& l : loose) upper = Make(Sym{Kind::Mul, {}, {}, upper, l, {}, false, 1});
  SymPtr result = upper;
  if (!bottom.empty() || coefficient.q != 1)
    result = Make(Sym{Kind::Div, {}, {}, upper, Chain(bottom, {coefficient.q, 1}), {}, false, 1});
  if (!negative) return result;
  // A factor such as 2^3 folds to 8 in Chain, so the product can still turn out to be a plain
  // number; the sign then goes into it, giving -8.
  if (result->kind == Kind::Number) return Number(Negate(result->number));
  return Make(Sym{Kind::Neg, {}, {}, result, {}, {}, false, 1});
}

// The exponent 0 is tested first, so 0^0 gives 1 here. Nested powers merge for a whole outer
// exponent only: (x^2)^3 is x^6, but (x^2)^0.5 is the absolute value of x, not x, and stays as
// written.
SymPtr Deriver::Power(const SymPtr& base, const SymPtr& exponent) {
  if (IsNumber(exponent, 0)) return Int(1);
  if (IsNumber(exponent, 1)) return base;
  if (IsNumber(base, 1)) return Int(1);
  if (base->kind == Kind::Number && exponent->kind == Kind::Number &&
      exponent->number.IsInteger() && exponent->number.p > 0 && exponent->number.p <= 64) {
    std::optional<Rational> v = Rational{1, 1};
    // Stops as soon as the value no longer fits, and the power is then left as written: 10^18 is
    // folded, 10^19 is not.
    for (int i = 0; i < exponent->number.p && v; ++i) v = ::Multiply(*v, base->number);
    if (v) return Number(*v);
  }
  // (u^m)^n is u^(m*n) for a whole n.
  if (base->kind == Kind::Pow && base->b->kind == Kind::Number && exponent->kind == Kind::Number &&
      exponent->number.IsInteger())
    if (const std::optional<Rational> m = ::Multiply(base->b->number, exponent->number))
      return Power(base->a, Number(*m));
  return Make(Sym{Kind::Pow, {}, {}, base, exponent, {}, false, 1});
}

// ---- the rules

SymPtr Deriver::FunctionDerivative(const std::string& name, const SymPtr& u) {
  auto f = [&](const char* n, const SymPtr& arg) { return Func(n, arg); };
  const SymPtr one = Int(1), two = Int(2);
  const SymPtr square = Power(u, two);
  if (name == "sin") return f("cos", u);
  if (name == "cos") return Neg(f("sin", u));
  if (name == "tan") return Power(f("sec", u), two);
  if (name == "cot") return Neg(Power(f("cosec", u), two));
  if (name == "sec") return Product(f("sec", u), f("tan", u));
  if (name == "cosec") return Neg(Product(f("cosec", u), f("cot", u)));
  if (name == "exp") return f("exp", u);
  if (name == "log") return Quotient(one, u);
  if (name == "sqrt") return Quotient(one, Product(two, f("sqrt", u)));
  // Since sgn is refused below, a derivative containing it cannot itself be differentiated again.
  if (name == "abs") return f("sgn", u);
  if (name == "asin") return Quotient(one, f("sqrt", Difference(one, square)));
  if (name == "acos") return Neg(Quotient(one, f("sqrt", Difference(one, square))));
  if (name == "atan") return Quotient(one, Sum(one, square));
  if (name == "acot") return Neg(Quotient(one, Sum(one, square)));
  // This asec adds pi below 0, so it falls there as it rises above: 1/(u*sqrt(u^2-1)).
  if (name == "asec") return Quotient(one, Product(u, f("sqrt", Difference(square, one))));
  if (name == "acsec")
    return Neg(Quotient(one, Product(f("abs", u), f("sqrt", Difference(square, one)))));
  if (name == "sinh") return f("cosh", u);
  if (name == "cosh") return f("sinh", u);
  if (name == "tanh") return Power(f("sech", u), two);
  if (name == "coth") return Neg(Power(f("csech", u), two));
  if (name == "sech") return Neg(Product(f("sech", u), f("tanh", u)));
  if (name == "csech") return Neg(Product(f("csech", u), f("coth", u)));
  if (name == "asinh") return Quotient(one, f("sqrt", Sum(square, one)));
  if (name == "acosh") return Quotient(one, f("sqrt", Difference(square, one)));
  if (name == "atanh" || name == "acoth") return Quotient(one, Difference(one, square));
  if (name == "asech") return Neg(Quotient(one, Product(u, f("sqrt", Difference(one, square)))));
  if (name == "acsch") return Neg(Quotient(one, Product(f("abs", u), f("sqrt", Sum(square, one)))));
  if (name == "int")
    return Fail("int has no derivative: it jumps at every whole number, and is flat between.");
  if (name == "sgn") return Fail("sgn has no derivative: it jumps at 0, and is flat elsewhere.");
  if (name == "fac") return Fail("fac has no derivative: it has values at whole numbers only.");
  return Fail("'" + name + "' has no derivative here.");
}

// Applies the usual rules from the top down, each result simplified as it is made. Testing varies
// first disposes of numbers and other constants, and the rules below may then take it that at
// least one operand varies.
SymPtr Deriver::Derive(const SymPtr& e) {
  if (Failed()) return Int(0);
  if (!e->varies) return Int(0);
  switch (e->kind) {
    case Kind::Variable:
      return Int(1);
    case Kind::Neg:
      return Neg(Derive(e->a));
    case Kind::Add:
      return Sum(Derive(e->a), Derive(e->b));
    case Kind::Sub:
      return Difference(Derive(e->a), Derive(e->b));
    case Kind::Mul: {
      // Constant factors are taken out before the product rule, which spares the nodes of a term
      // that would only vanish: 3*x gives 3 times 1, or 3.
      if (!e->a->varies) return Product(e->a, Derive(e->b));
      if (!e->b->varies) return Product(Derive(e->a), e->b);
      return Sum(Product(Derive(e->a), e->b), Product(e->a, Derive(e->b)));
    }
    case Kind::Div: {
      // A constant divisor needs no squared denominator: x/3 gives 1/3. With a constant numerator,
      // 1/x gives the negative of 1/x^2, printed as -1/x^2.
      if (!e->b->varies) return Quotient(Derive(e->a), e->b);
      const SymPtr square = Power(e->b, Int(2));
      if (!e->a->varies) return Neg(Quotient(Product(e->a, Derive(e->b)), square));
      return Quotient(Difference(Product(Derive(e->a), e->b), Product(e->a, Derive(e->b))), square);
    }
    case Kind::Pow: {
      const SymPtr& u = e->a;
      const SymPtr& v = e->b;
      // The exponent need not be a number, only free of the variable: x^3 gives 3*x^2, and x^a
      // gives a*x^(a-1).
      if (!v->varies) {
        // n*u^(n-1)*u'
        return Multiply({v, Power(u, Difference(v, Int(1))), Derive(u)}, {});
      }
      // Here the exponent varies, and both rules below contain the power itself. With a varying
      // base too, x^x has v' = 1 and v*u'/u = 1, so the result is x^x*(log(x)+1).
      const SymPtr self = Power(u, v);
      if (!u->varies) {
        // u^v*log(u)*v'; the constant e has a logarithm of 1.
        if (u->kind == Kind::Leaf && u->text == "e") return Product(self, Derive(v));
        return Multiply({Derive(v), self, Func("log", u)}, {});
      }
      // u^v*(v'*log(u)+v*u'/u)
      return Product(self,
                     Sum(Product(Derive(v), Func("log", u)), Quotient(Product(v, Derive(u)), u)));
    }
    case Kind::Func: {
      const SymPtr outer = FunctionDerivative(e->text, e->a);
      // The inner derivative comes first in the product, but a numeric one is drawn to the front
      // in any case: sin(2*x) gives 2*cos(2*x).
      return Product(Derive(e->a), outer);
    }
    case Kind::Sum: {
      if (e->a->varies || e->b->varies)
        return Fail("No derivative: the bounds of sum depend on " + variable_ +
                    ", so the number of its terms jumps.");
      // With fixed bounds the number of terms is constant, so the derivative goes inside the sum
      // term by term and both bounds are reused as they are.
      const SymPtr term = Derive(e->c);
      if (IsNumber(term, 0)) return Int(0);
      return Make(Sym{Kind::Sum, {}, "sum", e->a, e->b, term, false, 1});
    }
    default:
      return Int(0);
  }
}

// ---- printing in the tidied form of the language

// A fraction whose denominator has only the factors 2 and 5 is written as a decimal, if short.
std::optional<std::string> DecimalText(Rational r) {
  std::int64_t q = r.q;
  int twos = 0, fives = 0;
  while (q % 2 == 0) q /= 2, ++twos;
  while (q % 5 == 0) q /= 5, ++fives;
  const int places = std::max(twos, fives);
  if (q != 1 || places > 12) return std::nullopt;
  Int128 scaled = r.p < 0 ? -static_cast<Int128>(r.p) : r.p;
  Int128 unit = 1;
  for (int i = 0; i < places; ++i) unit *= 10;
  scaled = scaled * (unit / r.q);
  std::string digits;
  // Runs past the last non-zero digit until there is one digit more than the places, so that a
  // zero stands before the point.
  for (Int128 v = scaled; v > 0 || static_cast<int>(digits.size()) <= places; v /= 10)
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
  if (places > 0) digits.insert(digits.end() - places, '.');
  if (digits.size() > 18) return std::nullopt;
  return digits;
}

// A fraction that has no short decimal prints as a division and needs the parentheses of one:
// x^(1/3), but 1/3+x. A negative number is left bare only where its sign can open an operand, so
// it appears as x^(-2) in an exponent.
std::string Deriver::PrintNumber(Rational r, Place place) {
  if (r.p < 0) {
    const std::string text = "-" + PrintNumber(Negate(r), Place::MulLeft);
    const bool bare = place == Place::Top || place == Place::AddLeft || place == Place::MulLeft;
    return bare ? text : "(" + text + ")";
  }
  if (r.IsInteger()) return std::to_string(r.p);
  if (const std::optional<std::string> decimal = DecimalText(r)) return *decimal;
  const std::string text = std::to_string(r.p) + "/" + std::to_string(r.q);
  const bool bare = place == Place::Top || place == Place::AddLeft || place == Place::AddRight ||
                    place == Place::MulLeft;
  return bare ? text : "(" + text + ")";
}

// -u: the parser takes a leading "-" for its first operand only, so the sign of a product goes
// to its first factor (-2*x is (-2)*x), and anything else is put in parentheses.
std::string Deriver::PrintNegated(const SymPtr& e, Place place) {
  std::string text;
  switch (e->kind) {
    case Kind::Mul:
    case Kind::Div: {
      SymPtr first = e->a;
      const std::string left = first->kind == Kind::Number
                                   ? PrintNumber(Negate(first->number), Place::MulLeft)
                                   : PrintNegated(first, Place::MulLeft);
      text = left + (e->kind == Kind::Mul ? "*" : "/") + PrintIn(e->b, Place::MulRight);
      break;
    }
    case Kind::Number:
      text = PrintNumber(Negate(e->number), Place::MulLeft);
      break;
    case Kind::Leaf:
    case Kind::Variable:
    case Kind::Func:
    case Kind::Sum:
      text = "-" + PrintIn(e, Place::MulLeft);
      break;
    default:
      text = "-(" + PrintIn(e, Place::Top) + ")";
  }
  const bool bare = place == Place::Top || place == Place::AddLeft || place == Place::MulLeft;
  return bare ? text : "(" + text + ")";
}

// Parentheses are added only where the text would otherwise group differently when it is parsed
// again. DeriveTree depends on that, since the printed text is what the user receives.
std::string Deriver::PrintIn(const SymPtr& e, Place place) {
  switch (e->kind) {
    case Kind::Number:
      return PrintNumber(e->number, place);
    case Kind::Leaf:
    case Kind::Variable:
      return e->text;
    case Kind::Func:
      return e->text + "(" + PrintIn(e->a, Place::Top) + ")";
    case Kind::Sum:
      return "sum(" + PrintIn(e->a, Place::Top) + "," + PrintIn(e->b, Place::Top) + "," +
             PrintIn(e->c, Place::Top) + ")";
    case Kind::Neg:
      return PrintNegated(e->a, place);
    case Kind::Add:
    case Kind::Sub: {
      const std::string text = PrintIn(e->a, Place::AddLeft) + (e->kind == Kind::Add ? "+" : "-") +
                               PrintIn(e->b, Place::AddRight);
      return place == Place::Top || place == Place::AddLeft ? text : "(" + text + ")";
    }
    case Kind::Mul:
    case Kind::Div: {
      const std::string text = PrintIn(e->a, Place::MulLeft) + (e->kind == Kind::Mul ? "*" : "/") +
                               PrintIn(e->b, Place::MulRight);
      const bool bare = place == Place::Top || place == Place::AddLeft ||
                        place == Place::AddRight || place == Place::MulLeft;
      return bare ? text : "(" + text + ")";
    }
    case Kind::Pow: {
      const std::string text =
          PrintIn(e->a, Place::PowBase) + "^" + PrintIn(e->b, Place::PowExponent);
      // A power inside another power is put in parentheses on either side, so the text does not
      // depend on which way a chain of ^ groups.
      const bool bare = place != Place::PowBase && place != Place::PowExponent;
      return bare ? text : "(" + text + ")";
    }
  }
  return {};
}

std::string Deriver::Print(const SymPtr& e) {
  return PrintIn(e, Place::Top);
}

const char* VariableOf(int kind) {
  return kind == 0 ? "x" : "t";
}

}  // namespace

// Takes the whole equation from node 1 of the slot and returns either its text or a message. Each
// call has its own Deriver, so the limit on nodes and any failure belong to one equation, or to
// one half of a parametric pair.
DerivativeOutcome DeriveTree(const ExprTree& tree, int slot, const std::string& variable,
                             int kind) {
  Deriver deriver(variable);
  const SymPtr e = deriver.Read(tree, slot, 1);
  const SymPtr d = deriver.Failed() ? nullptr : deriver.Derive(e);
  // Checked again after Derive, because a failed derivation still returns a node; that node must
  // not be printed as if it were the answer.
  if (deriver.Failed()) return {std::nullopt, deriver.Message()};
  const std::string text = deriver.Print(d);
  // The text must stand in the equation box as it is: one equation of at most 100 nodes. One
  // half of a parametric pair is checked as a polar equation, the kind of one line in t.
  ExprTree check;
  const ParseResult parsed =
      ParseExpressions(ParseSource::EqText, kind == 1 ? 2 : kind, check, text);
  if (!parsed.ok) {
    // Recognised by the parser's exact wording. If that wording changes, this case falls through
    // to the general message below.
    if (parsed.error && parsed.error->message == "Expression too long")
      return {std::nullopt, "The derivative is too long for one equation."};
    return {std::nullopt, "The derivative could not be written as an equation: " +
                              (parsed.error ? parsed.error->message : std::string())};
  }
  return {std::move(text), {}};
}

// Differentiates each equation in turn and returns the results as lines in the same order. It is
// all or nothing: the first equation that fails ends the work, and its message is returned without
// the lines already made.
DerivativeOutcome DeriveEquations(const std::string& equations, int kind) {
  ExprTree tree;
  const ParseResult parsed = ParseExpressions(ParseSource::EqText, kind, tree, equations);
  if (!parsed.ok) return {std::nullopt, parsed.error ? parsed.error->message : std::string()};
  const int curves = CurveCount(kind, parsed.eqCount);
  if (curves == 0) return {std::nullopt, "There is no equation to differentiate."};
  std::string lines;
  for (int curve = 1; curve <= curves; ++curve) {
    const int slot = CurveSlot(kind, curve);
    std::string line;
    // A parametric curve has x(t) and y(t) in neighbouring slots, and each is differentiated by t
    // on its own: cos(t) and sin(t) give the line "-sin(t); cos(t)", not the slope dy/dx.
    for (int part = 0; part < (kind == 1 ? 2 : 1); ++part) {
      const DerivativeOutcome d = DeriveTree(tree, slot + part, VariableOf(kind), kind);
      if (!d.text) return d;
      line += (part > 0 ? "; " : "") + *d.text;
    }
    lines += (curve > 1 ? "\n" : "") + line;
  }
  return {std::move(lines), {}};
}
