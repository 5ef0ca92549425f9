// The one QGuiApplication of a test program that draws pictures but opens no
// window: offscreen unless the runner chose a platform, made on first use.
#pragma once

#include <QGuiApplication>

namespace tavvy::testing {

inline QGuiApplication& GuiApp() {
  static int argc = 1;
  static char name[] = "tavvy-test";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) app = new QGuiApplication(argc, argv);
  return *app;
}

}  // namespace tavvy::testing
