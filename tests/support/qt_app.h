// The one QApplication of a test program that opens windows, made on first
// use, so GoogleTest's own main can stay.
#pragma once

#include <QApplication>

namespace tavvy::testing {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "tavvy-test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) app = new QApplication(argc, argv);
  return *app;
}

}  // namespace tavvy::testing
