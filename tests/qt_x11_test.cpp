// The real window program on a real X server (Xvfb): hosted under a
// foreign window that the test creates, and stand-alone. Screenshots are
// kept under build/tests/artifacts for people to look at; they are not
// compared with anything. The report window has tests of its own
// (qt_x11_report_test.cpp).
#include <QGuiApplication>

#include "app/layout.h"
#include "tests/qt_x11_fixture.h"
#include "tests/support/command.h"
#include "tests/support/hosting_cases.h"

namespace tht::test {
namespace {

// Every way the host can start the program (tests/support/hosting_cases.h),
// with the real program: what the screen shows, how it ends, its exit code
// and what "Horavent.ini" then holds. Screenshots: start-<case>.png, and
// start-<case>-box.png of an error box first.
class Start : public HostedProgram, public ::testing::WithParamInterface<HostingCase> {};

TEST_P(Start, SeenEndedAndHandedOver) {
  const HostingCase& c = GetParam();
  const std::string shot = std::string("start-") + c.name;
  Display* display = server.display();
  const Window root = DefaultRootWindow(display);
  if (c.iniBefore) programFolder.write("Horavent.ini", c.iniBefore);
  if (c.iniReadOnly) fs::permissions(programFolder.file("Horavent.ini"), fs::perms::owner_read);
  const Window host = c.seen == Seen::InsideTheHost ? hostWindow() : 0;
  launch(withHost(c.parameters, hex(host)));
  if (c.error) {
    // Captioned with the application title, before any window.
    const Window box = findChild(root, kBoxTitle);
    ASSERT_NE(box, 0u) << "no error box appeared";
    screenshot(box, shot + "-box.png");
    EXPECT_EQ(mappedChild(root, kWindowTitle), 0u) << "the window appeared before the error box was dismissed";
    closeWindow(box);
  }
  Window window = 0;
  XWindowAttributes attributes{};
  switch (c.seen) {
    case Seen::NoWindow:
      break;
    case Seen::InsideTheHost:
      window = findChild(host);
      ASSERT_NE(window, 0u) << "the program did not appear inside the host window";
      ASSERT_TRUE(XGetWindowAttributes(display, window, &attributes));
      EXPECT_EQ(attributes.x, 2);
      EXPECT_EQ(attributes.y, 2);
      // The stand-alone outer size: larger than the scaled client area.
      EXPECT_GT(attributes.width, scaled(app::kClientWidth));
      EXPECT_GT(attributes.height, scaled(app::kClientHeight));
      screenshot(host, shot + ".png", window);
      break;
    case Seen::TopLevelAtTwoTwo: {
      window = findChild(root, kWindowTitle);
      ASSERT_NE(window, 0u) << "no top-level window appeared";
      ASSERT_TRUE(XGetWindowAttributes(display, window, &attributes));
      EXPECT_EQ(attributes.x, 2);
      EXPECT_EQ(attributes.y, 2);
      EXPECT_GT(attributes.width, scaled(app::kClientWidth));
      // No frame: the window asks the window manager for no decorations.
      Atom type = 0;
      int format = 0;
      unsigned long items = 0, after = 0;
      unsigned char* data = nullptr;
      ASSERT_EQ(XGetWindowProperty(display, window, atom("_MOTIF_WM_HINTS"), 0, 5, False, AnyPropertyType, &type,
                                   &format, &items, &after, &data),
                Success);
      ASSERT_EQ(items, 5u) << "no window manager hints";
      const long* hints = reinterpret_cast<const long*>(data);
      EXPECT_TRUE(hints[0] & 2) << "decorations not set";
      EXPECT_EQ(hints[2], 0) << "decorations asked for";
      XFree(data);
      screenshot(window, shot + ".png");
      break;
    }
    case Seen::StandAlone:
      window = findChild(root, kWindowTitle);
      ASSERT_NE(window, 0u) << "no stand-alone window appeared";
      ASSERT_TRUE(XGetWindowAttributes(display, window, &attributes));
      // The client area of the component table, scaled by the window font's text height over 13.
      EXPECT_EQ(attributes.width, scaled(app::kClientWidth));
      EXPECT_EQ(attributes.height, scaled(app::kClientHeight));
      screenshot(window, shot + ".png");
      break;
  }
  if (c.iniReadOnly) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      closeWindow(window);
      const Window box = findChild(root, kBoxTitle);
      ASSERT_NE(box, 0u) << "no error for the ini file";
      closeWindow(box);
      EXPECT_TRUE(waitFor([&] { return mappedChild(root, kBoxTitle) != box; }));
      EXPECT_TRUE(settle(window)) << "the close went on";
      EXPECT_EQ(readBytes(programFolder.file("Horavent.ini")), c.iniBefore);
    }
    fs::permissions(programFolder.file("Horavent.ini"), fs::perms::owner_read | fs::perms::owner_write);
  }
  switch (c.end) {
    case End::Close:
      if (window) closeWindow(window);
      break;
    case End::HostGone:
      XDestroyWindow(display, host);
      XSync(display, False);
      break;
    case End::AltS:
      settle(window);
      focus(window);
      press(XK_s, XK_Alt_L);
      break;
  }
  EXPECT_EQ(waitForExit(), 0) << "the program did not end, or not with 0";
  if (c.iniAfter) {
    EXPECT_EQ(readBytes(programFolder.file("Horavent.ini")), c.iniAfter);
  } else {
    EXPECT_FALSE(fs::exists(programFolder.file("Horavent.ini")));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStart, Start, ::testing::ValuesIn(kHostingCases), hostingCaseName);

// Real key presses on the stand-alone window, which opens with the focus
// on the export button. The TEBA folder is empty: the export shows its six
// missing-file messages and "Proceso finalizado" (seven boxes), the import
// stops at its first file with one error box.
TEST_F(HostedProgram, EnterOnAFocusedButtonPressesThatButton) {
  launch({});
  const Window window = focusedStandAloneWindow();
  ASSERT_NE(window, 0u) << "no stand-alone window appeared";
  press(XK_Return);  // the export button
  EXPECT_EQ(dismissBoxes(7), 7);
  press(XK_Tab);  // the import button
  press(XK_Return);
  EXPECT_EQ(dismissBoxes(1), 1);
  press(XK_KP_Enter);
  EXPECT_EQ(dismissBoxes(1), 1);
  press(XK_Escape);  // does nothing
  EXPECT_EQ(dismissBoxes(0), 0);
  EXPECT_EQ(waitpid(program, nullptr, WNOHANG), 0) << "Escape closed the window";
  press(XK_Tab);  // "&Salir"
  press(XK_Return);
  EXPECT_EQ(waitForExit(), 0);
}

// Enter on the folder list presses the first visible run button: the
// import button when only the import panel is shown.
TEST_F(HostedProgram, EnterOnTheFolderListPressesTheFirstVisibleRunButton) {
  launch({});
  ASSERT_NE(focusedStandAloneWindow(), 0u) << "no stand-alone window appeared";
  for (int i = 0; i < 3; ++i) press(XK_Tab);  // import button, "&Salir", folder list
  press(XK_Return);
  EXPECT_EQ(dismissBoxes(7), 7) << "not the export";
  press(XK_Tab);  // the drive list, closed
  press(XK_Return);
  EXPECT_EQ(dismissBoxes(7), 7) << "not the export";
  closeWindow(focusedStandAloneWindow());
  EXPECT_EQ(waitForExit(), 0);
}

TEST_F(HostedProgram, EnterOnTheFolderListOfTheHostedImportRunsTheImport) {
  launch({"importar", "0"});
  ASSERT_NE(focusedStandAloneWindow(), 0u) << "no window appeared";
  press(XK_Tab);  // "&Salir", then the folder list
  press(XK_Tab);
  press(XK_Return);
  EXPECT_EQ(dismissBoxes(1), 1);
  // The error keeps the window open; Alt+S ("&Salir") then hands over 0.
  press(XK_s, XK_Alt_L);
  EXPECT_EQ(waitForExit(), 0);
  EXPECT_EQ(readBytes(programFolder.file("Horavent.ini")), "[Transformadores]\r\nTransformado=0\r\n");
}

// Without any display to connect to the window system gives up; the
// program still ends with exit code 0 and writes nothing.
TEST(ProgramWithoutDisplay, EndsWithExitCodeZero) {
  TempFolder programFolder;
  const std::string path = programFolder.file("TransHoraventTEBA");
  fs::copy_file(THT_APP_PATH, path);
  fs::permissions(path, fs::perms::owner_all);
  // The shell's exit code is 128 and more when the program ends by a signal.
  const CommandOutcome ended =
      runCommand("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb '" + path + "' importar 1A2B");
  EXPECT_EQ(ended.status, 0) << ended.err;
  EXPECT_FALSE(fs::exists(programFolder.file("Horavent.ini")));
}

}  // namespace
}  // namespace tht::test

// Font metrics need a running application; the offscreen one will do.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
