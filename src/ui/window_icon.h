// SPDX-License-Identifier: GPL-3.0-or-later
// The window's icon: the program's own icon, the one the launcher shows, from the renderings
// of data/icons/org.plotwise.Plotwise.svg built into the program.
#pragma once

#include <QIcon>

QIcon LoadWindowIcon();
