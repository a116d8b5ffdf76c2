#include "app/toolkit.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QShortcut>
#include <QStyleOptionButton>

#include <algorithm>
#include <vector>

namespace tk {

QRect twipsRect(int left, int top, int width, int height) {
  return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

QColor toQColor(Color color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Collects background writes and shows them together, no more often than
// the screen refreshes: a write after a quiet spell shows on the next pass
// of the event loop, writes in quick succession wait for the next frame.
class BackColorFrames : public QObject {
 public:
  static BackColorFrames& instance() {
    static BackColorFrames* frames = new BackColorFrames;  // lives as long as the process
    return *frames;
  }

  void request(BackColored& target) {
    if (!target.pending_) {
      target.pending_ = true;
      pending_.push_back(&target);
    }
    if (!timer_.isActive()) {
      const qint64 sinceLast = sinceLastShow_.isValid() ? sinceLastShow_.elapsed() : kFrameMs;
      timer_.start(int(std::max<qint64>(0, kFrameMs - sinceLast)));
    }
  }

  void forget(BackColored& target) {
    std::erase(pending_, &target);
  }

  void showPending() {
    timer_.stop();
    sinceLastShow_.start();
    std::vector<BackColored*> targets;
    targets.swap(pending_);
    for (BackColored* target : targets) {
      target->pending_ = false;
      target->showBackColor();
    }
  }

 private:
  static constexpr qint64 kFrameMs = 16;

  BackColorFrames() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { showPending(); });
  }

  QTimer timer_;
  QElapsedTimer sinceLastShow_;
  std::vector<BackColored*> pending_;
};

void BackColored::setBackColor(Color color) {
  back_ = color;
  BackColorFrames::instance().request(*this);
}

void BackColored::showPending() { BackColorFrames::instance().showPending(); }

BackColored::~BackColored() {
  if (pending_) BackColorFrames::instance().forget(*this);
}

void BackColored::showBackColor() { self_.update(); }

void BackColored::paintBackColor(QPainter& painter) { painter.fillRect(self_.rect(), toQColor(back_)); }

Surface::Surface(QWidget* parent) : QWidget(parent), BackColored(static_cast<QWidget&>(*this)) {}

void Surface::showBackColor() {
  // Controls that paint every pixel of their own hide this one: repainting
  // them would only paint what they already show.
  QList<QRect> covered;
  for (QObject* object : children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (child && !child->isHidden() && child->testAttribute(Qt::WA_OpaquePaintEvent))
      covered.append(child->geometry());
  }
  QRegion hidden;
  hidden.setRects(covered.constData(), int(covered.size()));
  update(QRegion(rect()).subtracted(hidden));
}

void Surface::paintEvent(QPaintEvent*) {
  // A palette change on this widget would also travel to every control on it.
  QPainter painter(this);
  paintBackColor(painter);
}

Lines::Lines(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(parent->rect());
}

void Lines::add(int x1, int y1, int x2, int y2) {
  lines_.append(QRect::span({pixels(x1), pixels(y1)}, {pixels(x2), pixels(y2)}));
}

void Lines::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (const QRect& line : lines_) painter.fillRect(line, Qt::black);
}

void useBlackInk(QWidget& widget) {
  QPalette ink;
  ink.setColor(QPalette::WindowText, Qt::black);
  widget.setPalette(ink);
}

static bool captionFits(const QWidget* control) {
  const auto fits = [control](const QString& caption, int flags, int widthTaken) {
    const QRect room = control->rect().adjusted(0, 0, -widthTaken, 0);
    const QRect needed = control->fontMetrics().boundingRect(room, flags, caption);
    return needed.width() <= room.width() && needed.height() <= room.height();
  };
  constexpr int kButtonFrame = 2, kTickBox = 20;
  if (auto* label = qobject_cast<const QLabel*>(control)) return fits(label->text(), Qt::TextWordWrap, 0);
  if (auto* box = qobject_cast<const QCheckBox*>(control)) return fits(box->text(), 0, kTickBox);
  if (auto* button = qobject_cast<const QPushButton*>(control))
    return fits(button->text(), Qt::TextWordWrap | Qt::TextShowMnemonic, kButtonFrame);
  return true;
}

void fitFont(QWidget& window) {
  const QList<QWidget*> controls = window.findChildren<QWidget*>();
  QFont font;
  for (int size = 10; size >= 8; --size) {
    font.setPixelSize(size);
    window.setFont(font);
    if (std::all_of(controls.begin(), controls.end(), captionFits)) return;
  }
}

Label::Label(QWidget* parent) : QLabel(parent), BackColored(static_cast<QWidget&>(*this)) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAttribute(Qt::WA_OpaquePaintEvent);
  useBlackInk(*this);
}

void Label::setCaption(const QString& caption) {
  if (caption == text()) return;
  setText(caption);
  laidOut_ = QStaticText();
  if (onChange) onChange();
}

void Label::paintEvent(QPaintEvent*) {
  // Plain text at the top left, in the label's text color: what QLabel
  // draws for these captions, without laying the text out every time.
  QPainter painter(this);
  paintBackColor(painter);
  if (text().isEmpty()) return;
  if (laidOut_.text().isEmpty()) {
    laidOut_.setText(text());
    laidOut_.setTextFormat(Qt::PlainText);
    laidOut_.prepare(QTransform(), font());
  }
  painter.setFont(font());
  painter.setPen(palette().color(foregroundRole()));
  painter.drawStaticText(contentsRect().topLeft(), laidOut_);
}

void Label::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) laidOut_ = QStaticText();
  QLabel::changeEvent(event);
}

