// The program's icon: the committed PNG renderings match the SVG they were rendered from, show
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
  process.start(
      rsvg,
      {QStringLiteral("-w"), QString::number(size), QStringLiteral("-h"), QString::number(size),
       kIconDir + QStringLiteral("/org.plotwise.Plotwise.svg"), QStringLiteral("-o"), fresh});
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
