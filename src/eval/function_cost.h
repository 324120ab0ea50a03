// SPDX-License-Identifier: GPL-3.0-or-later
// What the functions cost in the units of the work bounds (evaluator.h, plot/sampling.h).
//
// One unit is one node of the evaluator of one sample: an operator or a leaf with its 15-digit
// rounding. Most functions cost a few: a call into the maths library takes as long as three to
// six nodes. The factorial costs by the products it makes, up to 169 for fac(170), which is why
// it is charged when it runs rather than by its node alone. The costs were measured in a release
// build, a summation of a million passes over each function against the same summand without
// it, and rounded up: a bound in these units holds the time even where a function is dearer
// than its class.
#pragma once

#include "eval/function_table.h"

// The units one application of `function` costs, its own node included, apart from the
// products of a factorial (FactorialWork).
int FunctionWork(Function function);
// The most FunctionWork gives: no node costs more, so no tree of a slot more than this a node.
inline constexpr int MaxFunctionWork = 8;

// The products of a factorial in the units above, charged on top of its node: one unit for
// every FactorialProductsPerUnit products (a product takes 0.7 to 0.8 ns, a twelfth of the
// plainest node, so ten are within one unit).
inline constexpr int FactorialProductsPerUnit = 10;
// The most a factorial can cost beyond its node: that of fac(170), past which it overflows
// without multiplying.
inline constexpr int MaxFactorialWork =
    (169 + FactorialProductsPerUnit - 1) / FactorialProductsPerUnit;
// The work of the products of fac(v): those Factorial makes, in units, rounded up.
int FactorialWork(double v);

// What a value below the normal range costs beyond its node, charged by a summation pass for
// each such value its summand rounded: the processor's arithmetic on subnormals and their
// rounding take about two units more than a node of normal values.
inline constexpr int SubnormalWork = 2;
