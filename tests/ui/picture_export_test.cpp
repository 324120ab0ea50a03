// SPDX-License-Identifier: GPL-3.0-or-later
// The plot out of the window: Ctrl+E writes the pixels `--render` draws (PNG) or vector lines
// (SVG, PDF) and refuses other suffixes and targets that are no files; Ctrl+Shift+C puts the
// same pixels on the clipboard; Ctrl+P prints through the print dialog, which the test answers;
// F1 lists the keys in a table. The keys work wherever the focus is; the plot's menu copies and
// exports the same picture, and its File items and Keys item run what the keys run.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <set>

#include "plot/axis_numbers.h"
#include "tools/plot_menu.h"
#include "tools/program_keys.h"
#include "ui/canvas_image.h"
#include "ui/dialog_hooks.h"
#include "ui/file_test_support.h"
#include "ui/plot_picture.h"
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
  void PlotMenuFileItemsRunTheirKeys();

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
  answer.path = dir_.filePath("numbers.png");
  Press(Window(), Qt::Key_E, Qt::ControlModifier);
  QCOMPARE(answer.asked, 5);

  QVERIFY(!Contents(dir_.filePath("plain.pdf")).contains("/FontDescriptor"));
  QVERIFY(Contents(dir_.filePath("numbers.pdf")).contains("/FontDescriptor"));
  // The SVG's numbers are the outlines of the measured font's glyphs, not text in a family that
  // each viewer resolves to a font of its own.
  const QByteArray plainSvg = Contents(dir_.filePath("plain.svg"));
  const QByteArray numbersSvg = Contents(dir_.filePath("numbers.svg"));
  QVERIFY(!plainSvg.contains("<text"));
  QVERIFY(!numbersSvg.contains("<text"));
  QVERIFY(numbersSvg.count("<path") > plainSvg.count("<path"));

  // Each number where the pixel canvas of the PNG puts it, as wide and as high: the ink of each
  // number's box in the SVG, drawn, lies within a pixel of the PNG's.
  const QImage png = QImage(dir_.filePath("numbers.png")).convertToFormat(QImage::Format_RGB32);
  QSvgRenderer renderer(dir_.filePath("numbers.svg"));
  QVERIFY(renderer.isValid());
  QImage svg(png.size(), QImage::Format_RGB32);
  svg.fill(Qt::black);
  {
    QPainter painter(&svg);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(png.size())));
  }
  const QRect plot = PlotRectangle(W().State);
  const CanvasImage pixels(1, 1, nullptr);
  const AxisNumbers placed = PlaceAxisNumbers(
      W().State, true, [&](const std::string& text) { return pixels.MeasureText(text); });
  QVERIFY(placed.xNumbers.size() >= 10 && placed.yNumbers.size() >= 8);
  // The bounding box of the whitish pixels (the numbers, not a curve) within `box`.
  const auto ink = [](const QImage& image, const QRect& box) {
    QRect found;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) {
        if (!image.valid(x, y)) continue;
        const QRgb p = image.pixel(x, y);
        if (std::min({qRed(p), qGreen(p), qBlue(p)}) > 128) found |= QRect(x, y, 1, 1);
      }
    return found;
  };
  for (const auto* numbers : {&placed.xNumbers, &placed.yNumbers})
    for (const PlacedNumber& n : *numbers) {
      const TextExtent e = pixels.MeasureText(n.text);
      const QRect box(static_cast<int>(std::lround(n.left)) - plot.left(),
                      static_cast<int>(std::lround(n.top)) - plot.top(),
                      static_cast<int>(std::ceil(e.width)), static_cast<int>(std::ceil(e.height)));
      const QRect inPng = ink(png, box), inSvg = ink(svg, box);
      QVERIFY2(!inPng.isEmpty() && !inSvg.isEmpty(), n.text.c_str());
      const QString sides = QStringLiteral("%1: png %2,%3 %4x%5, svg %6,%7 %8x%9")
                                .arg(QString::fromStdString(n.text))
                                .arg(inPng.x())
                                .arg(inPng.y())
                                .arg(inPng.width())
                                .arg(inPng.height())
                                .arg(inSvg.x())
                                .arg(inSvg.y())
                                .arg(inSvg.width())
                                .arg(inSvg.height());
      QVERIFY2(std::abs(inPng.left() - inSvg.left()) <= 1 &&
                   std::abs(inPng.right() - inSvg.right()) <= 1 &&
                   std::abs(inPng.top() - inSvg.top()) <= 1 &&
                   std::abs(inPng.bottom() - inSvg.bottom()) <= 1,
               qPrintable(sides));
    }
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
  int shown = 0;
  const ScopedKeyTableHook hook([&shown](QDialog& dialog) {
    ++shown;
    QCOMPARE(dialog.windowTitle(), QString("Keys of Plotwise"));
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("KeyTable"));
    QVERIFY(table);
    QCOMPARE(table->columnCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("Key"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QString("What it does"));
    // Every key in a row of its own: none runs into its text, none is left out.
    QStringList keys;
    for (int r = 0; r < table->rowCount(); ++r) {
      QVERIFY(table->item(r, 0) && table->item(r, 1));
      QVERIFY2(!table->item(r, 1)->text().isEmpty(), qPrintable(table->item(r, 0)->text()));
      keys << table->item(r, 0)->text();
    }
    for (const char* key : {"Ctrl+O", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+E", "Ctrl+Shift+C", "Ctrl+P",
                            "F1", "Ctrl+G", "Ctrl+L", "Shift+F10, Menu key", "Mouse wheel",
                            "Alt+underlined letter", "Esc", "Tab, Shift+Tab"})
      QVERIFY2(keys.contains(QLatin1String(key)), key);
    for (const ProgramKeyBinding& binding : kProgramKeys)
      QVERIFY(keys.contains(QKeySequence(binding.combination).toString()));
    // Shown, the two columns stand side by side, each row's cells level, and the rows that do
    // not fit are reached by scrolling.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const int last = table->rowCount() - 1;
    for (int r = 0; r <= last; ++r) {
      const QRect key = table->visualItemRect(table->item(r, 0));
      const QRect does = table->visualItemRect(table->item(r, 1));
      QCOMPARE(key.left(), table->visualItemRect(table->item(0, 0)).left());
      QVERIFY(does.left() > key.right());
      QCOMPARE(does.left(), table->visualItemRect(table->item(0, 1)).left());
      QCOMPARE(does.top(), key.top());
    }
    QVERIFY(table->verticalScrollBar()->maximum() > 0);
    table->scrollToItem(table->item(last, 1));
    QVERIFY(table->viewport()->rect().intersects(table->visualItemRect(table->item(last, 1))));
    dialog.reject();
  });
  Press(Window(), Qt::Key_F1, Qt::NoModifier);
  QCOMPARE(shown, 1);
  QVERIFY(Messages().empty());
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

