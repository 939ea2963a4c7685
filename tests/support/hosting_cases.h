// Every way the host can start the window, one table for the tests at each
// level: the controller's decisions (app_controller_test.cpp), then each
// real program (qt_x11_test.cpp, win32_window_test.cpp).
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tht::test {

// What shows once the program has started.
enum class Seen { InsideTheHost, TopLevelAtTwoTwo, StandAlone, NoWindow };
// How the window goes: closed, its host window destroyed, or Alt+S ("&Salir").
enum class End { Close, HostGone, AltS };

struct HostingCase {
  const char* name;
  std::vector<std::string> parameters;  // "<host>": the host window's handle in hexadecimal
  const char* error;      // the error box before any window (without the box's full stop); nullptr: none
  Seen seen;
  End end;
  const char* iniBefore;  // "Horavent.ini" beside the program; nullptr: none
  bool iniReadOnly;       // every close shows "Unable to write to <ini>" and the window stays, until it is writable
  const char* iniAfter;   // nullptr: none written
};

inline const char kHandedOverZero[] = "[Transformadores]\r\nTransformado=0\r\n";

inline const std::vector<HostingCase> kHostingCases = {
    {"ImportInsideTheHostAtTwoTwoThenSalirHandsOverZero", {"importar", "000<host>"}, nullptr, Seen::InsideTheHost,
     End::AltS, "[General]\r\nRuta=C:\\HTEMP\r\n[Transformadores]\r\nTransformado=1\r\n", false,
     "[General]\r\nRuta=C:\\HTEMP\r\n[Transformadores]\r\nTransformado=0\r\n"},
    {"ExportPanelAloneInsideTheHostClosed", {"EXPORTAR", "<host>"}, nullptr, Seen::InsideTheHost, End::Close, nullptr,
     false, kHandedOverZero},
    {"TheHostWindowGoingEndsTheProgramAsACloseWould", {"exportar", "<host>"}, nullptr, Seen::InsideTheHost,
     End::HostGone, nullptr, false, kHandedOverZero},
    {"AHandleNamingNoWindowEndsWithoutWindowOrIni", {"importar", "7FFFFFF0"},
     "No existe la ventana $7FFFFFF0 de Horavent", Seen::NoWindow, End::Close, nullptr, false, nullptr},
    {"StandAloneWritesNothing", {}, nullptr, Seen::StandAlone, End::Close, nullptr, false, nullptr},
    {"ThreeParametersStandAlone", {"exportar", "1A2B", "extra"}, nullptr, Seen::StandAlone, End::Close, nullptr, false,
     nullptr},
    {"HandleZeroImportAtTwoTwoOfTheScreen", {"importar", "0"}, nullptr, Seen::TopLevelAtTwoTwo, End::Close, nullptr,
     false, kHandedOverZero},
    {"HandleZeroExportAtTwoTwoOfTheScreen", {"exportar", "00000000"}, nullptr, Seen::TopLevelAtTwoTwo, End::Close,
     "; Horavent\n[Transformadores]\nTransformado=1\n", false, "; Horavent\n[Transformadores]\nTransformado=0\n"},
    {"AnInvalidHandleShowsTheErrorThenAStandAloneWindow", {"importar", "x"}, "'$x' no es un valor entero v\xE1lido",
     Seen::StandAlone, End::Close, nullptr, false, nullptr},
    {"AHandleBeyondThirtyTwoBitsShowsTheErrorThenAStandAloneWindow", {"importar", "1FFFFFFFF"},
     "'$1FFFFFFFF' no es un valor entero v\xE1lido", Seen::StandAlone, End::Close, nullptr, false, nullptr},
    {"AnIniThatCannotBeWrittenAbandonsEveryClose", {"importar", "<host>"}, nullptr, Seen::InsideTheHost, End::AltS,
     "[Transformadores]\r\nTransformado=1\r\n", true, kHandedOverZero},
};

// The parameters with `handle` for "<host>".
inline std::vector<std::string> withHost(const std::vector<std::string>& parameters, const std::string& handle) {
  std::vector<std::string> out;
  for (std::string parameter : parameters) {
    if (const size_t at = parameter.find("<host>"); at != std::string::npos) parameter.replace(at, 6, handle);
    out.push_back(parameter);
  }
  return out;
}

inline std::string hostingCaseName(const ::testing::TestParamInfo<HostingCase>& info) { return info.param.name; }
// A case prints as its name, in test listings too, not as its bytes.
inline void PrintTo(const HostingCase& c, std::ostream* out) { *out << c.name; }

}  // namespace tht::test
