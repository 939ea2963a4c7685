// The export button's run: the TEBA folder checked, then the six steps in
// order, with the result code they leave.
#include "export/export_run.h"

#include "export/steps.h"
#include "platform/files.h"
#include "core/error_texts.h"
#include "core/notifier.h"
#include "core/run_start.h"

namespace tht {

const ExportStep kExportSteps[6] = {
    {TraspasarAsignaturas, "ASIGNOMT"}, {TraspasarProfesores, "PROFT"},        {TraspasarAulas, "AULAT"},
    {TraspasarGrupos, "GRUPOST"},       {TraspasarAsignaturasGrupos, "ASIGT"}, {TraspasarSesiones, "DIASHORAST"},
};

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
      for (const ExportStep& step : kExportSteps) step.run(context);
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
