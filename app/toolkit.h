#pragma once
// Our toolkit layer: the few window-system rules the program's handlers are
// written against, made explicit on top of Qt Widgets.
//
// What it does:
//  - places everything in twips (15 to a pixel at 96 dpi);
//  - a label whose caption write runs its change handler inside the write,
//    after the new text is in place, whenever the text changes (shown or not);
//  - a check box whose value, changed by a user's click or set from code to a
//    new value, runs its click handler inside that change;
//  - a button that wraps its caption over several lines when it is tall;
//  - a one-line text box whose key-press hook sees each typed character code
//    first and can drop it, and which leaves its window's menu shortcuts to
//    the menu;
//  - a timer whose interval 0 means stopped;
//  - the modal exclamation message behind a seam, so tests can answer it.
//
// What it does not do: it knows nothing of dice or totals; menus are plain
// QActions (Qt already keeps a disabled action's shortcut inert and window
// shortcuts dead while a modal window is active).
#include <QCheckBox>
#include <QColor>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QStaticText>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

class QKeyEvent;
class QMenuBar;
class QPainter;
class QShortcut;
class QStyleOptionButton;

namespace tk {

// The program's title: message boxes carry it as their caption.
inline constexpr const char* kProgramTitle = "kestrin3";

inline constexpr int kTwipsPerPixel = 15;
constexpr int pixels(int twips) { return twips / kTwipsPerPixel; }
QRect twipsRect(int left, int top, int width, int height);

// A color value as 0x00BBGGRR, red in the low byte.
using Color = std::uint32_t;
QColor toQColor(Color color);

// A control whose background color the program sets. The value is held at
// once and read back from here; the screen follows at most once a frame, so
// a fast color timer costs ticks, not repaints. The control paints the
// color itself: changing its palette instead would make the style redraw
// its caches at every change.
class BackColored {
 public:
  Color backColor() const { return back_; }
  void setBackColor(Color color);

  // Shows every pending background now instead of at the next frame.
  static void showPending();

 protected:
  explicit BackColored(QWidget& self) : self_(self) {}
  virtual ~BackColored();
  // Has backColor() painted; by default by repainting the control.
  virtual void showBackColor();
  void paintBackColor(QPainter& painter);

 private:
  QWidget& self_;
  Color back_ = 0;
  bool pending_ = false;
  friend class BackColorFrames;
};

// Gives the widget black text whatever the desktop's theme: for text on a
// background that the program fixes.
void useBlackInk(QWidget& widget);

// Gives a window of fixed layout its font: the desktop's typeface at the
// largest size, up to 10 pixels, at which every caption on it shows whole.
void fitFont(QWidget& window);

// A window's client area with its background color.
class Surface : public QWidget, public BackColored {
  Q_OBJECT
 public:
  explicit Surface(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showBackColor() override;
};

// Level and upright black lines, one pixel wide, over the whole of the parent
// and on top of the controls made before it. Clicks pass through.
class Lines : public QWidget {
 public:
  explicit Lines(QWidget* parent);
  void add(int x1, int y1, int x2, int y2);  // twips

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QList<QRect> lines_;
};

class Label : public QLabel, public BackColored {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent);

  QString caption() const { return text(); }
  // Writes the caption; when the text changes, onChange runs before this
  // returns. Code of the program writes captions only through here.
  void setCaption(const QString& caption);

  std::function<void()> onChange;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The caption laid out once, not at every repaint of a new background.
  QStaticText laidOut_;
};

class CheckBox : public QCheckBox, public BackColored {
  Q_OBJECT
 public:
  CheckBox(const QString& caption, QWidget* parent);

  int value() const { return isChecked() ? 1 : 0; }
  // Setting a value other than the one held runs onClick inside this call,
  // as a user's click does; the handler sees the new value.
  void setValue(int value) { setChecked(value == 1); }

  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class Button : public QPushButton {
  Q_OBJECT
 public:
  Button(const QString& caption, QWidget* parent);

  // Where a menu title has the same access key, the menu answers; left to
  // Qt, neither would.
  void yieldAccessKeyTo(const QMenuBar& menuBar);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void paintButton(QPainter& painter, QStyleOptionButton option) const;

  // What the kept picture was painted for.
  struct Look {
    int state = 0, features = 0;
    QSize size;
    qreal ratio = 1;
    qint64 palette = 0;
    QString text;
    bool underlined = true;  // the access key, where the style shows it only at times
    bool operator==(const Look&) const = default;
  };
  QShortcut* accessKey_ = nullptr;
  Look look_;
  QPixmap picture_;
};

// The character code a key press types, as a 16-bit code, or nothing for
// keys that type no character (Delete, arrows, Home, End, function keys).
// Backspace, Enter, Escape and Ctrl+letter type control characters.
std::optional<std::int16_t> typedCharacter(const QKeyEvent& event);

class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  TextBox(int maxLength, QWidget* parent);

  // Sees the code of each typed character before the box takes it; setting
  // the code to 0 drops the character.
  std::function<void(std::int16_t& code)> onKeyPress;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

class Timer : public QObject {
  Q_OBJECT
 public:
  explicit Timer(QObject* parent);

  int interval() const { return interval_; }
  // 0 stops the ticks; any other value ticks every that many milliseconds,
  // counted from this call.
  void setInterval(int milliseconds);

  std::function<void()> onTick;

 private:
  void serveDueTicks();

  QTimer timer_;
  int interval_ = 0;
  int generation_ = 0;  // a new interval ends the serving of the old one's ticks
  QElapsedTimer started_;
  qint64 served_ = 0;
};

// The modal message with an exclamation icon and an OK button, titled with
// the program's title. Returns once the user has dismissed it.
class Messages {
 public:
  virtual ~Messages() = default;
  virtual void exclaim(QWidget* owner, const QString& prompt) = 0;
};

class ModalMessages final : public Messages {
 public:
  void exclaim(QWidget* owner, const QString& prompt) override;
};

}  // namespace tk
