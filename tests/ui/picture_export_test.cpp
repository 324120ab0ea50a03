// SPDX-License-Identifier: GPL-3.0-or-later
// The plot out of the window: Ctrl+E writes the pixels `--render` draws (PNG) or vector lines
// (SVG, PDF) and refuses other suffixes and targets that are no files; Ctrl+Shift+C puts the
// same pixels on the clipboard; Ctrl+P prints through the print dialog, which the test answers;
// F1 lists the keys. The keys work wherever the focus is; the plot's menu copies and exports
// the same picture.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <set>

#include "plot/axis_numbers.h"
#include "ui/canvas_image.h"
#include "ui/dialog_hooks.h"
#include "ui/file_test_support.h"
#include "ui/window_fixture.h"

namespace {

struct FileAnswer {
  QString path;
  int asked = 0;
  ScopedFileDialogHook hook{[this](const FileDialogRequest& request) {
    ++asked;
    if (request.kind != FileDialogKind::ExportPicture) qFatal("not the export dialog");
    return path;
  }};
};

// `plotwise --render` of the same equations, range and kind.
QImage Rendered(const QStringList& arguments, const QString& file) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(PLOTWISE_BINARY), QStringList{"--render", file} + arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return QImage(file).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

Q_DECLARE_METATYPE(GridAndNumbers)

class PictureExportTest : public WindowTest {
  Q_OBJECT
 private slots:
  void PngIsWhatRenderDraws_data();
  void PngIsWhatRenderDraws();
  void VectorFormatsHoldLines();
  void VectorFormatsAreThePlotShown();
  void VectorFormatsHoldTheNumbers();
  void RefusedExportsChangeNothing();
  void ClipboardGetsThePlot();
  void PrintGoesThroughTheDialog();
  void F1ListsTheKeys();
  void PlotMenuCopiesAndExports();

 private:
  QTemporaryDir dir_;
};

void PictureExportTest::PngIsWhatRenderDraws_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QStringList>("equations");
  QTest::addColumn<QStringList>("range");  // text(0)..text(3), empty for the default
  QTest::addColumn<GridAndNumbers>("aids");
  QTest::addColumn<QString>("log");  // --log's value, empty for linear axes
  QTest::addColumn<bool>("paper");
  const GridAndNumbers none, both{true, true};
  QTest::newRow("explicit") << 0 << QStringList{"sin(x)", "x^2/4", "1/x"} << QStringList{} << none
                            << QString() << false;
  QTest::newRow("range") << 0 << QStringList{"sin(x)", "cos(x)"}
                         << QStringList{"-6.28318530717958", "6.28318530717958", "-1.5", "1.5"}
                         << none << QString() << false;
  QTest::newRow("parametric") << 1 << QStringList{"cos(t); sin(t)", "t/4; sin(t)"} << QStringList{}
                              << none << QString() << false;
  QTest::newRow("polar") << 2 << QStringList{"t/4", "sin(2*t)"} << QStringList{} << none
                         << QString() << false;
  QTest::newRow("grid and numbers")
      << 0 << QStringList{"sin(x)", "x^2/4"} << QStringList{} << both << QString() << false;
  // Steps between the ticks, the y axis out of view: its numbers along the plot's edge.
  QTest::newRow("grid and numbers, narrow range")
      << 0 << QStringList{"x^2"} << QStringList{"1", "1.001", "0.998", "1.004"} << both << QString()
      << false;
  QTest::newRow("numbers alone, polar") << 2 << QStringList{"t/4"} << QStringList{}
                                        << GridAndNumbers{false, true} << QString() << false;
  QTest::newRow("grid alone, parametric") << 1 << QStringList{"3*cos(t); 2*sin(t)"} << QStringList{}
                                          << GridAndNumbers{true, false} << QString() << false;
  QTest::newRow("log xy with grid and numbers")
      << 0 << QStringList{"x^2", "sqrt(x)", "1/x", "x-1"}
      << QStringList{"0.01", "100", "0.001", "1000"} << both << "xy" << false;
  QTest::newRow("log y, parametric")
      << 1 << QStringList{"3*cos(t); exp(t/4)"} << QStringList{"-4", "4", "0.01", "100"} << none
      << "y" << false;
  QTest::newRow("paper look with grid and numbers")
      << 0 << QStringList{"sin(x)", "x^2/4", "1/x", "x/2", "cos(x)+1"} << QStringList{} << both
      << QString() << true;
  QTest::newRow("paper look on log x")
      << 0 << QStringList{"log(x)", "sin(log(x))"} << QStringList{"0.1", "1000", "-3", "8"} << both
      << "x" << true;
}

