// The main window on Qt's offscreen platform: its layout, the hosted
// arrangements, the close through the hand-over, the default buttons, the tab
// order, the painted panels and the folder list. The message boxes have a
// file of their own (qt_message_boxes_test.cpp).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/gradient.h"
#include "app/layout.h"
#include "platform/folders.h"
#include "qt/report_window.h"
#include "qt/text.h"
#include "qt/tmform.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/temp_folder.h"

namespace tht::test {
namespace {

using namespace tht::app;
using namespace tht::qt;

// The boxes recorded, and the pointer each one met.
struct RecordingSink : RecordingBoxes {
  void plain(const std::string& text) override {
    RecordingBoxes::plain(text);
    pointers.push_back(pointer());
  }
  void error(const std::string& message) override {
    RecordingBoxes::error(message);
    pointers.push_back(pointer());
  }
  static int pointer() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : -1;
  }
  std::vector<int> pointers;  // -1: no override cursor
};

// A window started in an empty folder of its own, with its ini file there.
class Window : public ::testing::Test {
 protected:
  TempFolder folder;
  TempFolder work;
  RecordingSink sink;
  std::unique_ptr<TMForm> form;
  std::string previousFolder;

  void SetUp() override {
    previousFolder = workingDirectory();
    ASSERT_FALSE(changeWorkingDirectory(folder.path()));
  }
  void TearDown() override {
    form.reset();
    ASSERT_FALSE(changeWorkingDirectory(previousFolder));
  }
  TMForm& start(std::vector<std::string> parameters, std::string iniPath = {},
                FolderSystem* folders = &systemFolders()) {
    if (iniPath.empty()) iniPath = folder.file("Horavent.ini");
    form = std::make_unique<TMForm>(FormSettings{parameters, iniPath, work.path(), folders}, sink);
    created = form->FormCreate();
    return *form;
  }
  int px(int value) const { return static_cast<int>(std::lround(value * form->scale())); }
  int textHeight() const { return static_cast<int>(std::lround(form->scale() * kDesignTextHeight)); }
  // The window's components in the component table's order.
  std::array<QWidget*, kComponentCount> components() const {
    return {form->Draw3D2,  form->Label3,  form->BExportar,   form->Draw3D3,  form->Label4,
            form->BImportar, form->Draw3D1, form->Label1,     form->Label2,   form->BClose,
            form->Directorios, form->Unidades, form->Label5,  form->Label6,   form->BComprobar};
  }
  bool created = false;
};

// Every component where the component table puts it, scaled as the whole
// window, with the table's caption and colours.
TEST_F(Window, StandAloneLayoutCaptionsAndColoursFollowTheComponentTable) {
  TMForm& window = start({});
  EXPECT_TRUE(created);
  EXPECT_EQ(window.windowTitle(), qtText(kWindowCaption));
  EXPECT_EQ(window.size(), QSize(px(kClientWidth), px(kClientHeight)));
  const std::array<QWidget*, kComponentCount> widgets = components();
  const WindowLayout layout = standAloneLayout(textHeight(), window.textWidth());
  for (int i = 0; i < kComponentCount; ++i) {
    const ComponentSpec& entry = componentTable()[i];
    SCOPED_TRACE(entry.name);
    const QWidget* widget = widgets[i];
    const Rect& at = layout.boxes[i];
    EXPECT_EQ(widget->pos(), QPoint(at.left, at.top));
    // A width or height of 0 is the control's own size.
    if (entry.box.width != 0) {
      EXPECT_EQ(widget->width(), at.width);
    }
    if (entry.box.height != 0) {
      EXPECT_EQ(widget->height(), at.height);
    }
    const auto* label = qobject_cast<const QLabel*>(widget);
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (*entry.caption) {
      EXPECT_TRUE(label || button) << "a caption on neither a label nor a button";
      EXPECT_EQ(label ? label->text() : button ? button->text() : QString(), qtText(entry.caption));
    }
    if (entry.kind != ControlKind::Label) continue;
    const auto colour = [](int32_t value) {
      const Rgb rgb = fromColorRef(static_cast<unsigned>(value));
      return QColor(rgb.red, rgb.green, rgb.blue);
    };
    if (entry.textColour >= 0) {
      EXPECT_EQ(widget->palette().color(QPalette::WindowText), colour(entry.textColour));
    }
    if (entry.background >= 0) {
      EXPECT_EQ(widget->palette().color(QPalette::Window), colour(entry.background));
    }
  }
  EXPECT_EQ(window.Label3->font().pixelSize(), px(16));  // scaled as the whole window
  EXPECT_TRUE(window.Label3->font().bold());
  EXPECT_EQ(window.Label2->text().toStdString(), folder.path());
  EXPECT_EQ(window.session().ModoIntegrado, 0);
}

// Hosted, the components stand where the hosted layout puts them in the
// stand-alone outer size, the panels the direction picks shown.
class HostedWindow : public Window, public ::testing::WithParamInterface<const char*> {};

TEST_P(HostedWindow, ComponentsFollowTheHostedLayout) {
  const char* word = GetParam();
  TMForm& window = start({word, "0"});
  EXPECT_TRUE(created);
  EXPECT_EQ(window.session().ModoIntegrado, 2);
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(window.pos(), QPoint(2, 2));
  // The stand-alone outer size, all of it client area now.
  EXPECT_GE(window.width(), px(kClientWidth));
  EXPECT_GT(window.height(), px(kClientHeight));
  const WindowLayout layout =
      hostedLayout(textHeight(), directionOf(word), window.width(), window.height(), window.textWidth());
  EXPECT_EQ(window.Draw3D2->isVisibleTo(&window), layout.exportShown);
  EXPECT_EQ(window.Draw3D3->isVisibleTo(&window), layout.importShown);
  const std::array<QWidget*, kComponentCount> widgets = components();
  for (int i = 0; i < kComponentCount; ++i) {
    SCOPED_TRACE(componentTable()[i].name);
    const Rect& at = layout.boxes[i];
    if (!widgets[i]->isVisibleTo(&window)) continue;
    EXPECT_EQ(widgets[i]->geometry().topLeft(), QPoint(at.left, at.top));
    if (at.width != 0 && at.height != 0) {
      EXPECT_EQ(widgets[i]->size(), QSize(at.width, at.height));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDirection, HostedWindow, ::testing::Values("importar", "EXPORTAR", "listar"));

// Alt+F4 takes the same way as every other close, hosted too.
TEST_F(Window, AltF4ClosesThroughTheHandOver) {
  start({"importar", "0"});
  form->show();
  QApplication::setActiveWindow(form.get());
  QTest::keyClick(form->Directorios, Qt::Key_F4, Qt::AltModifier);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(readBytes(folder.file("Horavent.ini")), "[Transformadores]\r\nTransformado=0\r\n");
}

TEST_F(Window, HostedExportThatGoesThroughClosesAndHandsOverOne) {
  copySampleSchool(folder.path());
  start({"exportar", "0"});
  form->show();
  form->BExportar->click();
  EXPECT_EQ(sink.messages, std::vector<std::string>{"Proceso finalizado"});
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(readBytes(folder.file("Horavent.ini")), "[Transformadores]\r\nTransformado=1\r\n");
  EXPECT_TRUE(std::filesystem::exists(work.file("DIASHORAST.DBF")));
}

TEST_F(Window, EnterPressesTheFirstVisibleRunButtonAndErrorsKeepTheWindow) {
  start({});
  form->show();
  QTest::keyClick(form->Directorios, Qt::Key_Return);
  // The export ran in the empty current folder: its first missing file.
  ASSERT_FALSE(sink.messages.empty());
  EXPECT_EQ(sink.messages.front(), "No existe archivo de asignaturas (TEBA_ASIGNAT.TXT)");
  EXPECT_EQ(std::string(folder.path()), form->browser().currentFolder());  // no folder opened

  sink.messages.clear();
  start({"importar", "0"});
  form->show();
  QTest::keyClick(form->Unidades, Qt::Key_Enter);
  // The import: no subjects file, an error that leaves the window open.
  EXPECT_TRUE(sink.messages.empty());
  ASSERT_EQ(sink.errors.size(), 1u);
  EXPECT_EQ(sink.errors[0].rfind("Cannot open file \"" + folder.file("teba_asignat.txt") + "\".", 0), 0u) << sink.errors[0];
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->session().ResultadoTraspaso, 0);
}

// The hourglass is up while a run works (a step's missing-file notice
// shows under it) and down again on every way out: the end of a run, and
// an error, which is shown after the run has let go of it.
TEST_F(Window, TheHourglassIsUpDuringARunAndDownAfterIt) {
  start({});
  form->show();
  form->BExportar->click();
  ASSERT_EQ(sink.messages.size(), 7u);  // six steps miss their files, then the end
  EXPECT_EQ(sink.messages.back(), "Proceso finalizado");
  std::vector<int> expected(6, Qt::WaitCursor);
  expected.push_back(-1);
  EXPECT_EQ(sink.pointers, expected);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  sink.pointers.clear();
  form->BImportar->click();
  ASSERT_EQ(sink.errors.size(), 1u);
  EXPECT_EQ(sink.pointers, std::vector<int>{-1});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(form->isVisible());
}

TEST_F(Window, TabOrderSkipsHiddenButtons) {
  start({"importar", "0"});
  form->show();
  QApplication::setActiveWindow(form.get());
  form->BImportar->setFocus();
  std::vector<QWidget*> order;
  QWidget* widget = form->BImportar;
  for (int i = 0; i < 5; ++i) {
    order.push_back(widget);
    do widget = widget->nextInFocusChain();
    while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(form.get()));
  }
  EXPECT_EQ(order, (std::vector<QWidget*>{form->BImportar, form->BClose, form->Directorios, form->Unidades,
                                          form->BComprobar}));
  EXPECT_EQ(widget, form->BImportar);  // round again, the hidden export button skipped
}

TEST_F(Window, PanelsArePaintedWithTheGradientAndABevel) {
  start({});
  const QImage image = form->Draw3D1->render();
  const int h = image.height(), w = image.width();
  ASSERT_EQ(h, px(kFolderPanelHeight));
  EXPECT_EQ(image.pixel(0, 0), form->Draw3D1->palette().color(QPalette::Light).rgb());
  EXPECT_EQ(image.pixel(w - 1, h - 1), form->Draw3D1->palette().color(QPalette::Dark).rgb());
  // Inside the one-pixel bevel, each row is the folder panel's gradient row.
  const std::vector<Rgb> rows = gradientRows(h, kFolderPanelGradient);
  for (int y = 1; y < h - 1; ++y)
    EXPECT_EQ(QColor(image.pixel(10, y)), QColor(rows[y].red, rows[y].green, rows[y].blue)) << "row " << y;
}

TEST_F(Window, FolderListShowsThePathAndTheVisibleSubfolders) {
  for (const char* name : {"b", "A", ".oculta", "c"}) std::filesystem::create_directory(folder.file(name));
  start({});
  FolderList& list = *form->Directorios;
  std::vector<std::string> lines;
  for (int i = 0; i < list.count(); ++i) lines.push_back(list.item(i)->text().toStdString());
  std::vector<std::string> expected = {"/"};
  for (const auto& part : std::filesystem::path(folder.path()).relative_path()) expected.push_back(part.string());
  const int pathLines = static_cast<int>(expected.size());
  for (const char* name : {"A", "b", "c"}) expected.push_back(name);
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(list.currentRow(), pathLines - 1);
  const int separators = static_cast<int>(std::count(folder.path().begin(), folder.path().end(), '/'));
  for (int i = 0; i < list.count(); ++i)
    EXPECT_EQ(list.iconIndent(i), i < pathLines ? 2 + 4 * i : 6 + 4 * separators) << lines[i];
  EXPECT_EQ(list.visualItemRect(list.item(0)).height(), px(16));

  // Double-clicking a subfolder enters it; one that has vanished does not.
  emit list.itemDoubleClicked(list.item(pathLines + 1));
  EXPECT_EQ(form->browser().currentFolder(), folder.file("b"));
  EXPECT_EQ(form->Label2->text().toStdString(), folder.file("b"));
  std::filesystem::create_directory(folder.file("b/gone"));
  emit list.itemDoubleClicked(list.item(pathLines));  // "b" itself: the list anew
  std::filesystem::remove(folder.file("b/gone"));
  emit list.itemDoubleClicked(list.item(list.count() - 1));
  EXPECT_EQ(sink.errors, std::vector<std::string>{"Error de E/S 2"});
  EXPECT_EQ(form->browser().currentFolder(), folder.file("b"));
  EXPECT_EQ(list.currentRow(), pathLines) << "the current folder's line stays selected";
}

// The drives of this system, with a volume label of its own.
struct LabelledRoot : SystemFolders {
  std::vector<DriveInfo> drives() override { return {{"/", DriveKind::Fixed, "Matem\xC3\xA1ticas", ""}}; }
};

// Names are UTF-8 on Linux and the window's texts code page 1252: "año",
// "Matemáticas" and the import's error show with their letters; "Łódź",
// which code page 1252 cannot hold, with '?' for what it lacks.
TEST_F(Window, NamesWithSpanishLettersShowAsTheyAre) {
  const std::string year = folder.file("a\xC3\xB1o");
  std::filesystem::create_directory(year);
  std::filesystem::create_directory(year + "/\xC5\x81\xC3\xB3" "d\xC5\xBA");
  ASSERT_FALSE(changeWorkingDirectory(year));
  LabelledRoot folders;
  start({"importar", "0"}, {}, &folders);
  FolderList& list = *form->Directorios;
  ASSERT_EQ(list.currentRow(), list.count() - 2);
  EXPECT_EQ(list.item(list.count() - 2)->text(), QString::fromUtf8("a\u00F1o"));
  EXPECT_EQ(list.item(list.count() - 1)->text(), QString::fromUtf8("?\u00F3d?"));
  EXPECT_EQ(form->Label2->text(), QString::fromStdString(year));
  EXPECT_EQ(form->Unidades->itemText(0), QString::fromUtf8("/ [matem\u00E1ticas]"));
  form->BImportar->click();
  const std::string shownYear = folder.path() + "/a\xF1o";
  EXPECT_EQ(sink.errors, std::vector<std::string>{"Cannot open file \"" + shownYear +
                                                  "/teba_asignat.txt\". No such file or directory"});
}

// Every text seen whole and clear of every other, stand-alone and in both
// hosted arrangements, and in the report window, in the font this system
// gives the window: Liberation Sans, or DejaVu Sans where the suite runs
// again without it (qt_layout_check_dejavu). "Ruta Actual:" keeps the
// original's gap before the path.
class WindowText : public Window {};

TEST_F(WindowText, EveryTextIsSeenWholeInEachArrangement) {
  const char* family = std::getenv("THT_WINDOW_FONT");
  const std::vector<std::vector<std::string>> arrangements = {{}, {"exportar", "0"}, {"importar", "0"}};
  for (const std::vector<std::string>& parameters : arrangements) {
    SCOPED_TRACE(parameters.empty() ? "stand-alone" : parameters[0]);
    TMForm& window = start(parameters);
    EXPECT_EQ(QFontInfo(window.font()).family().toStdString(), family ? family : "Liberation Sans");
    EXPECT_EQ(layoutProblems(window.shownTexts()), std::vector<std::string>{});
    const int colonEnd = window.Label6->x() + window.Label6->fontMetrics().horizontalAdvance(window.Label6->text());
    EXPECT_GE(window.Label2->x() - colonEnd, px(kContinuedLabelGap));
    EXPECT_EQ(window.shownTexts().size(), parameters.empty() ? 11u : 9u) << "every text is looked at";
  }
  ReportWindow report("A\n", folder.path(), form->scale() * kDesignTextHeight, nullptr, nullptr);
  EXPECT_EQ(layoutProblems(report.shownTexts()), std::vector<std::string>{});
  EXPECT_EQ(report.shownTexts().size(), 2u);
}

}  // namespace
}  // namespace tht::test

// The application lives for the whole run and ends before the program's
// own exit handlers, which Qt's globals need.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests at build time happens without CTest's environment.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
