#pragma once
// Finds a control or a menu command by its name. Where Qt would give a null
// pointer, this throws, so a slip in a name stops start-up with that name.
#include <QObject>

#include <stdexcept>

namespace tk {

template <typename Control>
Control* named(const QObject* window, const QString& name) {
  if (auto* control = window->findChild<Control*>(name)) return control;
  const QString kind = Control::staticMetaObject.className();
  throw std::logic_error(QStringLiteral("the window has no %1 named \"%2\"").arg(kind, name).toStdString());
}

}  // namespace tk