void PictureExportTest::PngIsWhatRenderDraws() {
  QFETCH(int, kind);
  QFETCH(QStringList, equations);
  QFETCH(QStringList, range);
  QFETCH(GridAndNumbers, aids);
  QFETCH(QString, log);
  QFETCH(bool, paper);
  if (kind != 0) ChooseKind(kind);
  if (aids.grid) Press(Window(), Qt::Key_G, Qt::ControlModifier);
  if (aids.numbers) Press(Window(), Qt::Key_L, Qt::ControlModifier);
  for (int i = 0; i < range.size(); ++i) W().text[static_cast<std::size_t>(i)]->setText(range[i]);
  // The plot's menu switches them, as the user would.
  if (log.contains('x')) Find<QAction>(Window(), "LogXAction")->trigger();
  if (log.contains('y')) Find<QAction>(Window(), "LogYAction")->trigger();
  if (paper) Find<QAction>(Window(), "PaperLookAction")->trigger();
  QCOMPARE(W().routine.LogAxesShown(), (LogAxes{log.contains('x'), log.contains('y')}));
  PlotEquations(equations.join(QLatin1Char('\n')));
  // The window's own plot stays black.
  const QImage shown = Grab();
  const qreal ratio = shown.devicePixelRatio();
  QCOMPARE(shown.pixel(qRound(35 * ratio), qRound(33 * ratio)), kBlack);
  // Typed after the plot and not plotted: the picture is still the plot that is shown.
  W().text[0]->setText(QStringLiteral("-1"));
  FileAnswer answer{dir_.filePath("plot.png")};
  Press(Window(), Qt::Key_E, Qt::ControlModifier);
  QCOMPARE(answer.asked, 1);
  const QImage exported = QImage(answer.path).convertToFormat(QImage::Format_RGB32);
  QCOMPARE(exported.size(), QSize(721, 481));

  const char* const kinds[] = {"explicit", "parametric", "polar"};
  QStringList arguments = {"--kind", kinds[kind]};
  if (!range.isEmpty()) arguments << "--range" << range.join(QLatin1Char(','));
  if (aids.grid) arguments << "--grid";
  if (aids.numbers) arguments << "--numbers";
  if (!log.isEmpty()) arguments << "--log" << log;
  if (paper) arguments << "--paper";
  const QImage rendered = Rendered(arguments + equations, dir_.filePath("render.png"));
  QVERIFY(!rendered.isNull());
  QCOMPARE(exported, rendered);
  // On paper the plot is white where no curve, axis or grid line runs.
  if (paper) QCOMPARE(exported.pixel(1, 1), kWhite);
}

void PictureExportTest::VectorFormatsHoldLines() {
  PlotEquations(QStringLiteral("sin(x)\nx/3"));
  FileAnswer answer;
  // Ctrl+E from a number field, which would take it as the end of its line.
  W().text[0]->setFocus();
  for (const char* name : {"plot.svg", "plot.pdf", "no suffix"}) {
    answer.path = dir_.filePath(name);
    Press(Window(), Qt::Key_E, Qt::ControlModifier);
  }
  QCOMPARE(answer.asked, 3);
  QCOMPARE(W().text[0]->text(), QStringLiteral("-9"));
  const QByteArray svg = Contents(dir_.filePath("plot.svg"));
  QVERIFY(svg.contains("<svg"));
  QVERIFY(!svg.contains("<image"));
  QVERIFY2(LongestVectorLine(svg) > 300, qPrintable(QString::number(LongestVectorLine(svg))));
  QVERIFY(svg.contains("stroke=\"#ff00ff\""));  // the second curve's colour
  QVERIFY(Contents(dir_.filePath("plot.pdf")).startsWith("%PDF"));
  // A name without a suffix is a PNG.
  QCOMPARE(QImage(dir_.filePath("no suffix.png")).size(), QSize(721, 481));
}

// Settings typed after the plot and not plotted (the t range, the level of detail, Axes) are
// in none of the pictures, as the PNG's pixels are those shown.
void PictureExportTest::VectorFormatsAreThePlotShown() {
  ChooseKind(1);
  PlotEquations(QStringLiteral("cos(t); sin(t)"));
  FileAnswer answer{dir_.filePath("shown.svg")};
  Press(Window(), Qt::Key_E, Qt::ControlModifier);
  W().text[6]->setText(QStringLiteral("0"));
  W().text[7]->setText(QStringLiteral("1"));
  W().text[4]->setText(QStringLiteral("7"));
  W().Axes->setChecked(false);
  answer.path = dir_.filePath("typed.svg");
  Press(Window(), Qt::Key_E, Qt::ControlModifier);
  // Another kind chosen, its equations not yet plotted.
  ChooseKind(0);
  answer.path = dir_.filePath("kind.svg");
  Press(Window(), Qt::Key_E, Qt::ControlModifier);
  QCOMPARE(answer.asked, 3);
  const QByteArray shown = Contents(dir_.filePath("shown.svg"));
  QVERIFY(shown.contains("<svg"));
  QCOMPARE(Contents(dir_.filePath("typed.svg")), shown);
  QCOMPARE(Contents(dir_.filePath("kind.svg")), shown);
}

