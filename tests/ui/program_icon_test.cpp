// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: the committed PNG renderings match the SVGs they were rendered from (the
// small sizes are drawn for their size, sharp on whole pixels), show
// the program's own colours (red window, black plot, white axes, the first two curve colours),
// and are what the window carries as its icon.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "plot/view_state.h"
#include "ui/window_fixture.h"
#include "window/main_window.h"

namespace {

const QString kIconDir = QStringLiteral(PLOTWISE_SOURCE_DIR "/data/icons");

QString PngPath(int size) {
  return kIconDir + QStringLiteral("/org.plotwise.Plotwise-%1.png").arg(size);
}

// The large sizes are the scalable icon rendered; the small ones are drawn for their size.
QString SvgPath(int size) {
  return size >= 256 ? kIconDir + QStringLiteral("/org.plotwise.Plotwise.svg")
                     : kIconDir + QStringLiteral("/org.plotwise.Plotwise-%1.svg").arg(size);
}

QImage Normalised(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class ProgramIconTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { UseProgramStyle(); }
  void RenderingsMatchTheSvg_data();
  void RenderingsMatchTheSvg();
  void IconShowsTheProgramsColours();
  void SmallIconsAreSharp_data();
  void SmallIconsAreSharp();
  void WindowCarriesTheIcon_data();
  void WindowCarriesTheIcon();
};

void ProgramIconTest::RenderingsMatchTheSvg_data() {
  QTest::addColumn<int>("size");
  for (int size : {16, 32, 48, 256}) QTest::newRow(qPrintable(QString::number(size))) << size;
}

// The PNGs are rendered once and committed, so the build needs nothing beyond Qt; this is what
// keeps them from going stale when the SVG changes.
void ProgramIconTest::RenderingsMatchTheSvg() {
  QFETCH(int, size);
  const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
  if (rsvg.isEmpty()) QFAIL("rsvg-convert is missing: run scripts/install-deps test");
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString fresh = dir.filePath(QStringLiteral("fresh.png"));
  QProcess process;
  process.start(rsvg, {QStringLiteral("-w"), QString::number(size), QStringLiteral("-h"),
                       QString::number(size), SvgPath(size), QStringLiteral("-o"), fresh});
  QVERIFY(process.waitForFinished(30000));
  QCOMPARE(process.exitCode(), 0);
  const QImage committed(PngPath(size));
  QCOMPARE(committed.size(), QSize(size, size));
  QVERIFY2(Normalised(committed) == Normalised(QImage(fresh)),
           "the PNG differs from the SVG: render it anew with rsvg-convert -w N -h N");
}

void ProgramIconTest::IconShowsTheProgramsColours() {
  const QImage icon = Normalised(QImage(PngPath(256)));
  std::set<QRgb> colours;
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x) colours.insert(icon.pixel(x, y));
  const auto has = [&colours](Rgb c) { return colours.count(qRgb(c.r, c.g, c.b)) > 0; };
  QVERIFY2(has(Rgb{255, 0, 0}), "the window's red");
  QVERIFY2(has(Rgb{0, 0, 0}), "the black plot");
  QVERIFY2(has(Rgb{255, 255, 255}), "the white axes");
  QVERIFY2(has(ViewState::DefaultCurveColours()[0]), "the first curve colour");
  QVERIFY2(has(ViewState::DefaultCurveColours()[1]), "the second curve colour");
  QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);  // rounded corners: the launcher's background shows
}

void ProgramIconTest::SmallIconsAreSharp_data() {
  QTest::addColumn<int>("size");
  for (int size : {16, 32, 48}) QTest::newRow(qPrintable(QString::number(size))) << size;
}

// A downscale of the large icon smears the white axes into grey and the plot's edges into dark
// red; drawn on whole pixels, the axes stay pure white and no pixel is a grey between black and
// white.
void ProgramIconTest::SmallIconsAreSharp() {
  QFETCH(int, size);
  const QImage icon = Normalised(QImage(PngPath(size)));
  QCOMPARE(icon.size(), QSize(size, size));
  int white = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const QRgb p = icon.pixel(x, y);
      white += p == qRgb(255, 255, 255);
      const bool grey = qAlpha(p) == 255 && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) &&
                        qRed(p) > 0 && qRed(p) < 255;
      QVERIFY2(!grey, qPrintable(QStringLiteral("grey at %1,%2").arg(x).arg(y)));
    }
  }
  // The axes run across the plot in pure white, crossed by the curves in a few places.
  QVERIFY2(white >= size / 2, qPrintable(QString::number(white)));
}

void ProgramIconTest::WindowCarriesTheIcon_data() {
  QTest::addColumn<int>("size");
  QTest::newRow("16") << 16;
  QTest::newRow("48") << 48;
  QTest::newRow("256") << 256;
}

void ProgramIconTest::WindowCarriesTheIcon() {
  QFETCH(int, size);
  GraphWindow window;
  QTRY_VERIFY(!window.windowIcon().isNull());  // set once the window is up
  const QImage shown = window.windowIcon().pixmap(QSize(size, size), 1.0).toImage();
  QCOMPARE(Normalised(shown), Normalised(QImage(PngPath(size))));
}

QTEST_MAIN(ProgramIconTest)
#include "program_icon_test.moc"