void PictureExportTest::PlotMenuFileItemsRunTheirKeys() {
  QCOMPARE(W().Graph->toolTip(),
           QString("A right click opens the plot's menu; F1 lists the keys."));
  auto* plotMenu = Window().findChild<PlotMenu*>(QStringLiteral("PlotMenuTool"));
  QVERIFY(plotMenu);
  QMenu* file = plotMenu->Menu()->findChild<QMenu*>(QStringLiteral("PlotMenuFile"));
  QVERIFY(file && file->menuAction()->isVisible());
  // Each item with its key beside it, and what it runs: the dialog that answers.
  struct Item {
    const char* name;
    const char* text;
    ProgramKey key;
    const char* asks;
  };
  const Item items[] = {
      {"OpenSessionAction", "&Open\u2026", ProgramKey::Open, "open"},
      {"SaveSessionAction", "&Save", ProgramKey::Save, "save"},  // never saved: asks a name
      {"SaveSessionAsAction", "Save &As\u2026", ProgramKey::SaveAs, "save"},
      {"ExportPictureAction", "&Export picture\u2026", ProgramKey::Export, "export"},
      {"CopyPictureAction", "Copy &picture", ProgramKey::Copy, "clipboard"},
      {"PrintAction", "P&rint\u2026", ProgramKey::Print, "print"},
  };
  QStringList names;
  for (QAction* a : file->actions()) names << a->objectName();
  QStringList expected;
  for (const Item& item : items) expected << QLatin1String(item.name);
  QCOMPARE(names, expected);

  QString asked;
  const ScopedFileDialogHook files([&asked](const FileDialogRequest& request) {
    asked = request.kind == FileDialogKind::OpenSession   ? "open"
            : request.kind == FileDialogKind::SaveSession ? "save"
                                                          : "export";
    return QString();  // cancelled
  });
  const ScopedPrintDialogHook print([&asked](QPrinter&) {
    asked = "print";
    return false;
  });
  int tables = 0;
  const ScopedKeyTableHook keys([&tables](QDialog&) { ++tables; });
  for (const Item& item : items) {
    QAction* action = file->findChild<QAction*>(QLatin1String(item.name));
    if (action == nullptr) action = Window().findChild<QAction*>(QLatin1String(item.name));
    QVERIFY2(action, item.name);
    QCOMPARE(action->text(), QString::fromUtf8(item.text));
    QCOMPARE(action->shortcut(), ProgramKeySequence(item.key));
    asked.clear();
    QApplication::clipboard()->clear();
    action->trigger();
    if (QLatin1String(item.asks) == QLatin1String("clipboard"))
      QVERIFY(!QApplication::clipboard()->image().isNull());
    else
      QCOMPARE(asked, QString::fromLatin1(item.asks));
  }
  // Keys… stands in the Help group, outside the submenus, and shows the table F1 shows.
  QAction* keysItem = nullptr;
  for (QAction* a : plotMenu->Menu()->actions())
    if (a->objectName() == QLatin1String("KeysAction")) keysItem = a;
  QVERIFY(keysItem);
  QCOMPARE(keysItem->text(), QString("&Keys\u2026"));
  QCOMPARE(keysItem->shortcut(), QKeySequence(Qt::Key_F1));
  keysItem->trigger();
  QCOMPARE(tables, 1);
  QVERIFY(Messages().empty());
}

QTEST_MAIN(PictureExportTest)
#include "picture_export_test.moc"
