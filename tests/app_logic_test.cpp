// The window's decisions that both front ends share: parameters and mode,
// the host handle, the application title, the layout, the keyboard, the
// shortened path, the gradient's rows and the window kept over its host.
// The folder browser and the buttons' runs have files of their own
// (app_folder_browser_test.cpp, app_controller_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/gradient.h"
#include "app/keys.h"
#include "app/layout.h"
#include "app/layout_check.h"
#include "app/over_host.h"
#include "app/path_label.h"
#include "platform/error.h"
#include "tests/support/error_of.h"

namespace tht::test {
namespace {

using namespace tht::app;

std::vector<std::string> counted(std::vector<const char*> args) {
  args.insert(args.begin(), "TransHoraventTEBA");
  return countedParameters(static_cast<int>(args.size()), const_cast<char**>(args.data()));
}

TEST(CommandLine, CountingStopsAtTheFirstEmptyParameter) {
  EXPECT_EQ(counted({}).size(), 0u);
  EXPECT_EQ(counted({"exportar"}).size(), 1u);
  EXPECT_EQ(counted({"exportar", "1A2B"}), (std::vector<std::string>{"exportar", "1A2B"}));
  EXPECT_EQ(counted({"exportar", "1A2B", "x"}).size(), 3u);
  EXPECT_EQ(counted({"exportar", "", "1A2B"}).size(), 1u);
  EXPECT_EQ(counted({"", "exportar", "1A2B"}).size(), 0u);
}

TEST(CommandLine, DirectionWordsIgnoreCaseOfAToZOnly) {
  EXPECT_EQ(directionOf("EXPORTAR"), Direction::Export);
  EXPECT_EQ(directionOf("Importar"), Direction::Import);
  EXPECT_EQ(directionOf("listar"), Direction::Both);
  EXPECT_EQ(directionOf("importar "), Direction::Both);
  EXPECT_EQ(directionOf(""), Direction::Both);
}

TEST(CommandLine, HandlesAreHexadecimalUpToEightSignificantDigits) {
  EXPECT_EQ(parseWindowHandle("1A2B"), 0x1A2Bu);
  EXPECT_EQ(parseWindowHandle("0001a2b3c"), 0x1A2B3Cu);
  EXPECT_EQ(parseWindowHandle("FFFFFFFF"), 0xFFFFFFFFu);
  EXPECT_EQ(parseWindowHandle("0"), 0u);
  for (const char* bad : {"x", "1FFFFFFFF", "", "-1", "+1", "0x1A", "$1A", "1A ", "1A2G"}) {
    EXPECT_EQ(errorOf([&] { parseWindowHandle(bad); }), "'$" + std::string(bad) + "' no es un valor entero v\xE1lido");
  }
}

TEST(CommandLine, ApplicationTitleFromTheProgramFile) {
  EXPECT_EQ(applicationTitle("/opt/tht/TransHoraventTEBA"), "Transhoraventteba");
  EXPECT_EQ(applicationTitle("/x/TransHoraventTEBA.v2.exe"), "Transhoraventteba");
  EXPECT_EQ(applicationTitle("tHT"), "tht");
}

TEST(PathLabel, LeadingFoldersGiveWayUntilTheTextFits) {
  // Each character is 6 pixels wide, so `shown` gives the room as a count of characters: a fitting
  // of 19 means 114 pixels for 19 characters.
  const auto characters = [](const std::string& text) { return static_cast<int>(text.size()) * 6; };
  const auto shown = [&](const std::string& path, int fitting, char separator = '/') {
    return shortenPath(path, 6 * fitting, characters, separator);
  };
  // The full path is 19 characters: "C:\" is 3, "AAAA\", "BBBB\" and "CCCC\" are 5 each, and "D"
  // is 1, so it shows whole at 19.
  const std::string windows = "C:\\AAAA\\BBBB\\CCCC\\D";
  EXPECT_EQ(shown(windows, 19, '\\'), windows);
  // At 18 the first folder gives way to "...": 3 + 4 + 5 + 5 + 1 = 18 characters, which just fits.
  EXPECT_EQ(shown(windows, 18, '\\'), "C:\\...\\BBBB\\CCCC\\D");
  // At 13, "BBBB" goes as well, and the single "..." stands for both removed folders: 3 + 4 + 5 +
  // 1 = 13.
  EXPECT_EQ(shown(windows, 13, '\\'), "C:\\...\\CCCC\\D");
  // At 12 the last folder before the name goes too, which leaves 8 characters; the drive is still
  // kept.
  EXPECT_EQ(shown(windows, 12, '\\'), "C:\\...\\D");
  // Once no folder is left to remove, the drive goes next, leaving "...\D" at exactly 5.
  EXPECT_EQ(shown(windows, 5, '\\'), "...\\D");
  // Below that only the last name is left, and even the "..." is dropped.
  EXPECT_EQ(shown(windows, 4, '\\'), "D");
  // A root has nothing to cut but its drive (and must not loop for ever).
  EXPECT_EQ(shown("C:\\", 1, '\\'), "\\");
  // Nothing comes before the last name here, so the text stays whole even though its 2 characters
  // exceed the 1 that fits.
  EXPECT_EQ(shown("/x", 1), "/x");
  // Paths with "/" have no drive; the same steps apply to the folders.
  const std::string linux = "/home/ana/centro/datos";
  // "/home/ana/centro/datos" is 1 + 5 + 4 + 7 + 5 = 22 characters; the leading "/" plays the part
  // of the drive.
  EXPECT_EQ(shown(linux, 22), linux);
  // Removing "home" gives 1 + 4 + 4 + 7 + 5 = 21.
  EXPECT_EQ(shown(linux, 21), "/.../ana/centro/datos");
  EXPECT_EQ(shown(linux, 17), "/.../centro/datos");
  EXPECT_EQ(shown(linux, 10), "/.../datos");
  // At 9 the root separator is dropped the way the drive was, so ".../datos" is exactly 9.
  EXPECT_EQ(shown(linux, 9), ".../datos");
  EXPECT_EQ(shown(linux, 5), "datos");
  EXPECT_EQ(shown("/", 0), "/");
}

// The rows of one half computed straight from the formula, top row first.
std::vector<Rgb> half(int h, Rgb bottom, Rgb top) {
  // Uses at most 256 bands; taller halves spread each band's colour over several rows.
  const int n = std::min(h, 256);
  std::vector<Rgb> rows(h);
  for (int i = 0; i < n; ++i) {
    // Rounds halves away from zero in both directions: 2.5 becomes 3 and -2.5 becomes -3.
    const auto round = [](double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); };
    // Band 0 gets the bottom colour and band n-1 the top colour, with each component stepped
    // linearly between them.
    const auto component = [&](int c0, int c1) { return c0 + round(static_cast<double>(i) * (c1 - c0) / (n - 1)); };
    const Rgb colour{component(bottom.red, top.red), component(bottom.green, top.green), component(bottom.blue, top.blue)};
    // Band i covers the rows from round(i*h/n) up to one before round((i+1)*h/n). For h = 600, n
    // is 256: band 0 covers rows 0..1 (600/256 is 2.34, which rounds to 2), and band 1 covers rows
    // 2..4 (4.69 rounds to 5).
    const int from = round(static_cast<double>(i) * h / n), to = round(static_cast<double>(i + 1) * h / n) - 1;
    // Rows are counted from the bottom, so writing into h-1-r puts band 0 at the end of the vector
    // and the top row first.
    for (int r = from; r <= to; ++r) rows[h - 1 - r] = colour;
  }
  return rows;
}

TEST(Gradient, RowsFollowTheBandFormulaInBothHalves) {
  // A COLORREF holds red in its low byte: 16698818 is 0xFECDC2, which gives red 0xC2, green 0xCD
  // and blue 0xFE.
  const Rgb start = fromColorRef(16698818), middle = fromColorRef(16708303), end = fromColorRef(15128780);
  EXPECT_EQ(start, (Rgb{0xC2, 0xCD, 0xFE}));
  EXPECT_EQ(end, (Rgb{0xCC, 0xD8, 0xE6}));
  // 205 and 7 split into unequal halves; 600 gives halves of 300, which is more rows than 256
  // bands.
  for (int height : {205, 106, 7, 4, 600}) {
    SCOPED_TRACE(height);
    const std::vector<Rgb> rows = gradientRows(height, start, middle, end);
    // The upper half gets height/2 rows and runs from middle to end. The lower half gets the rest
    // (103 of 205) and runs from start to middle.
    std::vector<Rgb> expected = half(height / 2, middle, end);
    const std::vector<Rgb> lower = half(height - height / 2, start, middle);
    expected.insert(expected.end(), lower.begin(), lower.end());
    EXPECT_EQ(rows, expected);
    // With the top row first, the first row is the end colour and the last row is the start
    // colour.
    EXPECT_EQ(rows.front(), end);
    EXPECT_EQ(rows.back(), start);
  }
  // mulDiv rounds halves away from zero: 1*5/2 is 2.5, giving 3, and -2.5 gives -3. Likewise
  // 10*204/205 is 9.95, which gives 10.
  EXPECT_EQ(mulDiv(1, 5, 2), 3);
  EXPECT_EQ(mulDiv(-1, 5, 2), -3);
  EXPECT_EQ(mulDiv(1, 1, 2), 1);
  EXPECT_EQ(mulDiv(-1, 1, 2), -1);
  EXPECT_EQ(mulDiv(10, 204, 205), 10);
}

TEST(CommandLine, SplitByTheProgramsOwnRules) {
  using List = std::vector<std::string>;
  // The quoted first word, blanks and all, is the program and is dropped like argv[0].
  EXPECT_EQ(splitCommandLine("\"C:\\Archivos de programa\\TransHoraventTEBA.exe\" exportar 1A2B"),
            (List{"exportar", "1A2B"}));
  EXPECT_EQ(splitCommandLine("tht \"exportar\" 1A2B"), (List{"exportar", "1A2B"}));
  // Tab, CR, LF and the control bytes 0x01 and 0x1F all separate parameters, so "exportar" and
  // "1A2B" come out apart even with only 0x1F between them.
  EXPECT_EQ(splitCommandLine("tht \t\x01 exportar\x1F" "1A2B \r\n"), (List{"exportar", "1A2B"}));
  // Quotes open a stretch anywhere in a parameter; an open one runs to the end.
  EXPECT_EQ(splitCommandLine("tht ex\"por tar\"x \"sin cerrar"), (List{"expor tarx", "sin cerrar"}));
  // Empty pairs at a parameter's start are skipped, blanks after them too.
  EXPECT_EQ(splitCommandLine("tht \"\" exportar \"\"\"\" 1A2B"), (List{"exportar", "1A2B"}));
  // After `a`, the leading `""` is skipped, and the third quote opens a stretch that never closes;
  // it keeps its leading blank, " b".
  EXPECT_EQ(splitCommandLine("tht a \"\"\" b"), (List{"a", " b"}));
  // A quote pair inside a parameter adds nothing and does not split it.
  EXPECT_EQ(splitCommandLine("tht a\"\"b"), (List{"ab"}));
  // Bytes above 32 separate nothing; counting stops at the first empty parameter.
  EXPECT_EQ(splitCommandLine("tht \xA0\x7F z"), (List{"\xA0\x7F", "z"}));
  EXPECT_EQ(splitCommandLine("tht a \"\""), (List{"a"}));
  // A line holding only the program name leaves no parameters.
  EXPECT_EQ(splitCommandLine("tht"), List{});
  EXPECT_EQ(splitCommandLine(""), List{});
}

TEST(CommandLine, LaunchPlanFromTheCountedParameters) {
  // With no parameters the window stands alone.
  const LaunchPlan none = launchPlan({});
  EXPECT_FALSE(none.hosted);
  EXPECT_EQ(none.parameterCount, 0);
  EXPECT_FALSE(launchPlan({"exportar"}).hosted);
  // A hosted run needs exactly two parameters; with three, the window stands alone.
  EXPECT_FALSE(launchPlan({"exportar", "1A2B", "x"}).hosted);
  EXPECT_TRUE(launchPlan({"exportar", "1A2B", "x"}).handleError.empty()) << "three parameters are not looked at";
  const LaunchPlan exported = launchPlan({"EXPORTAR", "1A2B"});
  EXPECT_TRUE(exported.hosted);
  EXPECT_EQ(exported.direction, Direction::Export);
  EXPECT_EQ(exported.handle, 0x1A2Bu);
  EXPECT_EQ(exported.parameterCount, 2);
  const LaunchPlan both = launchPlan({"listar", "0"});
  EXPECT_TRUE(both.hosted);
  EXPECT_EQ(both.direction, Direction::Both);
  EXPECT_EQ(both.handle, 0u);
  // An unreadable handle is kept in `handleError` rather than thrown; the plan then stands alone
  // and its direction falls back to Both.
  const LaunchPlan bad = launchPlan({"importar", "1FFFFFFFF"});
  EXPECT_FALSE(bad.hosted);
  EXPECT_EQ(bad.direction, Direction::Both);
  EXPECT_EQ(bad.handleError, "'$1FFFFFFFF' no es un valor entero v\xE1lido");
  EXPECT_EQ(applicationTitle("C:\\Horavent\\TransHoraventTEBA.EXE"), "Transhoraventteba");
  // The message ends with the display's kind in parentheses.
  EXPECT_EQ(notX11Message("wayland"),
            "No se puede mostrar el programa dentro de la ventana de Horavent: la pantalla no es X11 (wayland)");
}

TEST(Layout, StandAloneTableScaledByTheTextHeight) {
  // At a text height of 13 the table's boxes come out as stored: 599 x 311.
  const WindowLayout at13 = standAloneLayout(13);
  EXPECT_EQ(at13.width, 599);
  EXPECT_EQ(at13.height, 311);
  EXPECT_TRUE(at13.exportShown && at13.importShown);
  EXPECT_EQ(at13.boxes[kDraw3D3], (Rect{289, 0, 310, 106}));
  EXPECT_EQ(at13.boxes[kDraw3D1], (Rect{0, 106, 599, 205}));
  EXPECT_EQ(at13.boxes[kDirectorios], (Rect{8, 34, 287, 144}));
  EXPECT_EQ(at13.boxes[kUnidades], (Rect{8, 180, 137, 0}));
  EXPECT_EQ(at13.boxes[kLabel1], (Rect{368, 184, 0, 0}));
  EXPECT_EQ(at13.boxes[kBComprobar], (Rect{400, 112, 89, 25})) << "above \"&Salir\", 7 clear of it";
  // 16/13: 88 -> 108.3, 72 -> 88.6, 89 -> 109.5 (halves away from zero), 25 -> 30.8.
  const WindowLayout at16 = standAloneLayout(16);
  EXPECT_EQ(at16.boxes[kBExportar], (Rect{108, 89, 110, 31}));
  // 599 * 16 / 13 is 737.2, giving 737; 311 * 16 / 13 is 382.8, giving 383.
  EXPECT_EQ(at16.width, 737);
  EXPECT_EQ(at16.height, 383);
  const auto& table = componentTable();
  EXPECT_STREQ(table[kLabel3].caption, "Transformar datos desde TEBA hacia Horavent ");
  EXPECT_STREQ(table[kLabel4].caption, "Transformar datos desde Horavent hacia TEBA");
  EXPECT_STREQ(table[kBClose].caption, "&Salir");
  EXPECT_STREQ(table[kBComprobar].caption, "&Comprobar");
  EXPECT_EQ(table[kBComprobar].parent, kDraw3D1);
  EXPECT_EQ(table[kBComprobar].kind, ControlKind::Button);
  EXPECT_STREQ(table[kBImportar].caption, "Aceptar");
  EXPECT_STREQ(table[kLabel1].caption, "TransHoraventTEBA V-1.4");
  EXPECT_EQ(table[kLabel2].textColour, 0x0000FF);  // red, as Windows stores it
  EXPECT_EQ(table[kLabel6].textColour, 0xFF0000);  // blue
  EXPECT_EQ(table[kLabel6].background, 15128780);
  EXPECT_EQ(table[kBImportar].parent, kDraw3D3);
  // Each button's glyph, and which are default buttons: the run buttons.
  const std::vector<std::pair<Component, Glyph>> glyphs = {
      {kBExportar, Glyph::Tick}, {kBImportar, Glyph::Tick}, {kBClose, Glyph::Exit}, {kBComprobar, Glyph::Magnifier}};
  // Only the two run buttons are default buttons; "&Salir" and "&Comprobar" are not.
  for (const auto& [button, glyph] : glyphs) {
    EXPECT_EQ(table[button].glyph, glyph) << table[button].name;
    EXPECT_EQ(table[button].defaultButton, button == kBExportar || button == kBImportar) << table[button].name;
  }
  EXPECT_EQ(table[kLabel6].glyph, Glyph::None);
}

// The fonts by kind, their sizes on a screen of 96 and 120 dots per inch,
// and the heading's scaled with the window font.
TEST(Layout, FontsBoxesAndTheHostedSize) {
  struct Case {
    FontKind kind;
    const char* family;
    bool bold;
    int at96, at120, atTwelvePixels;
  };
  // The Heading font keeps 16 pixels at 120 dots per inch but follows the text height, dropping to
  // 15 at 12; the other kinds grow with the dots per inch.
  const Case cases[] = {{FontKind::Window, "MS Sans Serif", false, 11, 13, 11},
                        {FontKind::Bold, "MS Sans Serif", true, 11, 13, 11},
                        {FontKind::Heading, "Arial", true, 16, 16, 15},
                        {FontKind::Fixed, "Courier New", false, 12, 15, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    EXPECT_STREQ(fontSpec(c.kind).families[0], c.family);
    EXPECT_EQ(fontSpec(c.kind).bold, c.bold);
    EXPECT_EQ(fontPixels(c.kind, 96, 13), c.at96);
    EXPECT_EQ(fontPixels(c.kind, 120, 13), c.at120);
    EXPECT_EQ(fontPixels(c.kind, 96, 12), c.atTwelvePixels);
  }
  // Each kind lists several families in order; these entries are the Window font's later choices.
  EXPECT_STREQ(fontSpec(FontKind::Window).families[2], "Liberation Sans");
  EXPECT_STREQ(fontSpec(FontKind::Window).families[4], "DejaVu Sans");
  EXPECT_EQ(panelColours(kDraw3D1).start, (Rgb{0xC2, 0xCD, 0xFE}));
  // Draw3D2 and Draw3D3 share a start colour that differs from Draw3D1's.
  EXPECT_EQ(panelColours(kDraw3D2).start, (Rgb{0xF9, 0xD3, 0x7D}));
  EXPECT_EQ(panelColours(kDraw3D3).start, (Rgb{0xF9, 0xD3, 0x7D}));
  // 599 x 311 plus a dialog frame of 3 and a caption bar of 19.
  EXPECT_EQ(hostedSize(standAloneLayout(13), 3, 3, 19), (Size{605, 336}));
  // The frame is added on both sides and the caption bar once. At 12, 599 scales to 553 and 311 to
  // 287, so the size is 553 + 2*4 = 561 by 287 + 2*2 + 18 = 309.
  EXPECT_EQ(hostedSize(standAloneLayout(12), 4, 2, 18), (Size{561, 309}));
  EXPECT_EQ(kHostOffset, 2);
  // Centring truncates the odd half pixel: (1024 - 101) / 2 is 461.5, placed at 461.
  EXPECT_EQ(centredOnScreen({0, 0, 1280, 1024}, 300, 101), (Rect{490, 461, 300, 101}));
  // The screen's own origin is added: 1280 + (800 - 301) / 2 gives 1529. A window as tall as the
  // screen keeps top 10.
  EXPECT_EQ(centredOnScreen({1280, 10, 800, 600}, 301, 600), (Rect{1529, 10, 301, 600}));
  EXPECT_TRUE(ownsItsBoxes(false));
  EXPECT_FALSE(ownsItsBoxes(true)) << "a child of the host's window must not hold the host up";
}

// The path label starts the original's gap after the text of "Ruta Actual:"
// as the window's font measures it, and stays where the scaled place
// already leaves that gap.
TEST(Layout, ThePathKeepsTheOriginalsGapAfterRutaActual) {
  struct Case {
    int textHeight, rutaActualWidth, pathLeft;
  };
  // At height 13, widths 57 and 58 give places 70 and 71, one pixel apart. Width 50 still gives
  // 70, because the scaled place already leaves the gap there.
  const Case cases[] = {{13, 57, 70}, {13, 50, 70}, {13, 58, 71}, {12, 53, 65}, {12, 59, 71}, {16, 80, 96}};
  for (const Case& c : cases) {
    // Besides giving a width, the measuring function checks it is asked only about "Ruta Actual:"
    // in the window's font.
    const TextWidth width = [&c](FontKind font, const std::string& text) {
      EXPECT_EQ(font, FontKind::Window);
      EXPECT_EQ(text, "Ruta Actual:");
      return c.rutaActualWidth;
    };
    SCOPED_TRACE(std::to_string(c.textHeight) + " " + std::to_string(c.rutaActualWidth));
    EXPECT_EQ(standAloneLayout(c.textHeight, width).boxes[kLabel2], (Rect{c.pathLeft, scaled(20, c.textHeight), 0, 0}));
    // The hosted layout places the path label the same way.
    EXPECT_EQ(hostedLayout(c.textHeight, Direction::Import, 800, 400, width).boxes[kLabel2].left, c.pathLeft);
  }
  EXPECT_EQ(standAloneLayout(12).boxes[kLabel2].left, 65) << "unmeasured, the scaled place";
}

// A problem names the two texts, or the text and what cuts it, with their
// boxes; texts that only touch, and a text that fills its holder, are fine.
TEST(LayoutCheck, OverlapsAndCutsNamedWithTheirBoxes) {
  // Every text in these checks sits in both holders, the whole window and the panel.
  const NamedBox window{"the window", {0, 0, 100, 50}}, panel{"Draw3D1", {0, 20, 100, 30}};
  const auto texts = [&](std::vector<NamedBox> boxes) {
    std::vector<ShownText> shown;
    for (NamedBox& box : boxes) shown.push_back({std::move(box), {window, panel}});
    return shown;
  };
  const NamedBox rutaActual{"Label6", {8, 25, 59, 12}};
  // Label6 ends at 8 + 59 = 67, which is past Label2's start at 65, so the two overlap.
  EXPECT_EQ(layoutProblems(texts({rutaActual, {"Label2", {65, 25, 30, 12}}})),
            std::vector<std::string>{"Label6 [8,25 59x12] overlaps Label2 [65,25 30x12]"});
  // Here Label2 starts at 67, where Label6 ends, so they only touch. It also ends at 67 + 33 =
  // 100, flush with the window's edge.
  EXPECT_EQ(layoutProblems(texts({rutaActual, {"Label2", {67, 25, 33, 12}}})), std::vector<std::string>{});
  // Label5 ends at 52, below both the window's bottom (50) and the panel's (20 + 30 = 50), so it
  // is reported once per holder, in the holders' order.
  EXPECT_EQ(layoutProblems(texts({{"Label5", {8, 40, 20, 12}}})),
            (std::vector<std::string>{"Label5 [8,40 20x12] is cut by the window [0,0 100x50]",
                                      "Label5 [8,40 20x12] is cut by Draw3D1 [0,20 100x30]"}));
  // A text exactly the size of its holder is not cut.
  EXPECT_EQ(layoutProblems(texts({{"BClose", {0, 20, 100, 30}}})), std::vector<std::string>{});
}

TEST(Layout, HostedFolderPanelAtTheBottomAndTheChosenPanelFillingTheBand) {
  // 599 x 311 plus a dialog frame of 3 and a caption bar of 19.
  const WindowLayout imported = hostedLayout(13, Direction::Import, 605, 336);
  EXPECT_EQ(imported.width, 605);
  EXPECT_EQ(imported.height, 336);
  EXPECT_FALSE(imported.exportShown);
  EXPECT_TRUE(imported.importShown);
  EXPECT_EQ(imported.boxes[kDraw3D1], (Rect{0, 131, 605, 205}));
  EXPECT_EQ(imported.boxes[kDraw3D3], (Rect{0, 0, 605, 131}));
  // Within the panel that fills the band, controls keep their stand-alone places.
  EXPECT_EQ(imported.boxes[kLabel4], (Rect{8, 24, 305, 57})) << "nothing is re-centred";
  EXPECT_EQ(imported.boxes[kBImportar], (Rect{96, 64, 89, 25}));
  const WindowLayout exported = hostedLayout(13, Direction::Export, 605, 336);
  EXPECT_TRUE(exported.exportShown);
  EXPECT_FALSE(exported.importShown);
  EXPECT_EQ(exported.boxes[kDraw3D2], (Rect{0, 0, 605, 131}));
  const WindowLayout both = hostedLayout(13, Direction::Both, 605, 336);
  // Showing both directions, Draw3D2 keeps its width of 289 and Draw3D3 takes the rest: 605 - 289
  // = 316.
  EXPECT_EQ(both.boxes[kDraw3D2], (Rect{0, 0, 289, 131}));
  EXPECT_EQ(both.boxes[kDraw3D3], (Rect{289, 0, 316, 131}));
  // At 16 the folder panel is 205 * 16 / 13 = 252.3, giving 252, and the band is 410 - 252 = 158.
  const WindowLayout scaledUp = hostedLayout(16, Direction::Import, 745, 410);
  EXPECT_EQ(scaledUp.boxes[kDraw3D1], (Rect{0, 158, 745, 252}));
  EXPECT_EQ(scaledUp.boxes[kDraw3D3], (Rect{0, 0, 745, 158}));
}

TEST(OverHost, KeptAtTwoTwoOfTheClientAreaAndShownOnlyWithTheHost) {
  // The host's client area is at 100,50, so every case expects the window at 102,52, the host's
  // place plus kHostOffset.
  const HostWindowState at100{true, true, false, false, 100, 50};
  HostWindowState gone = at100, hidden = at100, minimised = at100, active = at100;
  gone.exists = false;
  hidden.visible = false;
  minimised.minimised = true;
  active.active = true;
  const OverHostWindow never{false, false, 0, 0, false}, placed{true, true, 102, 52, false},
      placedActive{true, true, 102, 52, true}, elsewhere{true, true, 2, 2, false},
      hiddenBefore{false, true, 102, 52, false}, takenBack{true, true, 102, 52, true, 3},
      retriesSpent{true, true, 102, 52, true, 0};
  struct Case {
    const char* what;
    HostWindowState host;
    OverHostWindow window;
    OverHostAction expected;
  };
  // A host that is gone ends the window whatever else is true; a minimised or hidden host hides
  // it; a window already hidden stays hidden.
  const Case cases[] = {
      {"first show, activated", at100, never, {OverHostStep::Show, 102, 52, true}},
      {"in place", at100, placed, {OverHostStep::Nothing, 102, 52}},
      {"in place, the host still active", active, placedActive, {OverHostStep::Nothing, 102, 52}},
      {"the host came to the front", active, placed, {OverHostStep::Nothing, 102, 52, true, true}},
      {"an activation the host took back", active, takenBack, {OverHostStep::Nothing, 102, 52, true, true}},
      {"its retries spent", active, retriesSpent, {OverHostStep::Nothing, 102, 52}},
      {"the host moved", at100, elsewhere, {OverHostStep::Move, 102, 52, false, true}},
      {"the host dragged by its caption", active, elsewhere, {OverHostStep::Move, 102, 52, true, true}},
      {"the host minimised", minimised, placed, {OverHostStep::Hide}},
      {"the host hidden", hidden, placed, {OverHostStep::Hide}},
      {"already hidden", minimised, hiddenBefore, {OverHostStep::Nothing}},
      {"hidden host at the start", hidden, never, {OverHostStep::Nothing}},
      {"the host back, not active", at100, hiddenBefore, {OverHostStep::Show, 102, 52, false}},
      {"the host back and active", active, hiddenBefore, {OverHostStep::Show, 102, 52, true}},
      {"the host gone", gone, placed, {OverHostStep::End}},
      {"the host gone while minimised", HostWindowState{false, false, true, false, 0, 0}, hiddenBefore,
       {OverHostStep::End}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case is a single decision from one view of the host and the window, with no earlier
    // steps recorded.
    const OverHostAction action = followHost(c.host, c.window);
    EXPECT_EQ(action.step, c.expected.step);
    EXPECT_EQ(action.left, c.expected.left);
    EXPECT_EQ(action.top, c.expected.top);
    EXPECT_EQ(action.activate, c.expected.activate);
    EXPECT_EQ(action.raise, c.expected.raise);
  }
}

// The host restored: the window shows, activated; the host's own activation
// comes after and takes the keys back, so the activation is asked again
// while retries last, and not after one that held.
TEST(OverHost, AnActivationTakenBackIsRetriedForASecond) {
  // The window starts hidden at its place while the host is visible and active.
  HostWindowState host{true, true, false, true, 100, 50};
  OverHostWindow window{false, true, 102, 52, false};
  int activations = 0;
  // Each tick follows the host and then records what was done, so the retry count falls as
  // activations are asked again.
  for (int tick = 0; tick < 2 * kActivationRetries; ++tick) {
    const OverHostAction action = followHost(host, window);
    activations += action.activate;
    recordStep(window, host, action);
  }
  EXPECT_TRUE(window.shown);
  // The first show counts as one activation, and each retry as one more; once the retries reach 0,
  // no more are asked even though the host stays active.
  EXPECT_EQ(activations, kActivationRetries + 1);
  EXPECT_EQ(window.activationRetries, 0);

  // A shown window facing an active host asks for one activation on the first tick.
  window = {true, true, 102, 52, false};
  const OverHostAction first = followHost(host, window);
  ASSERT_TRUE(first.activate);
  recordStep(window, host, first);
  host.active = false;  // it held
  recordStep(window, host, followHost(host, window));
  host.active = true;  // the user clicks the host later: one activation, as before
  const OverHostAction later = followHost(host, window);
  EXPECT_TRUE(later.activate);
  // An activation that held leaves no retries to spend; the later click is answered by the one
  // plain activation.
  EXPECT_EQ(window.activationRetries, 0);
}

TEST(Keyboard, EnterAndTheTabOrder) {
  // A focused button, or an open drive list, decides Enter whether or not the export button is
  // shown.
  for (bool exportShown : {true, false}) {
    EXPECT_EQ(enterPresses(Focused::ExportButton, exportShown, true), EnterPress::ExportButton);
    EXPECT_EQ(enterPresses(Focused::ImportButton, exportShown, true), EnterPress::ImportButton);
    EXPECT_EQ(enterPresses(Focused::CloseButton, exportShown, true), EnterPress::CloseButton);
    EXPECT_EQ(enterPresses(Focused::CheckButton, exportShown, true), EnterPress::CheckButton);
    EXPECT_EQ(enterPresses(Focused::OpenDriveList, exportShown, true), EnterPress::Control);
  }
  // From the folder or drive list, Enter goes to the export button if it is shown, or else to the
  // import button; with neither shown it presses nothing.
  EXPECT_EQ(enterPresses(Focused::FolderList, true, true), EnterPress::ExportButton);
  EXPECT_EQ(enterPresses(Focused::DriveList, true, false), EnterPress::ExportButton);
  EXPECT_EQ(enterPresses(Focused::FolderList, false, true), EnterPress::ImportButton);
  EXPECT_EQ(enterPresses(Focused::DriveList, false, true), EnterPress::ImportButton);
  EXPECT_EQ(enterPresses(Focused::FolderList, false, false), EnterPress::Nothing);
  using Order = std::vector<Component>;
  // Tab order skips a run button that is hidden.
  EXPECT_EQ(tabOrder(true, true), (Order{kBExportar, kBImportar, kBClose, kDirectorios, kUnidades, kBComprobar}));
  EXPECT_EQ(tabOrder(false, true), (Order{kBImportar, kBClose, kDirectorios, kUnidades, kBComprobar}));
  EXPECT_EQ(tabOrder(true, false), (Order{kBExportar, kBClose, kDirectorios, kUnidades, kBComprobar}));

  struct Step {
    int from;
    bool back, exportShown, importShown;
    Component to;
  };
  // Tabbing wraps in both directions. Going back from nothing focused (-1) lands on the export
  // button.
  const Step steps[] = {
      {kBExportar, false, true, true, kBImportar},   {kBComprobar, false, true, true, kBExportar},
      {kBExportar, true, true, true, kBComprobar},   {kBClose, true, false, true, kBImportar},
      {kUnidades, false, true, false, kBComprobar},  {-1, true, true, true, kBExportar},
      {kBExportar, false, false, true, kBImportar},  // hidden: as if outside the order
  };
  for (const Step& step : steps)
    EXPECT_EQ(tabStep(step.from, step.back, step.exportShown, step.importShown), step.to)
        << step.from << (step.back ? " back" : "");

  EXPECT_EQ(focusedOf(kBExportar, false), Focused::ExportButton);
  EXPECT_EQ(focusedOf(kBImportar, false), Focused::ImportButton);
  EXPECT_EQ(focusedOf(kBClose, false), Focused::CloseButton);
  EXPECT_EQ(focusedOf(kBComprobar, false), Focused::CheckButton);
  EXPECT_EQ(focusedOf(kUnidades, false), Focused::DriveList);
  EXPECT_EQ(focusedOf(kUnidades, true), Focused::OpenDriveList);
  EXPECT_EQ(focusedOf(kDirectorios, true), Focused::FolderList);
  // Nothing focused (-1) counts as the folder list.
  EXPECT_EQ(focusedOf(-1, false), Focused::FolderList);

  // The letter after '&' is the key, upper-cased; with no letter after the '&', the result is 0.
  EXPECT_EQ(accessKey("&Salir"), 'S');
  EXPECT_EQ(accessKey("Abrir &carpeta"), 'C');
  EXPECT_EQ(accessKey("Aceptar"), 0);
  EXPECT_EQ(accessKey("fin&"), 0);
  // Alt letters ignore case, and a button keeps its key whichever run buttons are shown.
  EXPECT_EQ(altKeyPresses('S', true, true), EnterPress::CloseButton);
  EXPECT_EQ(altKeyPresses('s', false, true), EnterPress::CloseButton);
  EXPECT_EQ(altKeyPresses('C', true, false), EnterPress::CheckButton);
  EXPECT_EQ(altKeyPresses('A', true, true), EnterPress::Control) << "\"Aceptar\" marks no letter";
  EXPECT_EQ(altKeyPresses('X', true, true), EnterPress::Control);
}

}  // namespace
}  // namespace tht::test
