#pragma once
// An X server of the test's own (Xvfb) with a keyboard and a mouse (xdotool)
// and a screen to read. The test itself connects to no display, and what it
// starts gets nothing of the user's desktop. Every process ends with its
// Child object, or with the test if that is killed.
#include <QDebug>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/prctl.h>

#include <csignal>

namespace testing {

inline constexpr int kPatienceMs = 20000;  // a sanitized start on a busy machine

class Child : public QProcess {
 public:
  Child() {
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  }
  ~Child() override {
    terminate();  // lets the X server take its socket away; QProcess kills what lingers
    waitForFinished(kPatienceMs);
  }
};

class PrivateDesktop {
 public:
  // False if the server did not come up.
  bool start() {
    // Far from the desktop's own numbers: left to choose, Xvfb may take :0
    // from a server that it cannot see.
    int display = 200;
    while (!serve(display)) {
      if (server_.error() == QProcess::FailedToStart || ++display == 250) return false;
    }
    environment_.insert("DISPLAY", QStringLiteral(":%1").arg(display));
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    environment_.insert("HOME", folder_.path());
    environment_.insert("XDG_RUNTIME_DIR", folder_.path());
    environment_.insert("LANG", "C.UTF-8");
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");  // or a bus might be launched
    for (const char* name :
         {"PATH", "LD_LIBRARY_PATH", "QT_PLUGIN_PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
      if (qEnvironmentVariableIsSet(name)) environment_.insert(name, qEnvironmentVariable(name));
    }
    return true;
  }

  void launch(Child& child, const QString& program, const QStringList& arguments = {}) const {
    child.setProcessEnvironment(environment_);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
  }

  // The id of the visible window with this title; empty while there is none.
  QString window(const QString& title) const {
    return xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"});
  }
  // No window manager runs here to do it.
  void focus(const QString& title) const { xdotool({"windowfocus", "--sync", window(title)}); }
  void press(const QString& keys) const { xdotool(QStringList{"key"} + keys.split(u' ')); }
  void click(QPoint place) const {
    xdotool({"mousemove", QString::number(place.x()), QString::number(place.y()), "click", "1"});
  }

  // The server keeps its screen in a file of the XWD format: a header of
  // big-endian words, a color table, then the pixels.
  QImage screen() const {
    QFile file(folder_.filePath("Xvfb_screen0"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray dump = file.readAll();
    const auto word = [&](int index) { return qFromBigEndian<qint32>(dump.constData() + 4 * index); };
    const int headerBytes = word(0), width = word(4), height = word(5), bytesPerLine = word(12);
    const int colorTableBytes = 12 * word(19);
    const auto* pixels = reinterpret_cast<const uchar*>(dump.constData()) + headerBytes + colorTableBytes;
    return QImage(pixels, width, height, bytesPerLine, QImage::Format_RGB32).convertToFormat(QImage::Format_RGB888);
  }

 private:
  bool serve(int display) {
    if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display))) return false;
    server_.start("Xvfb", {QStringLiteral(":%1").arg(display), "-displayfd", "1", "-screen", "0", "800x600x24", "-dpi",
                           "96", "-fbdir", folder_.path(), "-nocursor", "-noreset", "-nolisten", "tcp"});
    // It prints its number once it is ready, and ends if the number is taken.
    return server_.waitForReadyRead(kPatienceMs);
  }

  QString xdotool(const QStringList& arguments) const {
    Child tool;
    launch(tool, "xdotool", arguments);
    if (!tool.waitForFinished(kPatienceMs)) qWarning() << "xdotool" << arguments << tool.errorString();
    return tool.readAllStandardOutput().trimmed();
  }

  QTemporaryDir folder_;
  Child server_;
  QProcessEnvironment environment_;
};

}  // namespace testing
