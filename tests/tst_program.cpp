// The built program from the outside, on an X server of its own: real keys and
// clicks go in, and only the screen and the exit status come out.
#include "private_desktop.h"
#include "screen.h"

#include <QSet>
#include <QTest>

#include <optional>

using namespace testing;

namespace {

const QString kTitle = QStringLiteral("Morvane v3.1");

// Places on the screen, in pixels.
constexpr QPoint kClient(88, 114);
constexpr QPoint kMargin = kClient + QPoint(2, 322);
constexpr QPoint kD6Button = kClient + QPoint(140, 48);
constexpr QPoint kExitButton = kClient + QPoint(308, 96);
constexpr QRect kTotal(kClient + QPoint(8, 208), QSize(105, 17));
constexpr QRect kCredits(88 + 152, 101 + 64, 289, 65);
constexpr QPoint kAboutOkButton(88 + 404, 101 + 176);
constexpr QPoint kCells[] = {{8, 8}, {64, 8}, {120, 8}, {176, 8}, {232, 8}, {288, 8}, {8, 72}, {64, 72}};

const QColor kGrey(128, 128, 128);

}  // namespace

class ProgramTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void init() { startProgram(); }
  void cleanup() { program_.reset(); }

  void rollsRecolorsAndShowsTheAboutBox();
  void answersAnEmptySidesBoxAndThenRollsTheCustomDie();
  void exitEndsTheProcess_data();
  void exitEndsTheProcess();
  void firstRandomPickDiffersBetweenStarts();

 private:
  void startProgram();
  QColor colorAt(QPoint place) const { return desktop_.screen().pixelColor(place); }
  bool showsText(const QRect& place) const { return inkIn(desktop_.screen().copy(place)) > 0; }
  QString filledCells() const;

  PrivateDesktop desktop_;
  std::optional<Child> program_;
};

void ProgramTest::initTestCase() {
  QVERIFY2(desktop_.start(), "Xvfb did not start: is it installed?");
  startProgram();  // without a window, fail once here instead of waiting in every test
}

void ProgramTest::startProgram() {
  program_.reset();
  QTRY_VERIFY(colorAt(kMargin) == Qt::black);  // the last window has gone
  desktop_.launch(program_.emplace(), QStringLiteral(KESTRIN3_PROGRAM));
  QVERIFY2(QTest::qWaitFor([this] { return !desktop_.window(kTitle).isEmpty(); }, kPatienceMs), "no window appeared");
  QTRY_COMPARE_WITH_TIMEOUT(colorAt(kMargin), kGrey, kPatienceMs);
  desktop_.focus(kTitle);
}

// A mark for each cell, the coin's first: "x" where it shows a result.
QString ProgramTest::filledCells() const {
  const QImage screen = desktop_.screen();
  QString marks;
  for (QPoint cell : kCells) marks += inkIn(screen.copy({kClient + cell, QSize(41, 17)})) > 0 ? u'x' : u'.';
  return marks;
}

void ProgramTest::rollsRecolorsAndShowsTheAboutBox() {
  QCOMPARE(filledCells(), "........");
  QVERIFY(!showsText(kTotal));
  desktop_.press("F9");
  QTRY_COMPARE(filledCells(), "xxxxxxxx");
  QTRY_VERIFY(showsText(kTotal));
  desktop_.click(kD6Button);
  QTRY_COMPARE(filledCells(), "..x.....");

  desktop_.press("ctrl+F2");
  QTRY_COMPARE(colorAt(kMargin), QColor(Qt::red));
  desktop_.press("alt+c Down Down Return");  // from "White" down to "Green"
  QTRY_COMPARE(colorAt(kMargin), QColor(Qt::green));

  desktop_.press("ctrl+a");
  QTRY_VERIFY(!desktop_.window("About").isEmpty());
  // The light picture covers the window's green margin, and carries the credits.
  QTRY_VERIFY(colorAt(kClient).lightness() > 200 && showsText(kCredits));
  desktop_.click(kAboutOkButton);
  QTRY_VERIFY(desktop_.window("About").isEmpty());
  QTRY_COMPARE(colorAt(kClient), QColor(Qt::green));

  desktop_.focus(kTitle);
  desktop_.press("F12");
  QTRY_COMPARE(filledCells(), "........");
}

void ProgramTest::answersAnEmptySidesBoxAndThenRollsTheCustomDie() {
  desktop_.press("alt+o");
  QTRY_VERIFY(!desktop_.window("kestrin3").isEmpty());
  desktop_.focus("kestrin3");
  desktop_.press("Return");
  QTRY_VERIFY(desktop_.window("kestrin3").isEmpty());
  desktop_.focus(kTitle);
  QTRY_COMPARE(desktop_.screen().pixelColor(kTotal.center()), QColor(Qt::white));
  QVERIFY(!showsText(kTotal));

  desktop_.press("2 0 alt+o");  // the focus waits in the sides box
  QTRY_VERIFY(showsText(kTotal));
}

void ProgramTest::exitEndsTheProcess_data() {
  QTest::addColumn<QString>("keys");
  QTest::newRow("the button") << "";
  QTest::newRow("Alt+X") << "alt+x";
  QTest::newRow("Ctrl+X") << "ctrl+x";
}

void ProgramTest::exitEndsTheProcess() {
  QFETCH(QString, keys);
  if (keys.isEmpty())
    desktop_.click(kExitButton);
  else
    desktop_.press(keys);
  QTRY_COMPARE(program_->state(), QProcess::NotRunning);
  QCOMPARE(program_->exitStatus(), QProcess::NormalExit);
  QCOMPARE(program_->exitCode(), 0);
}

void ProgramTest::firstRandomPickDiffersBetweenStarts() {
  // A fair pick is the same ten times running once in 387 million runs.
  QSet<QString> picks;
  for (int start = 0; start < 10 && picks.size() < 2; ++start) {
    if (start > 0) startProgram();
    desktop_.press("F11");
    QTRY_VERIFY(showsText(kTotal) && filledCells().contains(u'x'));
    picks << filledCells();
  }
  QCOMPARE(picks.size(), 2);
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "tst_program.moc"
