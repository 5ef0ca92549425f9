#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("TavvySlots");
  window.setFixedSize(798, 600);
  window.show();
  return app.exec();
}
