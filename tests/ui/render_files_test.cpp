// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures `--render` writes through the real program: the suffix picks PNG, SVG (vector
// paths) or PDF, `-` is standard output, a session file stands in for the equations; a suffix
// of no picture format is refused with status 2; a target that is not a regular file is never
// replaced; a write the system cuts short (a file-size limit, a full disk) is reported with
// status 1 and leaves an existing file whole.
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "plot/relation_plot.h"
#include "plot/view_state.h"
#include "ui/file_test_support.h"
#include "ui/program_run.h"
#include "ui/window_fixture.h"

namespace {

QStringList Entries(const QString& dir) {
  return QDir(dir).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System, QDir::Name);
}

const QString kExample = QStringLiteral(PLOTWISE_SOURCE_DIR "/docs/examples/waves.plotwise");
const QString kRelationsExample =
    QStringLiteral(PLOTWISE_SOURCE_DIR "/docs/examples/relations.plotwise");

}  // namespace

class RenderFilesTest : public QObject {
  Q_OBJECT
 private slots:
  void FormatFollowsTheSuffix();
  void OtherSuffixesAreRefused_data();
  void OtherSuffixesAreRefused();
  void TargetsThatAreNoFilesStayAsTheyAre();
  void LinksThatLeadNowhereStayLinks();
  void ClosedStandardOutputIsSaid_data();
  void ClosedStandardOutputIsSaid();
  void WritesCutShortAreReported();
  void SessionFileStandsInForTheEquations();
  void DamagedSessionIsRefused();
  void SessionRelationsAreDrawn();
};

void RenderFilesTest::FormatFollowsTheSuffix() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QStringList curve = {QStringLiteral("sin(x)"), QStringLiteral("x/2")};
  for (const char* name : {"plot.png", "plot.svg", "plot.pdf", "PLOT.PDF"}) {
    const Run run = RunProgram(QStringList{"--render", dir.filePath(name)} + curve);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
  }
  const QImage png(dir.filePath("plot.png"));
  QCOMPARE(png.size(), QSize(721, 481));
  // The SVG: the curves as paths, no picture inside.
  const QByteArray svg = Contents(dir.filePath("plot.svg"));
  QVERIFY(svg.contains("<svg"));
  QVERIFY2(LongestVectorLine(svg) > 300, qPrintable(QString::number(LongestVectorLine(svg))));
  QVERIFY(!svg.contains("<image"));
  QVERIFY(svg.contains("stroke=\"#00ffc3\""));  // the first curve's colour
  for (const char* name : {"plot.pdf", "PLOT.PDF"})
    QVERIFY(Contents(dir.filePath(name)).startsWith("%PDF"));
  // Standard output gets the same PNG.
  const Run piped = RunProgram(QStringList{"--render", "-"} + curve);
  QCOMPARE(piped.exitCode, 0);
  QImage fromPipe;
  QVERIFY(fromPipe.loadFromData(piped.output, "PNG"));
  QCOMPARE(fromPipe.convertToFormat(QImage::Format_RGB32),
           png.convertToFormat(QImage::Format_RGB32));
}

void RenderFilesTest::OtherSuffixesAreRefused_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("jpg") << "out.jpg";
  QTest::newRow("none") << "out";
  QTest::newRow("session") << "out.plotwise";
  QTest::newRow("png inside the name") << "out.png.txt";
}

void RenderFilesTest::OtherSuffixesAreRefused() {
  QFETCH(QString, name);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const Run run = RunProgram({"--render", dir.filePath(name), "sin(x)"});
  QCOMPARE(run.exitCode, 2);
  QVERIFY2(run.err.contains(QStringLiteral(".png, .svg or .pdf")), qPrintable(run.err));
  QCOMPARE(Entries(dir.path()), QStringList());
}

