#pragma once
// A modal message waits inside the handler that shows it: exclaim returns once
// the user has dismissed it. It has an exclamation icon, an OK button and the
// program's title. Tests put their own answers behind the interface.
#include <QString>

class QWidget;

namespace tk {

inline constexpr const char* kProgramTitle = "kestrin3";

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
