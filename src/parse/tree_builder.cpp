#include "parse/tree_builder.h"
// Placeholder until the tree builder lands.
BuildStatus BuildTree(ExprTree&, int) { return BuildStatus::Ok; }