void PictureExportTest::VectorFormatsHoldTheNumbers() {
  PlotEquations(QStringLiteral("sin(x)"));
  FileAnswer answer{dir_.filePath("plain.svg")};
  Press(Window(), Qt::Key_E, Qt::ControlModifier);
  answer.path = dir_.filePath("plain.pdf");
  Press(Window(), Qt::Key_E, Qt::ControlModifier);
  Press(Window(), Qt::Key_L, Qt::ControlModifier);
  answer.path = dir_.filePath("numbers.svg");
  Press(Window(), Qt::Key_E, Qt::ControlModifier);
  answer.path = dir_.filePath("numbers.pdf");
  Press(Window(), Qt::Key_E, Qt::ControlModifier);
  QCOMPARE(answer.asked, 4);

  const QRegularExpression textElement(
      QStringLiteral(R"re(<text\b[^>]*\bx="([-0-9.]+)" y="([-0-9.]+)"[^>]*>([^<]*)</text>)re"));
  struct SvgText {
    QString text;
    double x, y;  // the left end of its baseline
  };
  const auto texts = [&](const QString& file) {
    std::vector<SvgText> found;
    const QString svg = QString::fromUtf8(Contents(file));
    for (const QRegularExpressionMatch& m : textElement.globalMatch(svg))
      found.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    return found;
  };
  QVERIFY(texts(dir_.filePath("plain.svg")).empty());
  QVERIFY(!Contents(dir_.filePath("plain.pdf")).contains("/FontDescriptor"));
  QVERIFY(Contents(dir_.filePath("numbers.pdf")).contains("/FontDescriptor"));

  // Each number where the pixel canvas of `--render` puts it: the placement measured as that
  // canvas measures, its box's left edge at the same whole pixel, the same baseline below it for
  // each.
  const CanvasImage pixels(1, 1, nullptr);
  const AxisNumbers placed = PlaceAxisNumbers(
      W().State, true, [&](const std::string& text) { return pixels.MeasureText(text); });
  const std::vector<SvgText> svg = texts(dir_.filePath("numbers.svg"));
  QCOMPARE(svg.size(), placed.xNumbers.size() + placed.yNumbers.size());
  QVERIFY(placed.xNumbers.size() >= 10 && placed.yNumbers.size() >= 8);
  std::set<double> baselineBelowTop;
  for (const auto* numbers : {&placed.xNumbers, &placed.yNumbers})
    for (const PlacedNumber& n : *numbers) {
      const QString text = QString::fromStdString(n.text);
      const double left = static_cast<double>(std::lround(n.left));
      const auto at = std::find_if(svg.begin(), svg.end(),
                                   [&](const SvgText& t) { return t.text == text && t.x == left; });
      QVERIFY2(at != svg.end(), qPrintable(text));
      baselineBelowTop.insert(at->y - static_cast<double>(std::lround(n.top)));
    }
  // The SVG writes six digits: 90.0625 and 290.063 are the same baseline.
  const double low = *baselineBelowTop.begin(), high = *baselineBelowTop.rbegin();
  QVERIFY2(high - low < 0.01, qPrintable(QStringLiteral("%1 %2").arg(low).arg(high)));
  QVERIFY(low > 0 && high < pixels.MeasureText("8").height);
}

void PictureExportTest::RefusedExportsChangeNothing() {
  PlotEquations(QStringLiteral("x"));
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QVERIFY(QDir(dir.path()).mkdir("folder.png"));
  const QString old = dir.filePath("old.jpg");
  {
    QFile file(old);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old");
  }
  const QImage before = Grab();
  FileAnswer answer;
  for (const QString& path : {old, dir.filePath("folder.png")}) {
    answer.path = path;
    Press(Window(), Qt::Key_E, Qt::ControlModifier);
  }
  // Cancelled: nothing written, nothing said.
  answer.path.clear();
  Press(Window(), Qt::Key_E, Qt::ControlModifier);
  QCOMPARE(answer.asked, 3);
  const std::vector<Message>& messages = Messages();
  QCOMPARE(messages.size(), std::size_t{2});
  QVERIFY2(messages[0].text.contains(QStringLiteral(".png, .svg or .pdf")),
           qPrintable(messages[0].text));
  QVERIFY2(messages[1].text.contains(QStringLiteral("it is a directory")),
           qPrintable(messages[1].text));
  QCOMPARE(Contents(old), QByteArray("old"));
  QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
           (QStringList{"folder.png", "old.jpg"}));
  QCOMPARE(Grab(), before);
}