CheckBox::CheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent), BackColored(static_cast<QWidget&>(*this)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  useBlackInk(*this);
  // toggled, unlike clicked, also comes when code changes the state, and
  // only when the state really changes.
  connect(this, &QCheckBox::toggled, this, [this] {
    if (onClick) onClick();
  });
}

void CheckBox::paintEvent(QPaintEvent* event) {
  {
    QPainter painter(this);
    paintBackColor(painter);
  }
  QCheckBox::paintEvent(event);
}

Button::Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setAutoDefault(false);
  // Qt's own access key clicks 100 ms late and swallows presses meanwhile.
  if (shortcut().isEmpty()) return;
  accessKey_ = new QShortcut(shortcut(), this, this, &Button::click);
  accessKey_->setAutoRepeat(false);
  setShortcut({});
}

void Button::yieldAccessKeyTo(const QMenuBar& menuBar) {
  if (!accessKey_) return;
  for (const QAction* title : menuBar.actions()) {
    if (QKeySequence::mnemonic(title->text()) == accessKey_->key()) accessKey_->setEnabled(false);
  }
}

void Button::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QPushButton::keyPressEvent(event);
  } else if (!event->isAutoRepeat()) {
    click();
  }
}

void Button::paintEvent(QPaintEvent*) {
  QStyleOptionButton option;
  initStyleOption(&option);
  // A button looks the same whatever is behind it, yet it is repainted with
  // every change of the window's background. Its picture is kept, so that a
  // repaint is one copy rather than a bevel and a text layout.
  const Look look{int(option.state), int(option.features), size(), devicePixelRatioF(),
                  option.palette.cacheKey(), option.text,
                  style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this) != 0};
  if (picture_.isNull() || !(look == look_)) {
    picture_ = QPixmap(size() * look.ratio);
    picture_.setDevicePixelRatio(look.ratio);
    picture_.fill(Qt::transparent);
    QPainter painter(&picture_);
    paintButton(painter, option);
    look_ = look;
  }
  QPainter(this).drawPixmap(0, 0, picture_);
}

void Button::changeEvent(QEvent* event) {
  // The font and the style are not part of the look compared above.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) picture_ = QPixmap();
  QPushButton::changeEvent(event);
}

void Button::paintButton(QPainter& painter, QStyleOptionButton option) const {
  // A stock push button keeps its caption on one line; tall buttons here
  // carry captions such as "Roll them all" that must wrap. The frame, focus
  // and pressed look stay the style's; only the caption is laid out here.
  const QString caption = option.text;
  option.text.clear();
  style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);

  QRect area = rect().adjusted(2, 1, -2, -1);
  if (isDown() || isChecked()) {
    area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                   style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  }
  int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
  if (area.height() >= 2 * fontMetrics().height()) flags |= Qt::TextWordWrap;
  if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) flags |= Qt::TextHideMnemonic;  // e.g. shown only while Alt is held
  painter.setFont(font());
  style()->drawItemText(&painter, area, flags, option.palette, isEnabled(), caption,
                        QPalette::ButtonText);
}

std::optional<std::int16_t> typedCharacter(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Delete) return std::nullopt;
  const QString text = event.text();
  if (!text.isEmpty()) {
    const char16_t code = text.at(0).unicode();
    if (code == 0x7F) return std::nullopt;  // X11 gives Delete this text
    return static_cast<std::int16_t>(code);
  }
  if ((event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A &&
      event.key() <= Qt::Key_Z) {
    return static_cast<std::int16_t>(event.key() - Qt::Key_A + 1);
  }
  return std::nullopt;
}

TextBox::TextBox(int maxLength, QWidget* parent) : QLineEdit(parent) {
  setMaxLength(maxLength);
  // Text an input method composes would reach the box without passing the
  // key-press hook.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool TextBox::event(QEvent* event) {
  // A line edit claims keys such as Ctrl+C, Ctrl+X and Ctrl+A for itself;
  // here a key that a menu command of this window carries stays the
  // command's, as everywhere else in the window.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    const auto actions = window()->findChildren<QAction*>();
    const bool claimed = std::any_of(actions.begin(), actions.end(), [&](const QAction* action) {
      return action->shortcut() == pressed;
    });
    if (claimed) {
      event->ignore();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  if (const auto typed = typedCharacter(*event)) {
    std::int16_t code = *typed;
    if (onKeyPress) onKeyPress(code);
    if (code == 0) {
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

Timer::Timer(QObject* parent) : QObject(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { serveDueTicks(); });
}

void Timer::setInterval(int milliseconds) {
  interval_ = milliseconds;
  ++generation_;
  if (milliseconds == 0) {
    timer_.stop();
    return;
  }
  started_.start();
  served_ = 0;
  timer_.start(milliseconds);
}

void Timer::serveDueTicks() {
  // The platform's timer wakes us late now and then, and at short intervals
  // often: every tick that fell due since the last wake is served now, so
  // that the interval holds on average. After a long stall only the last
  // few are served; the rest are dropped rather than run in a burst.
  constexpr qint64 kMostAtOnce = 16;
  const qint64 due = started_.nsecsElapsed() / (qint64(interval_) * 1'000'000);
  served_ = std::max(served_, due - kMostAtOnce);
  const int generation = generation_;
  while (served_ < due && generation == generation_) {
    ++served_;
    if (onTick) onTick();
  }
}

void ModalMessages::exclaim(QWidget* owner, const QString& prompt) {
  QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kProgramTitle), prompt,
                  QMessageBox::Ok, owner);
  box.exec();
}

}  // namespace tk
