// The main window as it shows on the screen: its captions and results, its
// lines and its colors, under a light and a dark desktop theme.
#include "screen.h"
#include "support.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

using namespace testing;

namespace {

// Both ends of each line, in pixels of the client area.
constexpr QLine kLines[] = {
    {8, 128, 328, 128},   {8, 200, 328, 200},   {208, 128, 208, 152}, {120, 152, 120, 128}, {120, 152, 208, 152},
    {208, 200, 208, 232}, {208, 224, 328, 224}, {104, 200, 104, 168}, {208, 232, 208, 320}, {208, 320, 328, 320},
    {104, 168, 224, 168}, {224, 128, 224, 8},   {8, 64, 328, 64},     {56, 128, 56, 8},     {112, 128, 112, 8},
    {168, 128, 168, 8},   {280, 128, 280, 8},   {224, 168, 224, 200}, {192, 232, 64, 232},  {64, 320, 64, 232},
    {192, 320, 64, 320},  {192, 320, 192, 232}, {8, 144, 112, 144},   {112, 160, 112, 144}, {216, 160, 112, 160},
    {216, 144, 216, 160}, {328, 144, 216, 144}, {120, 136, 8, 136},   {208, 136, 328, 136}, {104, 144, 104, 168},
    {224, 144, 224, 168}, {200, 320, 200, 200}, {120, 232, 120, 200}, {208, 232, 328, 232}, {224, 168, 328, 168},
    {224, 152, 328, 152}, {104, 168, 8, 168},   {104, 152, 8, 152},   {8, 32, 328, 32},     {8, 96, 112, 96},
    {8, 128, 8, 152},     {328, 128, 328, 152}, {328, 224, 328, 232}, {208, 320, 192, 320},
};

void addThemeRows() {
  QTest::addColumn<bool>("dark");
  QTest::newRow("light theme") << false;
  QTest::newRow("dark theme") << true;
}

// The first pixel at which the client area differs from black lines on the
// given color, or nothing. Beside the lines, the controls' places are theirs.
QString firstFlawInTheLines(const QWidget* client, const QColor& background) {
  QRegion lines, controls;
  for (const QLine& line : kLines) lines += QRect::span(line.p1(), line.p2());
  for (const QWidget* child : client->findChildren<QWidget*>()) {
    if (!child->objectName().isEmpty()) controls += child->geometry();
  }
  const QImage shown = onScreen(client);
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const bool onALine = lines.contains(QPoint(x, y));
      if (!onALine && controls.contains(QPoint(x, y))) continue;
      if (shown.pixelColor(x, y) != (onALine ? QColor(Qt::black) : background))
        return QStringLiteral("%1 at %2, %3").arg(shown.pixelColor(x, y).name()).arg(x).arg(y);
    }
  }
  return {};
}

// The label as it should look with this text, painted by a plain QLabel.
QImage pictureOf(const tk::Label* label, const QString& text) {
  QLabel plain(text);
  plain.setFont(label->font());
  QPalette colors;
  colors.setColor(QPalette::WindowText, Qt::black);
  colors.setColor(QPalette::Window, tk::toQColor(label->backColor()));
  plain.setPalette(colors);
  plain.setFixedSize(label->size());
  return plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Without the outermost pixels, where lines run and neighbours overlap.
QImage inside(const QImage& image) { return image.copy(image.rect().adjusted(1, 1, -1, -1)); }

bool shows(const tk::Label* label, const QString& text) {
  return inside(onScreen(label)) == inside(pictureOf(label, text));
}

}  // namespace

class ScreenTest : public QObject {
  Q_OBJECT
 private slots:
  void labelsShowEachNewText();
  void buttonsShowTheirCaptions();
  void darkThemeReachesOnlyWhatHasNoColorOfItsOwn();
  void linesAreWholeInEveryColor_data() { addThemeRows(); }
  void linesAreWholeInEveryColor();
  void captionsKeepClearOfTheLines();
  void clicksReachEveryControlThroughTheLines();
  void colorThatCameAndWentBetweenFramesDoesNotStay();
};

void ScreenTest::labelsShowEachNewText() {
  Fixture f;
  for (const auto* heading : {f.w.Label3, f.w.Label4, f.w.Label6, f.w.Label7}) {
    QTRY_VERIFY2(shows(heading, heading->caption()), qPrintable(heading->caption()));
  }

  const auto cellsShow = [&f](const QStringList& texts) { return std::ranges::equal(f.w.Label1, texts, shows); };
  f.t.random.queued.assign(8, 0.5f);
  f.press(Qt::Key_F9);
  QTRY_VERIFY(cellsShow({"Tails", "3", "4", "5", "6", "7", "11", "51"}));
  QTRY_VERIFY(shows(f.w.Label2, "89"));

  f.t.random.queued.assign(8, 0.25f);
  f.press(Qt::Key_F9);
  QTRY_VERIFY(cellsShow({"Heads", "2", "2", "3", "3", "4", "6", "26"}));
  QTRY_VERIFY(shows(f.w.Label2, "136"));

  QTest::keyClicks(f.w.Text1, QStringLiteral("20"));
  f.t.random.script({0.5f});
  f.press(Qt::Key_C, Qt::ControlModifier);
  QTRY_VERIFY(shows(f.w.Label5, "11"));
  QTRY_VERIFY(cellsShow(QStringList(8, QString())));

  // Switched off, the total's white field gives way to the window's grey.
  f.press(Qt::Key_F, Qt::ControlModifier);
  QTRY_COMPARE(backgroundOnScreen(f.w.Label2), QColor(128, 128, 128));
  f.press(Qt::Key_N, Qt::ControlModifier);
  QTRY_VERIFY(shows(f.w.Label2, ""));
}

