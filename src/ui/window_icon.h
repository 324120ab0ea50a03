// The window's icon, drawn in code: a small plot with its axes and one curve.
#pragma once

#include <QIcon>

QIcon DrawWindowIcon();
