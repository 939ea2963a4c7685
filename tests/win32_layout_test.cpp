// The Win32 window built in this process under Wine, in the fonts Wine
// gives it: every text seen whole and clear of every other, stand-alone, in
// both hosted arrangements and in the report window.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/layout_check.h"
#include "tests/support/temp_folder.h"
#include "win32/tmform.h"

namespace tht::test {
namespace {

const app::Rect& boxNamed(const std::vector<app::ShownText>& texts, const std::string& name) {
  for (const app::ShownText& text : texts)
    if (text.text.name == name) return text.text.box;
  ADD_FAILURE() << name << " not shown";
  static const app::Rect none;
  return none;
}

TEST(Win32WindowText, EveryTextIsSeenWholeInEachArrangement) {
  TempFolder program;
  const std::vector<std::vector<std::string>> arrangements = {{}, {"exportar", "0"}, {"importar", "0"}};
  for (const std::vector<std::string>& parameters : arrangements) {
    SCOPED_TRACE(parameters.empty() ? "stand-alone" : parameters[0]);
    win32::TMForm form(GetModuleHandleA(nullptr),
                       {parameters, program.file("Horavent.ini"), program.path(), "Transhoraventteba"});
    ASSERT_TRUE(form.FormCreate());
    const std::vector<app::ShownText> texts = form.shownTexts();
    EXPECT_EQ(app::layoutProblems(texts), std::vector<std::string>{});
    EXPECT_EQ(texts.size(), parameters.empty() ? 11u : 9u) << "every text is looked at";
    // "Ruta Actual:" and the path, a clear gap between them.
    const app::Rect rutaActual = boxNamed(texts, "Label6"), path = boxNamed(texts, "Label2");
    EXPECT_GE(path.left - (rutaActual.left + rutaActual.width), 3);
    EXPECT_EQ(app::layoutProblems(form.reportShownTexts()), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace tht::test