void ScreenTest::buttonsShowTheirCaptions() {
  const QMap<int, QString> wrapped{{9, "&Roll\nthem\nall"}, {11, "&Clear\ncells"}, {14, "Clear\n&totaler"}};
  Fixture f;
  f.w.Text1->setFocus();  // no button wears the focus
  for (int n = 1; n <= 38; ++n) {
    const QPushButton* button = f.button(n);
    QPushButton plain(wrapped.value(n, button->text()));
    plain.setFont(button->font());
    plain.setFixedSize(button->size());
    // Rounded corners let the background through.
    const QRect face = button->rect().adjusted(2, 2, -2, -2);
    const QImage expected = plain.grab(face).toImage().convertToFormat(QImage::Format_RGB32);
    QTRY_VERIFY2(onScreen(button).copy(face) == expected, qPrintable(button->text()));
  }
}

void ScreenTest::darkThemeReachesOnlyWhatHasNoColorOfItsOwn() {
  // The pictures of the given window's controls after the same commands.
  const auto pictures = [](bool dark) {
    Desktop desktop;
    if (dark) desktop.useDarkColors();
    Fixture f;
    f.t.random.queued.assign(8, 0.5f);
    f.press(Qt::Key_F9);
    f.w.Label5->setCaption(QStringLiteral("17"));
    QCoreApplication::processEvents();
    QMap<QString, QImage> shown{{"menu bar", onScreen(f.w.menuBar())}};
    for (const QWidget* control : f.w.client->findChildren<QWidget*>()) {
      shown[control->objectName()] = onScreen(control);
    }
    shown["Check1"] = shown["Check1"].copy(20, 0, 45, 17);  // its caption, not its tick box
    return shown;
  };
  const auto light = pictures(false), dark = pictures(true);

  for (const QString& name : light.keys()) {
    if (name.startsWith("Label") || name == "Check1") {
      QVERIFY2(inkIn(dark[name]) > 0 && dark[name] == light[name], qPrintable(name));
    } else if (!name.isEmpty()) {
      QVERIFY2(inkIn(dark[name]) > 2 * inkIn(light[name]), qPrintable(name));
    }
  }
}

void ScreenTest::linesAreWholeInEveryColor() {
  QFETCH(bool, dark);
  Desktop desktop;
  if (dark) desktop.useDarkColors();
  Fixture f;
  for (const auto& color : kColorItems) {
    f.press(color.key, Qt::ControlModifier);
    QTRY_COMPARE(firstFlawInTheLines(f.w.client, tk::toQColor(color.value)), QString());
  }
}

void ScreenTest::captionsKeepClearOfTheLines() {
  Desktop desktop;
  desktop.useFont(QFont(QStringLiteral("DejaVu Sans")));  // leaves no room above its letters
  Fixture f;
  for (const auto* heading : {f.w.Label3, f.w.Label4, f.w.Label6, f.w.Label7}) {
    QTRY_VERIFY(inkIn(inside(onScreen(heading))) > 0);
    const QImage shown = inside(onScreen(heading));
    for (int row : {0, shown.height() - 1}) {
      QVERIFY2(inkIn(shown.copy(0, row, shown.width(), 1)) == 0, qPrintable(heading->caption()));
    }
  }
}

void ScreenTest::clicksReachEveryControlThroughTheLines() {
  Fixture f;
  for (QWidget* control : f.w.client->findChildren<QWidget*>()) {
    if (control->focusPolicy() == Qt::NoFocus) continue;
    f.clickOnScreen(control);
    // The custom die sends the focus on to its empty sides box.
    QCOMPARE(QApplication::focusWidget(), control == f.button(13) ? f.w.Text1 : control);
  }
  QCOMPARE(f.t.ends, 1);
}

void ScreenTest::colorThatCameAndWentBetweenFramesDoesNotStay() {
  // What the fastest color speed does all the time: something else repaints
  // the window while a color is held, and by the next frame the old one is back.
  Fixture f;
  f.choose("mnuRed");
  QTRY_COMPARE(backgroundOnScreen(f.w.client), QColor(Qt::red));
  QTest::qWait(50);  // no frame is waiting any more
  f.choose("mnuBlue");
  f.w.repaint();
  f.choose("mnuRed");
  QTRY_COMPARE(backgroundOnScreen(f.w.client), QColor(Qt::red));
  QTRY_COMPARE(backgroundOnScreen(f.w.Label6), QColor(Qt::red));
}

QTEST_MAIN(ScreenTest)
#include "tst_screen.moc"
