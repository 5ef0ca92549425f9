// The game's windows on a dense screen (200 % unless QT_SCALE_FACTOR says
// otherwise): each shows its pictures from their twice-size art, and every
// picture drawn brings at least one of its own pixels to each pixel of the
// screen, so none is a 1x picture blown up.
#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "assets/pictures/pictures.h"
#include "players/qt_store.h"
#include "rules/random.h"
#include "ui/game.h"
#include "windows/popup.h"
#include "windows/aboutwindow.h"
#include "windows/options_window.h"

namespace {

// A picture as it landed on the screen.
struct Drawn {
  QImage pixels;           // what was drawn of it
  QSizeF shown;            // in the window's own pixels
  double sourcePerDevice;  // its pixels for each pixel of the screen, the fewer way
};

QImage Comparable(QImage image) {
  image.setDevicePixelRatio(1);
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Records the pictures painted through it, where they land and with what
// transform, and draws nothing else.
class SpyEngine final : public QPaintEngine {
 public:
  explicit SpyEngine(double ratio) : QPaintEngine(QPaintEngine::AllFeatures), ratio_(ratio) {}
  std::vector<Drawn> drawn;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  Type type() const override { return User; }
  void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override { Record(r, pm.toImage(), sr); }
  void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override {
    Record(r, image, sr);
  }
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}

 private:
  void Record(const QRectF& r, const QImage& image, const QRectF& sr) {
    const QRectF onScreen = painter()->deviceTransform().mapRect(r);
    drawn.push_back({Comparable(image.copy(sr.toAlignedRect())), onScreen.size() / ratio_,
                     std::min(sr.width() / onScreen.width(), sr.height() / onScreen.height())});
  }
  double ratio_;
};

// A screen of the given pixel ratio that keeps what SpyEngine records.
class SpyScreen final : public QPaintDevice {
 public:
  SpyScreen(QSize size, double ratio) : engine_(ratio), size_(size), ratio_(ratio) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<Drawn>& Pictures() const { return engine_.drawn; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmWidthMM: return size_.width() * 254 / 960;
      case PdmHeightMM: return size_.height() * 254 / 960;
      case PdmNumColors: return 0;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return int(ratio_);
      case PdmDevicePixelRatioScaled: return int(ratio_ * devicePixelRatioFScale());
      default: return 96;  // the dots per inch, logical and physical
    }
  }

 private:
  mutable SpyEngine engine_;
  QSize size_;
  double ratio_;
};

}  // namespace

class SharpTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;
  std::unique_ptr<tavvy::QtSettingsStore> store_;
  tavvy::ScriptedRandom random_;
  std::unique_ptr<tavvy::ui::Game> game_;  // registers the pictures and holds the player the windows show

  std::unique_ptr<QWidget> Open(const QString& window) {
    if (window == "about") return std::make_unique<tavvy::about::AboutWindow>(tavvy::about::GameWeb());
    if (window == "popup") return std::make_unique<tavvy::Popup>(nullptr, tavvy::about::GameWeb());
    auto options = std::make_unique<tavvy::OptionsWindow>(game_->context, tavvy::OptionsHooks{});
    options->Load();
    return options;
  }

 private slots:
  void initTestCase() {
    store_ = std::make_unique<tavvy::QtSettingsStore>(folder_.path());
    game_ = std::make_unique<tavvy::ui::Game>(random_, *store_);
    game_->Start();
  }

  void picturesMatchTheScreen_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("pictures");  // what it shows at least, by name
    // The reels are drawn cell by cell, not as one named picture.
    QTest::newRow("main") << "main" << QStringList{"background"};
    QTest::newRow("about") << "about" << QStringList{"icon32", "Btnxit"};
    QTest::newRow("options") << "options" << QStringList{"btnokplayer", "Btndeletedetails"};
    QTest::newRow("popup") << "popup" << QStringList{"popup_ad", "SSCommand2"};
  }
  void picturesMatchTheScreen() {
    QFETCH(QString, window);
    QFETCH(QStringList, pictures);
    std::unique_ptr<QWidget> other;
    QWidget* shown = &game_->window;
    if (window != "main") {
      other = Open(window);
      other->setAttribute(Qt::WA_DeleteOnClose, false);
      shown = other.get();
    }
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const double ratio = shown->devicePixelRatioF();
    QVERIFY2(ratio >= 1.5, "wants a screen of 150 % or more");
    SpyScreen screen(shown->size() * ratio, ratio);
    shown->render(&screen);
    for (const QString& name : pictures) {
      const QImage designed(":/pictures/" + name + ".png");
      const QImage art = Comparable(QImage(":/pictures/" + name + "@2x.png"));
      QVERIFY2(!designed.isNull() && !art.isNull(), qPrintable(name));
      const bool found = std::any_of(screen.Pictures().begin(), screen.Pictures().end(), [&](const Drawn& d) {
        return d.shown.toSize() == designed.size() && d.pixels == art;
      });
      QVERIFY2(found, qPrintable(name + " is not shown from its twice-size art at its designed size"));
    }
    for (const Drawn& d : screen.Pictures())
      QVERIFY2(d.sourcePerDevice > 0.99, qPrintable(QStringLiteral("a picture shown %1 x %2 has %3 of its pixels per pixel of the screen")
                                                        .arg(d.shown.width())
                                                        .arg(d.shown.height())
                                                        .arg(d.sourcePerDevice)));
  }
};

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  SharpTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tests/ui/sharp_test.moc"
