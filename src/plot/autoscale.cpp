#include "plot/autoscale.h"
// Placeholder until autoscale lands.
AutoScaleResult ComputeAutoScale(ViewState&, const PlotSettings&, const ExprTree&) { return {}; }