// Renaming a picture over a device, a FIFO, a socket or a directory would replace the node.
void RenderFilesTest::TargetsThatAreNoFilesStayAsTheyAre() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString fifo = dir.filePath("fifo.png"), folder = dir.filePath("folder.png");
  QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QVERIFY(QDir(dir.path()).mkdir("folder.png"));
  const QString socket = dir.filePath("socket.png");
  const int socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  QVERIFY(socketFd >= 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, QFile::encodeName(socket).constData(),
               sizeof address.sun_path - 1);
  QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  for (const QString& target :
       {fifo, folder, socket, QStringLiteral("/dev/full"), QStringLiteral("/dev/null")}) {
    struct stat before {};
    QCOMPARE(stat(QFile::encodeName(target).constData(), &before), 0);
    const Run run = RunProgram({"--render", target, "x"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("plotwise: cannot write ") + target),
             qPrintable(run.err));
    struct stat after {};
    QCOMPARE(stat(QFile::encodeName(target).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
  }
  QCOMPARE(Entries(dir.path()), (QStringList{"fifo.png", "folder.png", "socket.png"}));
  QCOMPARE(Entries(folder), QStringList());
  ::close(socketFd);
}

// A loop of links, or a link to a file that is not there, cannot be followed: writing a regular
// file in its place would lose the link.
void RenderFilesTest::LinksThatLeadNowhereStayLinks() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const struct {
    const char* link;
    const char* target;
  } links[] = {{"a.png", "b.png"}, {"b.png", "a.png"}, {"lost.png", "missing/lost.png"}};
  for (const auto& l : links)
    QCOMPARE(::symlink(l.target, QFile::encodeName(dir.filePath(l.link)).constData()), 0);
  for (const char* name : {"a.png", "lost.png"}) {
    const QString target = dir.filePath(name);
    const Run run = RunProgram({"--render", target, "x"});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("plotwise: cannot write ") + target +
                                QStringLiteral(": it is a symbolic link that cannot be followed")),
             qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
  }
  for (const auto& l : links)
    QCOMPARE(QFileInfo(dir.filePath(l.link)).symLinkTarget(),
             QFileInfo(dir.filePath(l.target)).absoluteFilePath());
  QCOMPARE(Entries(dir.path()), (QStringList{"a.png", "b.png", "lost.png"}));
}

// Started with descriptor 1 closed, a command whose result goes to standard output says so and
// fails before Qt can take the descriptor for itself; a picture written to a file needs none.
void RenderFilesTest::ClosedStandardOutputIsSaid_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("exitCode");
  QTest::newRow("picture to -") << QStringList{"--render", "-", "x"} << 1;
  QTest::newRow("eval") << QStringList{"--eval", "1+1"} << 1;
  QTest::newRow("find") << QStringList{"--find", "zero", "--near", "1", "x-1"} << 1;
  QTest::newRow("help") << QStringList{"--help"} << 1;
  QTest::newRow("picture to a file") << QStringList{"--render", "FILE", "x"} << 0;
}

void RenderFilesTest::ClosedStandardOutputIsSaid() {
  QFETCH(QStringList, arguments);
  QFETCH(int, exitCode);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString file = dir.filePath("plot.png");
  arguments.replaceInStrings(QStringLiteral("FILE"), file);
  const Run run = RunProgram(
      arguments,
      {.fileSizeLimit = -1, .standardOutput = {}, .closeStandardOutput = true, .environment = {}});
  QCOMPARE(run.exitCode, exitCode);
  if (exitCode == 0) {
    QCOMPARE(run.err, QString());
    QCOMPARE(QImage(file).size(), QSize(721, 481));
  } else {
    QCOMPARE(run.err, QString("plotwise: cannot write to standard output: it is closed.\n"));
  }
}

void RenderFilesTest::WritesCutShortAreReported() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  for (const char* name : {"plot.png", "plot.svg", "plot.pdf"}) {
    const QString file = dir.filePath(name);
    Write(file, "the old picture");
    // Under a limit of 1 kB every picture stops part-way.
    const Run run =
        RunProgram({"--render", file, "sin(x)", "cos(x)"}, {.fileSizeLimit = 1024,
                                                            .standardOutput = {},
                                                            .closeStandardOutput = false,
                                                            .environment = {}});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("plotwise: cannot write ")), qPrintable(run.err));
    QCOMPARE(Contents(file), QByteArray("the old picture"));
  }
  QCOMPARE(Entries(dir.path()), (QStringList{"plot.pdf", "plot.png", "plot.svg"}));
  // A full disk behind standard output.
  const Run full = RunProgram({"--render", "-", "sin(x)"}, {.fileSizeLimit = -1,
                                                            .standardOutput = "/dev/full",
                                                            .closeStandardOutput = false,
                                                            .environment = {}});
  QCOMPARE(full.exitCode, 1);
  QVERIFY2(full.err.startsWith(QStringLiteral("plotwise: cannot write -")), qPrintable(full.err));
}

