#include "export/export_run.h"

#include "export/steps.h"
#include "platform/files.h"
#include "core/error_texts.h"
#include "core/notifier.h"
#include "core/run_start.h"

namespace tht {
namespace {

// The steps in the order the run calls them; each runs whatever the ones
// before it found, since a missing input file ends only its own step.
constexpr void (*kSteps[])(StepContext&) = {
    TraspasarAsignaturas, TraspasarProfesores,        TraspasarAulas,
    TraspasarGrupos,      TraspasarAsignaturasGrupos, TraspasarSesiones,
};

}  // namespace

std::string stepInput(StepContext& context, const TebaFile& file, const char* missingMessage) {
  const std::string path = resolveInFolder(context.session.CarpetaTxt, file.name);
  if (fileExists(path)) return path;
  context.env.notifier.message(missingMessage);
  context.session.ResultadoTraspaso = -1;
  return {};
}

RunEnd BExportarClick(Session& session, const std::string& tebaFolder, const RunEnvironment& env) {
  if (!enterTebaFolder(session, tebaFolder, env.notifier)) return RunEnd::NoFolder;

  {
    BusyPointer busy(env.notifier);
    session.ResultadoTraspaso = 1;
    StepContext context{session, env};
    try {
      for (auto step : kSteps) step(context);
    } catch (...) {
      // An export ended by an error has left its tables incomplete: the host
      // must not be told it went through.
      session.ResultadoTraspaso = -1;
      throw;
    }
  }  // The pointer is back to normal before the closing message.

  env.notifier.message(kRunFinishedMessage);
  return RunEnd::Finished;
}

}  // namespace tht
