// The Qt report window: its text box and buttons built, placed, keyed and
// saved as app/report_view.h says.
#include "qt/report_window.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>

#include "app/report_view.h"
#include "platform/files.h"
#include "qt/message_boxes.h"
#include "qt/text.h"
#include "qt/widgets.h"

namespace tht::qt {

using namespace tht::app;

ReportWindow::ReportWindow(const std::string& report, const std::string& folder, int textHeight, Save save,
                           QWidget* parent)
    : QDialog(parent), report_(report), folder_(folder), save_(std::move(save)), textHeight_(textHeight) {
  // The dialog takes the application title as its caption, as the message boxes do.
  setWindowTitle(QApplication::applicationName());
  setModal(true);
  // Each control is a child of the dialog, so Qt deletes it with the dialog.
  text = new QPlainTextEdit(this);
  text->setReadOnly(true);
  // No wrapping, so each report line stays one line and keeps its columns; long lines scroll
  // sideways.
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text->setFont(windowFont(FontKind::Fixed, textHeight));
  // One call for the whole text: a district's report of many thousands of
  // lines is laid out once.
  text->setPlainText(qtText(shownReport(report, kThisSystem)));
  saveButton = new QPushButton(qtText(kReportSaveCaption), this);
  closeButton = new QPushButton(qtText(kReportCloseCaption), this);
  // This order (text, Save, Close) must match the kReport* control indices: eventFilter,
  // reportLayout's boxes and the Tab chain all rely on it.
  QWidget* const controls[kReportControlCount] = {text, saveButton, closeButton};
  for (int i = 0; i < kReportControlCount; ++i) {
    // The filter lets Enter and Escape reach eventFilter before the control handles them.
    controls[i]->installEventFilter(this);
    if (i > 0) setTabOrder(controls[i - 1], controls[i]);
  }
  // No default button: Enter presses only a focused button (see eventFilter).
  saveButton->setAutoDefault(false);
  // With auto-default on, QDialog would press the focused button on Enter by itself, bypassing
  // reportKeyAction.
  closeButton->setAutoDefault(false);
  // The layout for this text height gives both the opening size and the smallest size allowed.
  const ReportLayout layout = reportLayout(textHeight);
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setMinimumSize(layout.width, layout.height);
  resize(layout.width, layout.height);
  placeControls();
  connect(saveButton, &QPushButton::clicked, this, [this] { saveAs(); });
  // reject() closes the modal dialog and makes exec() return.
  connect(closeButton, &QPushButton::clicked, this, [this] { reject(); });
  text->setFocus();
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only Enter (main or keypad) and Escape are decided here; every other event goes its usual way.
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  ReportKey pressed;
  if (key == Qt::Key_Return || key == Qt::Key_Enter)
    pressed = ReportKey::Enter;
  else if (key == Qt::Key_Escape)
    pressed = ReportKey::Escape;
  else
    return QDialog::eventFilter(watched, event);
  // Any watched object other than the two buttons counts as the text box.
  const ReportControl focused = watched == saveButton ? kReportSave : watched == closeButton ? kReportClose : kReportText;
  switch (reportKeyAction(pressed, focused)) {
    case ReportAction::Save: saveAs(); break;
    case ReportAction::Close: reject(); break;
    case ReportAction::Nothing: break;
  }
  // The key is swallowed even when the action is Nothing, so Escape never reaches QDialog's own
  // reject.
  return true;
}

void ReportWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centring waits until the base class has shown the dialog, when its frame size is known.
  centreOnScreen(*this);
}

std::vector<ShownText> ReportWindow::shownTexts() const {
  const NamedBox window{"the report window", {0, 0, width(), height()}};
  std::vector<ShownText> texts;
  for (const auto& [button, name] : {std::pair{saveButton, kReportSaveCaption}, {closeButton, kReportCloseCaption}}) {
    // captionRect is relative to the button, so it is moved by the button's position into dialog
    // coordinates.
    const QRect caption = captionRect(*button).translated(button->pos());
    const QRect whole = button->geometry();
    texts.push_back({{name, {caption.x(), caption.y(), caption.width(), caption.height()}},
                     {window, {std::string(name) + " button", {whole.x(), whole.y(), whole.width(), whole.height()}}}});
  }
  return texts;
}

void ReportWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  placeControls();
}

void ReportWindow::placeControls() {
  // The boxes are recomputed for the current size, so the controls follow every resize.
  const ReportLayout layout = reportLayoutAt(textHeight_, width(), height());
  QWidget* const controls[kReportControlCount] = {text, saveButton, closeButton};
  for (int i = 0; i < kReportControlCount; ++i) {
    const Rect& box = layout.boxes[i];
    controls[i]->setGeometry(box.left, box.top, box.width, box.height);
  }
}

void ReportWindow::saveAs() {
  QStringList filters;
  for (const FileFilter& filter : reportSaveFilters(kThisSystem))
    filters << qtText(std::string(filter.name) + " (" + filter.pattern + ")");
  const QString path = QFileDialog::getSaveFileName(this, qtText(kReportSaveCaption),
                                                    QString::fromStdString(joinPath(folder_, kReportFileName)),
                                                    filters.join(";;"));
  // An empty path means the dialog was cancelled, so nothing is written. save_'s result is not
  // needed here, because a failure has already shown its error box.
  if (!path.isEmpty()) save_(path.toStdString(), savedReport(report_, kThisSystem));
}

}  // namespace tht::qt
