// The Qt main window: its components built and placed from the component
// table, the folder and drive lists, and its buttons wired to the runs.
#include "qt/tmform.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QShortcut>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "app/keys.h"
#include "qt/hosting.h"
#include "qt/report_window.h"
#include "qt/text.h"

namespace tht::qt {

using namespace tht::app;
namespace {

// A label as the component table describes it.
QLabel* label(const ComponentSpec& entry, QWidget* parent, const QColor& windowText, int textHeight) {
  auto* widget = new QLabel(qtText(entry.caption), parent);
  widget->setFont(windowFont(entry.font, textHeight));
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, entry.textColour < 0 ? windowText : colourOf(entry.textColour));
  if (entry.background >= 0) {
    palette.setColor(QPalette::Window, colourOf(entry.background));
    widget->setAutoFillBackground(true);
  }
  widget->setPalette(palette);
  if (entry.box.width == 0) widget->adjustSize();
  if (entry.font == FontKind::Heading) {
    widget->setWordWrap(true);
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  return widget;
}

GlyphButton* button(const ComponentSpec& entry, QWidget* parent) {
  auto* widget = new GlyphButton(qtText(entry.caption), entry.glyph, parent);
  widget->setDefault(entry.defaultButton);
  return widget;
}

template <typename Widget>
Widget* as(QWidget* widget) {
  return static_cast<Widget*>(widget);
}

}  // namespace

TMForm::TMForm(FormSettings settings, MessageSink& sink)
    : settings_(std::move(settings)),
      sink_(sink),
      notifier_(sink),
      controller_(settings_.iniPath, settings_.workFolder, notifier_, sink),
      browser_(*settings_.folders) {
  setWindowTitle(qtText(kWindowCaption));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(windowFont(FontKind::Window, kDesignTextHeight));
  setAutoFillBackground(true);  // the button-face colour of the palette
  textHeight_ = QFontMetrics(font()).height();
  scale_ = static_cast<double>(textHeight_) / kDesignTextHeight;

  // Every component as the table describes it, in its order of declaration.
  const QColor windowText = palette().color(QPalette::WindowText);
  const auto& table = componentTable();
  for (int i = 0; i < kComponentCount; ++i) {
    const ComponentSpec& entry = table[i];
    QWidget* parent = entry.parent < 0 ? this : widgets_[entry.parent];
    switch (entry.kind) {
      case ControlKind::Panel: widgets_[i] = new GradientPanel(panelColours(i), parent); break;
      case ControlKind::Label: widgets_[i] = label(entry, parent, windowText, textHeight_); break;
      case ControlKind::Button: widgets_[i] = button(entry, parent); break;
      case ControlKind::FolderList: widgets_[i] = new FolderList(parent, px(kFolderLineHeight)); break;
      case ControlKind::DriveList: widgets_[i] = new DriveList(parent, browser_); break;
    }
  }
  Draw3D2 = as<GradientPanel>(widgets_[kDraw3D2]);
  Label3 = as<QLabel>(widgets_[kLabel3]);
  BExportar = as<GlyphButton>(widgets_[kBExportar]);
  Draw3D3 = as<GradientPanel>(widgets_[kDraw3D3]);
  Label4 = as<QLabel>(widgets_[kLabel4]);
  BImportar = as<GlyphButton>(widgets_[kBImportar]);
  Draw3D1 = as<GradientPanel>(widgets_[kDraw3D1]);
  Label1 = as<QLabel>(widgets_[kLabel1]);
  Label2 = as<QLabel>(widgets_[kLabel2]);
  BClose = as<GlyphButton>(widgets_[kBClose]);
  Directorios = as<FolderList>(widgets_[kDirectorios]);
  Unidades = as<DriveList>(widgets_[kUnidades]);
  Label5 = as<QLabel>(widgets_[kLabel5]);
  Label6 = as<QLabel>(widgets_[kLabel6]);
  BComprobar = as<GlyphButton>(widgets_[kBComprobar]);
  // Where the fallback font makes "Ruta Actual:" wider than the original,
  // its opaque background must not hide the start of the path.
  Label2->raise();
  const WindowLayout layout = standAloneLayout(textHeight_, textWidth());
  place(layout);
  // Tab visits every control in the shared order; Qt skips hidden ones.
  const std::vector<Component> order = tabOrder(true, true);
  for (size_t i = 1; i < order.size(); ++i) setTabOrder(widgets_[order[i - 1]], widgets_[order[i]]);
  focusFirst(layout);

  connect(BExportar, &QPushButton::clicked, this, [this] { BExportarClick(); });
  connect(BImportar, &QPushButton::clicked, this, [this] { BImportarClick(); });
  connect(BClose, &QPushButton::clicked, this, [this] { BCloseClick(); });
  connect(BComprobar, &QPushButton::clicked, this, [this] { BComprobarClick(); });
  // Alt+F4 closes the window itself: hosted, no window manager sees the
  // window's keys, and without one stand-alone neither.
  auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
  connect(altF4, &QShortcut::activated, this, [this] { close(); });
  connect(Directorios, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { openFolderLine(Directorios->row(item)); });
  connect(Unidades, QOverload<int>::of(&QComboBox::activated), this, [this](int index) { chooseDrive(index); });
  for (QWidget* watched : std::initializer_list<QWidget*>{BExportar, BImportar, BClose, Directorios, Unidades, BComprobar})
    watched->installEventFilter(this);
  showFolderChange({});
}

int TMForm::px(int value) const { return scaled(value, textHeight_); }

TextWidth TMForm::textWidth() const {
  const int textHeight = textHeight_;
  return [textHeight](FontKind kind, const std::string& text) {
    return QFontMetrics(windowFont(kind, textHeight)).horizontalAdvance(qtText(text));
  };
}

std::vector<ShownText> TMForm::shownTexts() const {
  const NamedBox window{"the window", {0, 0, width(), height()}};
  const auto boxOf = [this](const QWidget* widget, const QRect& within) {
    const QPoint at = widget->mapTo(this, within.topLeft());
    return Rect{at.x(), at.y(), within.width(), within.height()};
  };
  std::vector<ShownText> texts;
  const auto& table = componentTable();
  for (int i = 0; i < kComponentCount; ++i) {
    const QWidget* widget = widgets_[i];
    if (!widget->isVisibleTo(this)) continue;
    const ComponentSpec& entry = table[i];
    std::vector<NamedBox> holders{window};
    if (entry.parent >= 0) {
      const QWidget* panel = widgets_[entry.parent];
      holders.push_back({table[entry.parent].name, boxOf(panel, panel->rect())});
    }
    QRect text;
    switch (entry.kind) {
      case ControlKind::Label: {
        const auto* label = static_cast<const QLabel*>(widget);
        if (label->text().isEmpty()) continue;
        const QFontMetrics metrics(label->font());
        text = label->wordWrap() ? metrics.boundingRect(label->rect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                                        label->text())
                                 : QRect(0, 0, metrics.horizontalAdvance(label->text()), metrics.height());
        if (entry.box.width > 0) holders.push_back({entry.name, boxOf(widget, widget->rect())});
        break;
      }
      case ControlKind::Button:
        text = static_cast<const GlyphButton*>(widget)->contentRect();
        holders.push_back({entry.name, boxOf(widget, widget->rect())});
        break;
      case ControlKind::DriveList:
        text = static_cast<const DriveList*>(widget)->lineRect();
        holders.push_back({entry.name, boxOf(widget, static_cast<const DriveList*>(widget)->fieldRect())});
        break;
      case ControlKind::Panel:
      case ControlKind::FolderList:
        continue;
    }
    texts.push_back({{entry.name, boxOf(widget, text)}, holders});
  }
  return texts;
}

// Every component at its place; the labels that follow their text keep
// their size.
void TMForm::place(const WindowLayout& layout) {
  for (int i = 0; i < kComponentCount; ++i) {
    QWidget* widget = widgets_[i];
    const Rect& box = layout.boxes[i];
    const QSize own = widget->size();
    const int width = box.width > 0 ? box.width : own.width();
    const int height = box.height > 0 ? box.height : (widget == Unidades ? Unidades->sizeHint().height() : own.height());
    widget->setGeometry(box.left, box.top, width, height);
  }
  Draw3D2->setVisible(layout.exportShown);
  Draw3D3->setVisible(layout.importShown);
  setFixedSize(layout.width, layout.height);
}

// The first control of the Tab order that the layout shows.
void TMForm::focusFirst(const WindowLayout& layout) {
  widgets_[tabOrder(layout.exportShown, layout.importShown).front()]->setFocus();
}

void TMForm::openFolderLine(int row) {
  if (row >= 0) showFolderChange(browser_.openFolderLine(static_cast<size_t>(row)));
}

void TMForm::chooseDrive(int index) {
  if (index >= 0) showFolderChange(browser_.chooseDrive(static_cast<size_t>(index)));
}

// Both lists and the path label as the browser has them now; after a
// failure the error box, and the lines stay as they were.
void TMForm::showFolderChange(const std::string& error) {
  if (!error.empty()) {
    sink_.error(error);
    Directorios->setCurrentRow(static_cast<int>(browser_.selectedFolderLine()));
  } else {
    Directorios->showLines(browser_);
    updatePathLabel();
  }
  Unidades->showSelection(browser_);
}

void TMForm::updatePathLabel() {
  const QFontMetrics metrics(Label2->font());
  Label2->setText(qtText(browser_.pathLabel(
      px(kPathLabelWidth), [&metrics](const std::string& text) { return metrics.horizontalAdvance(qtText(text)); })));
  Label2->adjustSize();
}

bool TMForm::FormCreate() {
  const LaunchPlan plan = controller_.FormCreate(settings_.parameters);
  if (!plan.hosted) return true;  // an invalid handle has been shown: stand-alone
  // Hosted, the window keeps the stand-alone window's outer size, frame and
  // caption bar included, all of it now its own area.
  QStyle* style = this->style();
  const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
  const Size outer =
      hostedSize(standAloneLayout(textHeight_), frame, frame, style->pixelMetric(QStyle::PM_TitleBarHeight));
  // A host window destroyed later takes this window with it: the program
  // then ends as a close would end it (an error already shown ends it too).
  const std::string problem = hostUnder(*this, plan.handle, [this] {
    if (!close()) QCoreApplication::quit();
  });
  if (!problem.empty()) {
    sink_.error(problem);
    return false;
  }
  controller_.becameHosted(plan);
  const WindowLayout layout = hostedLayout(textHeight_, plan.direction, outer.width, outer.height, textWidth());
  place(layout);
  focusFirst(layout);
  return true;
}

void TMForm::BExportarClick() {
  if (controller_.BExportarClick(browser_.currentFolder())) close();
}

void TMForm::BImportarClick() {
  if (controller_.BImportarClick(browser_.currentFolder())) close();
}

void TMForm::BComprobarClick() {
  const std::optional<std::string> report = controller_.BComprobarClick(browser_.currentFolder());
  if (!report) return;
  // Hosted inside another program's window, this window is no top-level
  // window; the report then stands on its own, modal.
  const bool owns = ownsItsBoxes(windowHandle() && windowHandle()->parent());
  ReportWindow window(*report, browser_.currentFolder(), textHeight_,
                      [this](const std::string& path, const std::string& bytes) {
                        return controller_.saveReport(path, bytes);
                      },
                      owns ? this : nullptr);
  window.exec();
}

void TMForm::closeEvent(QCloseEvent* event) {
  if (!controller_.FormClose()) {
    event->ignore();  // the window stays; the next close tries again
    return;
  }
  event->accept();
  // The main window's close ends the program; hosted, the window is no
  // top-level window for Qt, so its close alone would not.
  QCoreApplication::quit();
}

// Enter as the shared rule has it (outside a dialog Qt's buttons would take
// only the space bar).
bool TMForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      const auto at = std::find(widgets_.begin(), widgets_.end(), watched);
      const int component = at == widgets_.end() ? -1 : static_cast<int>(at - widgets_.begin());
      const Focused focused = focusedOf(component, Unidades->view()->isVisible());
      switch (enterPresses(focused, Draw3D2->isVisibleTo(this), Draw3D3->isVisibleTo(this))) {
        case EnterPress::ExportButton: BExportar->click(); return true;
        case EnterPress::ImportButton: BImportar->click(); return true;
        case EnterPress::CloseButton: BClose->click(); return true;
        case EnterPress::CheckButton: BComprobar->click(); return true;
        case EnterPress::Nothing: return true;
        case EnterPress::Control: break;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tht::qt