void PictureExportTest::ClipboardGetsThePlot() {
  PlotEquations(QStringLiteral("sin(x)"));
  QApplication::clipboard()->clear();
  Press(Window(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  FileAnswer answer{dir_.filePath("plot.png")};
  Press(Window(), Qt::Key_E, Qt::ControlModifier);
  QCOMPARE(copied, QImage(answer.path).convertToFormat(QImage::Format_RGB32));
}

void PictureExportTest::PrintGoesThroughTheDialog() {
  PlotEquations(QStringLiteral("sin(x)"));
  const QString pdf = dir_.filePath("printed.pdf");
  bool accept = false;
  int asked = 0;
  ScopedPrintDialogHook hook([&](QPrinter& printer) {
    ++asked;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return accept;
  });
  Press(Window(), Qt::Key_P, Qt::ControlModifier);  // cancelled
  QCOMPARE(asked, 1);
  QVERIFY(!QFile::exists(pdf));
  accept = true;
  Press(Window(), Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(asked, 2);
  const QByteArray printed = Contents(pdf);
  QVERIFY(printed.startsWith("%PDF"));
  QVERIFY(printed.size() > 1000);
  QVERIFY(!printed.contains("/FontDescriptor"));
  // With the numbers on, the print has their letters.
  Press(Window(), Qt::Key_L, Qt::ControlModifier);
  Press(Window(), Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(asked, 3);
  QVERIFY(Contents(pdf).contains("/FontDescriptor"));
}

void PictureExportTest::F1ListsTheKeys() {
  Press(Window(), Qt::Key_F1, Qt::NoModifier);
  const std::vector<Message>& messages = Messages();
  QCOMPARE(messages.size(), std::size_t{1});
  for (const char* key :
       {"Ctrl+O", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+E", "Ctrl+Shift+C", "Ctrl+P", "Ctrl+G", "Ctrl+L",
        "Shift+F10", "Menu key", "Mouse wheel", "F1", "Alt+", "Esc", "Tab"})
    QVERIFY2(messages[0].text.contains(QLatin1String(key)), key);
}

void PictureExportTest::PlotMenuCopiesAndExports() {
  PlotEquations(QStringLiteral("sin(x)\nx/3"));
  FileAnswer keyAnswer{dir_.filePath("by key.png")};
  Press(Window(), Qt::Key_E, Qt::ControlModifier);
  const QImage byKey = QImage(keyAnswer.path).convertToFormat(QImage::Format_RGB32);
  QVERIFY(!byKey.isNull());

  // A right click in place on the plot opens its menu; an item is clicked as a user clicks it.
  const auto clickItem = [this](const char* name) {
    GraphBox* graph = W().Graph;
    const QPointF at(200, 150);
    QMouseEvent press(QEvent::MouseButtonPress, at, graph->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(graph, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, graph->mapToGlobal(at), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(graph, &release);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return QStringList{};
    // The picture items stand in the File submenu: its title is clicked first.
    QAction* file = nullptr;
    for (QAction* a : menu->actions())
      if (a->menu() && a->menu()->objectName() == QLatin1String("PlotMenuFile")) file = a;
    if (!file) return QStringList{};
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(file).center());
    QMenu* sub = file->menu();
    if (!QTest::qWaitFor([sub] { return QApplication::activePopupWidget() == sub; }))
      return QStringList{};
    QStringList items;
    QAction* chosen = nullptr;
    for (QAction* a : sub->actions()) {
      items << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
      if (a->objectName() == QLatin1String(name)) chosen = a;
    }
    if (chosen) QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(chosen).center());
    if (sub->isVisible()) sub->hide();
    if (menu->isVisible()) menu->hide();
    return items;
  };

  QApplication::clipboard()->clear();
  const QStringList items = clickItem("CopyPictureAction");
  QVERIFY(items.contains(QStringLiteral("CopyPictureAction")));
  QVERIFY(items.contains(QStringLiteral("ExportPictureAction")));
  QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), byKey);

  for (const char* name : {"by menu.png", "by menu.svg"}) {
    FileAnswer answer{dir_.filePath(name)};
    clickItem("ExportPictureAction");
    QCOMPARE(answer.asked, 1);
  }
  QCOMPARE(QImage(dir_.filePath("by menu.png")).convertToFormat(QImage::Format_RGB32), byKey);
  QVERIFY(Contents(dir_.filePath("by menu.svg")).contains("<svg"));
  QVERIFY(Messages().empty());
}

QTEST_MAIN(PictureExportTest)
#include "picture_export_test.moc"
