// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of files and of the program's keys share: a file's bytes read and written
// whole, and a key pressed where the focus is, as the user presses it.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>
#include <QWidget>
#include <algorithm>

// The whole file, or nothing when it cannot be read.
inline QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The key goes to the focused control, or to `window` when none has the focus.
inline void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus ? focus : &window, key, modifiers);
}

// The most points of one <polyline> or <path> of an SVG: a curve drawn as vector lines has
// hundreds in one element, a picture pasted into the SVG has none.
inline int LongestVectorLine(const QByteArray& svg) {
  int longest = 0;
  for (qsizetype at = svg.indexOf("points=\""); at >= 0; at = svg.indexOf("points=\"", at + 1)) {
    const qsizetype start = at + 8, end = svg.indexOf('"', start);
    if (end < 0) break;
    const int points = static_cast<int>(svg.mid(start, end - start).trimmed().count(' ')) + 1;
    longest = std::max(longest, points);
  }
  return longest;
}