// The example session draws its current kind with its own range, as the same equations and
// range given on the command line draw.
void RenderFilesTest::SessionFileStandsInForTheEquations() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const Run fromSession = RunProgram({"--render", dir.filePath("session.png"), kExample});
  QCOMPARE(fromSession.err, QString());
  QCOMPARE(fromSession.exitCode, 0);
  const Run direct = RunProgram({"--render", dir.filePath("direct.png"), "--range",
                                 "-6.28318530717959,6.28318530717959,-2,2", "sin(x)", "cos(x)/2",
                                 "sin(2*x)*cos(x/2)", "sin(x)/x"});
  QCOMPARE(direct.exitCode, 0);
  const QImage session(dir.filePath("session.png")), equations(dir.filePath("direct.png"));
  QVERIFY(!session.isNull());
  QCOMPARE(session, equations);
  // --kind picks another kind of the same session.
  const Run polar =
      RunProgram({"--render", dir.filePath("polar.png"), "--kind", "polar", kExample});
  QCOMPARE(polar.exitCode, 0);
  QVERIFY(QImage(dir.filePath("polar.png")) != session);

  // A session of 1.1 with the grid and the numbers on draws them, as --grid --numbers do.
  QByteArray aids = Contents(kExample);
  aids.replace("Plotwise session 1.0", "Plotwise session 1.1");
  aids.replace("\nend\n", "\ngrid = true\nnumbers = true\nend\n");
  Write(dir.filePath("aids.plotwise"), aids);
  const Run withAids =
      RunProgram({"--render", dir.filePath("aids.png"), dir.filePath("aids.plotwise")});
  QCOMPARE(withAids.err, QString());
  QCOMPARE(withAids.exitCode, 0);
  const Run flags = RunProgram({"--render", dir.filePath("flags.png"), "--grid", "--numbers",
                                "--range", "-6.28318530717959,6.28318530717959,-2,2", "sin(x)",
                                "cos(x)/2", "sin(2*x)*cos(x/2)", "sin(x)/x"});
  QCOMPARE(flags.exitCode, 0);
  const QImage drawn(dir.filePath("aids.png"));
  QVERIFY(drawn != session);
  QCOMPARE(drawn, QImage(dir.filePath("flags.png")));
}

void RenderFilesTest::DamagedSessionIsRefused() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QByteArray example = Contents(kExample);
  QVERIFY(!example.isEmpty());
  const QString damaged = dir.filePath("damaged.plotwise");
  Write(damaged, example.left(example.indexOf("text(4)") + 12));
  const Run run = RunProgram({"--render", dir.filePath("out.png"), damaged});
  QCOMPARE(run.exitCode, 1);
  QVERIFY2(run.err.contains(damaged + QStringLiteral(", line ")), qPrintable(run.err));
  QCOMPARE(Entries(dir.path()), QStringList{"damaged.plotwise"});
}

// The example's relations are drawn from the session as --relation draws them, and a given
// --relation comes after them.
void RenderFilesTest::SessionRelationsAreDrawn() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const Run fromSession = RunProgram({"--render", dir.filePath("session.png"), kRelationsExample});
  QCOMPARE(fromSession.err, QString());
  QCOMPARE(fromSession.exitCode, 0);
  const QStringList relations = {"x^2+y^2=4", "x^3+y^3=3*x*y", "y<sin(x)-3", "(x-5)^2+(y-3)^2<=4"};
  QStringList direct = {"--render", dir.filePath("direct.png")};
  for (const QString& r : relations) direct << "--relation" << r;
  QCOMPARE(RunProgram(direct + QStringList{"x^2/4-3", "x/2"}).exitCode, 0);
  const QImage session(dir.filePath("session.png"));
  QVERIFY(!session.isNull());
  QCOMPARE(session, QImage(dir.filePath("direct.png")));

  const Run more =
      RunProgram({"--render", dir.filePath("more.png"), "--relation", "y>5", kRelationsExample});
  QCOMPARE(more.exitCode, 0);
  const QImage withMore(dir.filePath("more.png"));
  QVERIFY(withMore != session);
  // Relation 5 takes the fifth colour, dimmed, at the top of the plot.
  const Rgb fifth = ViewState::DefaultCurveColours()[4];
  const auto dim = [](int c) { return (c * kRelationShadeAlpha + 127) / 255; };
  QCOMPARE(withMore.pixel(10, 5), qRgb(dim(fifth.r), dim(fifth.g), dim(fifth.b)));
}

QTEST_MAIN(RenderFilesTest)
#include "render_files_test.moc"
