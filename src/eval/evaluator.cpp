#include "eval/evaluator.h"
// Placeholder until the evaluator lands.
std::string ResultText(const EvalResult&) { return {}; }
EvalResult EvaluateNode(const ExprTree&, int, int, EvalContext&) { return {}; }
double Factorial(double) { return -1; }
