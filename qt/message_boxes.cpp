// The Qt message boxes, centred on the screen, and the hourglass while a
// run works.
#include "qt/message_boxes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "app/layout.h"
#include "platform/error.h"
#include "qt/text.h"

namespace tht::qt {

using namespace tht::app;
namespace {

// A message box that centres itself on the screen once it has taken its
// final size, which it only does while it is being shown.
class CentredBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    centreOnScreen(*this);
  }
};

void showBox(QMessageBox::Icon icon, const std::string& text) {
  CentredBox box(icon, QApplication::applicationName(), qtText(text), QMessageBox::NoButton);
  box.addButton(qtText(kBoxButtonCaption), QMessageBox::AcceptRole);
  box.exec();
}

}  // namespace

void centreOnScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QRect frame = window.frameGeometry();
  const Rect at = centredOnScreen({area.x(), area.y(), area.width(), area.height()}, frame.width(), frame.height());
  window.move(at.left, at.top);
}

void DialogSink::plain(const std::string& text) { showBox(QMessageBox::NoIcon, text); }

void DialogSink::error(const std::string& message) { showBox(QMessageBox::Critical, messageWithFullStop(message)); }

void WindowNotifier::busy(bool on) {
  if (on)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

}  // namespace tht::qt
